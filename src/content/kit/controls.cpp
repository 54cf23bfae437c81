#include "content/kit/controls.h"

#include "content/kit/buttons.h"
#include "content/kit/hands.h"
#include "content/kit/panels.h"
#include "content/kit/shop_day.h"
#include "foundation/scene_change.h"
#include "foundation/sound/sound_controls.h"
#include "game/day/day_guard.h"
#include "game/level_map/fairground_exit.h"

namespace shop::content {
namespace {

constexpr float kFillCap = 14;  ///< The round end of the bar's fill.
/// In front of the scene's hints, whose hand could seem to point at the way out.
constexpr int kLeaveCardOrder = 300;

/// Gives a menu entry its slot, and says whether it belongs to the open menu or to the closed one.
Ref<Button> Entry(Node entry, int slot, bool whenOpen = true) {
    const Ref<ButtonItem> item = entry.Add<ButtonItem>();
    item->displayInfo1 = {.isDisplay = !whenOpen};
    item->displayInfo2 = {.index = slot, .isDisplay = whenOpen};
    return entry.Get<Button>();
}

/// Stay and keep the day, or leave without it: what the day has earned so far, or else the open shop. Its
/// small button is the menu's way to the title, or the back key's out of the game.
Ref<DayGuard> AddLeaveCard(Node canvas, Ref<ButtonPackage> menu) {
    const Modal modal = AddModal(canvas, "LeaveCard", {760, 480});
    const Ref<DayGuard> guard = modal.root.Sorted(kLeaveCardOrder).Add<DayGuard>();
    guard->exits = menu->Object()->Get<SceneChangeCtrl>();
    guard->question = modal.display;

    const Node keep = modal.card.Child("Keep").At(-104, 0);
    const Node earned = keep.Child("Takings");
    earned.Art("Rays", "ui/rays").Sized(300, 300).Tinted(palette::kButter).At(-96, 84);
    earned.Art("Coins", "ui/coin_pile").Scaled(1.5f).At(-96, 96);
    const Node counter = earned.Panel("Takings", "ui/counter", {170, 64}, {32, 0}).At(118, 84);
    guard->takings = counter.Label("Value", "0", 46).At(0, 1).Get<Text>();
    const Node today = keep.Child("Day");
    today.Art("Rays", "ui/rays").Sized(300, 300).Tinted(palette::kButter).At(0, 84);
    AddSignFace(today, true).Scaled(1.6f).At(0, 84);
    const Node stay = AddWideButton(keep.Child("Large").Scaled(1.5f).At(0, -108), "StayBtn", "shop", {},
                                    ButtonColor::Green, 280);
    Node{FaceOf(stay)->Find("Icon")}.At(-44, 3);
    FaceOf(stay).Art("Play", "icons/play").At(40, 3);
    Beckon(stay);
    OnTap(stay, {guard, [guard, menu] {
                     guard->question->Hide(true);
                     menu->DisplayType2();
                 }});

    const Node lose = modal.card.Panel("Lose", "ui/card", {160, 300}).At(250, -36);
    const Node lostTakings = lose.Child("Takings");
    lostTakings.Art("Coins", "ui/coin_pile").Scaled(0.75f).Faded(0.55f).At(0, 72);
    const Node lostDay = lose.Child("Day");
    // Crossed out, the sign keeps only its sun: the cross would hide the middle of the word, and the end that
    // showed beside it would read as a word of its own.
    const Node lostSign = AddSignFace(lostDay, true).Scaled(0.7f).Faded(0.55f).At(0, 72);
    Node{lostSign->Find("Word")}.Inactive();
    for (const Node& gone : {lostTakings, lostDay}) gone.Art("Gone", "ui/cross").Scaled(0.8f).At(0, 66);
    guard->takingsShown = {earned, lostTakings};
    guard->dayShown = {today, lostDay};

    const Node small = lose.Child("Small").Scaled(0.85f).At(0, -70);
    const Node home = AddRoundButton(small, "LeaveBtn", "home", ButtonColor::Sky);
    menu->startBtn = home.Get<Button>();
    guard->toTitle = home;
    guard->outOfGame =
        OnTap(AddRoundButton(small, "QuitBtn", "exit", ButtonColor::Tomato), {guard, &DayGuard::ShowExit});
    return guard;
}

Node InMenuCorner(Node node) {
    return node.Pinned(edge::kTopLeft, 76, -70).Sorted(order::kControls);
}

/// `holder` listens for the back key, so it must stay active.
Node AddFairgroundButton(Node holder) {
    return OnTap(AddRoundButton(holder, "FairgroundBtn", "games"),
                 {holder.Add<FairgroundExit>(), &FairgroundExit::Leave});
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
    const Node root = InMenuCorner(canvas.Child("Menu"));
    root.Add<SceneChangeCtrl>();
    const Ref<ViewItemDisplay> display = MakePopUp(root);
    display->HideAtStart = false;
    display->ShowAtStart = true;

    const Ref<ButtonPackage> menu = root.Add<ButtonPackage>();
    menu->space = 112;
    int slot = 1;
    if (exits == MenuExits::HallAndTitle)
        menu->mapBtn = Entry(AddRoundButton(root, "MapBtn", "shop"), slot++);
    if (exits == MenuExits::FairgroundAndTitle) Entry(AddFairgroundButton(root), slot++);
    const Node home = AddRoundButton(root, "HomeBtn", "home", ButtonColor::Sky);
    Entry(OnTap(home, {AddLeaveCard(canvas, menu), &DayGuard::GoHome}), slot++);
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
