#include "content/kit/controls.h"

#include "content/kit/buttons.h"
#include "content/kit/panels.h"
#include "foundation/scene_change.h"
#include "foundation/sound/sound_controls.h"

namespace shop::content {
namespace {

constexpr float kFillCap = 14;  ///< The round end of the bar's fill.

/// Gives a menu entry its slot, and says whether it belongs to the open menu or to the closed one.
Ref<Button> Entry(Node entry, int slot, bool whenOpen = true) {
    const Ref<ButtonItem> item = entry.Add<ButtonItem>();
    item->displayInfo1 = {.isDisplay = !whenOpen};
    item->displayInfo2 = {.index = slot, .isDisplay = whenOpen};
    return entry.Get<Button>();
}

}  // namespace

Ref<ProgressBar> AddProgressBar(Node canvas) {
    const Node root = canvas.Child("ProgressBar").Sized(460, 80).Pinned(edge::kTop, 0, -56);
    MakePopUp(root.Sorted(order::kControls), DisplayAnimType::MoveUp);
    const Node track = root.Art("Trough", "ui/progress_trough").Child("Track").Sized(380 - 2 * kFillCap, 28);
    const Node fill = track.Panel("Fill", "ui/progress_fill", {}, {kFillCap, 0}).Stretched({-kFillCap, 0});
    // The star rides at the tip of the fill, and ends in the outline that waits for it.
    track.Art("Goal", "ui/progress_star_empty").Pinned(edge::kRight, kFillCap, 3);
    const Node star = track.Art("Star", "ui/progress_star").Pinned(edge::kLeft, kFillCap, 3);

    const Ref<ProgressBar> bar = root.Add<ProgressBar>();
    bar->IsInstance = true;
    bar->slider = root.Add<Slider>();
    bar->slider->interactable = false;
    bar->slider->fill = fill;
    bar->slider->handle = star;
    return bar;
}

Ref<ButtonPackage> AddMenu(Node canvas, MenuExits exits) {
    const Node root = canvas.Child("Menu").Pinned(edge::kTopLeft, 76, -70).Sorted(order::kControls);
    root.Add<SceneChangeCtrl>();
    const Ref<ViewItemDisplay> display = MakePopUp(root);
    display->HideAtStart = false;
    display->ShowAtStart = true;

    const Ref<ButtonPackage> menu = root.Add<ButtonPackage>();
    menu->space = 112;
    int slot = 1;
    if (exits == MenuExits::HallAndTitle)
        menu->mapBtn = Entry(AddRoundButton(root, "MapBtn", "shop"), slot++);
    menu->startBtn = Entry(AddRoundButton(root, "HomeBtn", "home", ButtonColor::Sky), slot++);
    Entry(AddMusicButton(root), slot);
    menu->settingBtn = Entry(AddRoundButton(root, "OpenBtn", "menu", ButtonColor::Orange), 0, false);
    menu->cancelBtn = Entry(AddRoundButton(root, "CloseBtn", "close", ButtonColor::Tomato), 0);
    return menu;
}

Node AddBackKey(BackActionType action) {
    const Node key = Node::Root("BackKey");
    key.Add<BackBtnAction>()->backActionType = action;
    return key;
}

Node AddMusic(std::string tune) {
    const Node music = Node::Root("Music");
    music.Add<BGSoundPlay>()->BGMusic = std::move(tune);
    return music;
}

}  // namespace shop::content
