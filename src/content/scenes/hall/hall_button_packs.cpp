/*
 * Builds the hall's buttons and hands them to the controller. Cleaning, restocking and upgrading
 * each have a layer holding one inactive button per task or section, placed by its key, so a
 * single button can be offered on its own. The toggle, the wardrobe and the open button stand
 * beside those layers, and a customer's thought bubble holds a second set, which serves the
 * customer.
 */
#include "content/kit/buttons.h"
#include "content/kit/hands.h"
#include "content/kit/panels.h"
#include "content/scenes/hall/floor_plan.h"
#include "content/scenes/hall/furniture.h"
#include "content/scenes/hall/hall_parts.h"
#include "ui/animation/timed_anims.h"
#include "ui/buttons/locked_look.h"

namespace shop::content::hall {
namespace {

/// Hidden until the hall offers it.
Node AddPlaceButton(Node pack, std::string_view key, std::string_view icon, ButtonColor color) {
    const Node button = AddRoundButton(pack, std::string(key), icon, color).At(Place::Of(key).ButtonSpot());
    // Moved ahead of the button's other children, so the glow is drawn behind them.
    button.Art("Halo", "ui/glow").Sized(220, 220)->SetAsFirstSibling();
    return button.Inactive();
}

Ref<Button> Beckoning(Node button) {
    Beckon(button);
    return button.Get<Button>();
}

// Any key without a case here gets the broom, so a new cleaning task shows one until it is named.
std::string_view IconOf(const CleaningTask& task) {
    if (task.key == MyConst::gouWuLanKey) return "basket";
    const bool isRepair = task.key == MyConst::shouYinTaiKey || task.key == MyConst::chengZhongTaiKey;
    return isRepair ? "wrench" : "broom";
}

void AddUpgradePack(Node buttons, Control& hall) {
    const Node pack = buttons.Layer("Upgrades").Inactive();
    hall.shengJiBtnPack = pack;
    // Fills the pack and is added before the section buttons, so they lie over it and a press that
    // misses them lands here.
    hall.shengJiPackHideBtn = pack.Layer("Elsewhere").Touchable().Add<Button>();
    for (const Section& section : Section::All()) {
        const Node button = AddPlaceButton(pack, section.key, "upgrade", ButtonColor::Grape);
        Breathe(button);
        hall.UpgradeButton(section) = button.Get<Button>();
    }

    // Hangs beside the pack, not in it, so it stays up while the pack is hidden.
    const Node toggle = AddRoundButton(buttons, "UpgradeToggle", "upgrade", ButtonColor::Grape);
    hall.shengJiPackShowBtn = toggle.Pinned(edge::kTopRight, -322, -60).Get<Button>();
    hall.lvUpImg = FaceOf(toggle)->Find("Icon");
    hall.lvUpCloseImg = FaceOf(toggle).Art("CloseIcon", "icons/close").At(0, 3).Inactive();
    hall.lvUpCloseImg->Add<UIPunchRotationAnim>();
}

}  // namespace

// Copies the face's size and border once, so the face must have its final size before the call.
// LockedLook then lists what belongs to each state; AddUpgradeOffer adds more parts to the locked
// list afterwards.
void BeckonUnlessLocked(Node button, std::string_view greyFace) {
    const Node face = FaceOf(button);
    const Node locked = button.Art("Locked", greyFace).Sized(face->Size());
    locked.Get<Image>()->sliceBorder = face.Get<Image>()->sliceBorder;
    locked.Art("Lock", "ui/lock").Scaled(0.62f).At(0, 4);
    const Ref<LockedLook> look = button.Add<LockedLook>();
    look->whenUsable = {face, Beckon(button)};
    look->whenLocked = {locked};
}

void AddButtons(Node canvas, Control& hall) {
    const Node buttons = canvas.Layer("Buttons");
    hall.btnPack = buttons;

    const Node cleaning = buttons.Layer("Cleaning");
    hall.qingJieBtnPack = cleaning;
    for (const CleaningTask& task : CleaningTask::All()) {
        hall.CleaningButton(task) =
            Beckoning(AddPlaceButton(cleaning, task.key, IconOf(task), ButtonColor::Sky));
    }

    const Node restocking = buttons.Layer("Restocking");
    hall.buHuoBtnPack = restocking;
    for (const Section& section : Section::All()) {
        hall.RestockButton(section) =
            Beckoning(AddPlaceButton(restocking, section.key, "box", ButtonColor::Green));
    }

    AddUpgradePack(buttons, hall);

    const Node wardrobe = AddRoundButton(buttons, "WardrobeBtn", "shirt", ButtonColor::Pink);
    // At -438 it sits 116 to the left of the upgrade toggle at -322, on the same line.
    MakePopUp(wardrobe.Pinned(edge::kTopRight, -438, -60));
    FaceOf(wardrobe)->Find("Icon")->Add<UIPunchRotationAnim>();
    hall.huanZhuangBtn = wardrobe.Get<Button>();

    // 74 above the foot of the door, which AddDoor puts at kBackRow + 4.
    const Node open = AddRoundButton(buttons, "OpenShopBtn", "door").At(0, kBackRow + 78);
    BeckonUnlessLocked(open, "ui/button_grey");
    hall.yunYingBtn = open.Get<Button>();
}

void AddThought(Node customer, Control& hall) {
    // Small and low enough to keep clear of the customer count above a customer at the electronics on a 16:9
    // screen, also as it pops in.
    const Node bubble = customer.Child("Thought").At(62, 252).Sorted(order::kControls - 1);
    hall.xiangFaKuangView = MakePopUp(bubble);
    hall.xiangFaKuangView->SoundDelayTime = -1;
    bubble.Art("Tail", "ui/thought_tail").Scaled(0.5f).At(-46, -68);
    bubble.Art("Cloud", "ui/thought_cloud").Scaled(0.7f);

    const Node pack = bubble.Child("Serving");
    hall.gouMaiBtnPack = pack;
    // Gives no button a place of its own, so they share one spot in the cloud and two active at
    // once would overlap.
    const auto addButton = [pack](std::string_view key, std::string_view picture) {
        const Node button = AddRoundButton(pack, std::string(key), "", ButtonColor::Butter).Inactive();
        FaceOf(button).Art("Wish", picture).Sized(74, 74).At(0, 4);
        button.Get<Image>()->touchMargin = {50, 30};  // All of the cloud.
        return Beckoning(button);
    };
    for (const Section& section : Section::All())
        hall.BuyButton(section) = addButton(section.key, EmblemOf(section));
    hall.chengZhongBtn = addButton(MyConst::chengZhongTaiKey, "icons/scale");
    hall.fuZhangBtn = addButton(MyConst::shouYinTaiKey, "icons/till");
}

}  // namespace shop::content::hall
