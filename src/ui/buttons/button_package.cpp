/*
 * Lays out the entries of a fold-out menu in one of two arrangements, closed or open. The buttons
 * end up in `ChangeDisplay`, which works out a slot for each entry and either puts it there at
 * once or swings it over. Creation gathers the entries first and then snaps them to the closed
 * layout.
 */
#include "ui/buttons/button_package.h"

#include "foundation/scene_change.h"
#include "ui/my_ugui.h"
#include "ui/panels/view_item_display.h"

namespace shop {
namespace {

constexpr float kUsualMoveTime = 0.3f;
constexpr Vec3 kTilt{0, 0, 60};

/// Slides an entry to its slot, tilting as it arrives, and lets it swing back. The menu keeps its pace while
/// a game runs slowed, as one does to teach a move.
void SwingTo(Ref<SceneObject> entry, Vec3 slot, bool shown, float time) {
    // With a time of 0.3, the slide runs from 0 to 0.3 and the tilt from 0.15 to 0.3; the swing
    // back then ends at 0.45.
    const float half = time / 2;
    const Callback vanish{entry, [entry] { MyUGUI::FadeWithRay(entry, 0, 0); }};
    const Callback swingBack{entry, [entry, half, shown, vanish] {
                                 const Tween turn = Tweens::LocalRotate(entry, Vec3{0}, half).InRealTime();
                                 // An entry that leaves stays visible until it has swung back,
                                 // while one that appears is faded in at the start.
                                 if (!shown) turn.OnComplete(vanish);
                             }};
    Tweens::LocalMove(entry, slot, time).InRealTime().OnComplete(swingBack);
    Tweens::LocalRotate(entry, kTilt, half).SetDelay(half).InRealTime();
    if (shown) MyUGUI::FadeWithRay(entry, 1, 0);
}

void PutAt(Ref<SceneObject> entry, Vec3 slot, bool shown) {
    entry->SetLocalPosition(slot);
    entry->SetLocalAngles(Vec3{0});
    MyUGUI::FadeWithRay(entry, shown, 0);
}

}  // namespace

void ButtonPackage::OnCreate() {
    if (items.empty()) items = Object()->GetAllInChildren<ButtonItem>();
    ChangeDisplay(false, 0);

    const Ref<SceneChangeCtrl> scenes = Object()->Get<SceneChangeCtrl>();
    cancelBtn->onClick.Add({this, &ButtonPackage::DisplayType2});
    startBtn->onClick.Add({scenes, &SceneChangeCtrl::ToStart});
    settingBtn->onClick.Add({this, &ButtonPackage::DisplayType1});
    // Only this button may be missing; the three above are used without a check.
    if (mapBtn) mapBtn->onClick.Add({scenes, &SceneChangeCtrl::ToMap});
}

void ButtonPackage::ChangeDisplay(bool open, float time) {
    isOpen = open;
    for (const Ref<ButtonItem>& item : items) {
        const ButtonItem::ButtonDisplayInfo& layout = open ? item->displayInfo2 : item->displayInfo1;
        const Vec3 along =
            layout.direction == ButtonItem::Direction::horizonta ? Vec3{1, 0, 0} : Vec3{0, -1, 0};
        // With a space of 200, index 2 gives (400, 0, 0) in a row and (0, -400, 0) in a column.
        const Vec3 slot = along * space * static_cast<float>(layout.index);
        // An earlier move must not go on pulling the entry towards its old slot.
        Tween::StopAll(item->Object());
        if (time == 0) {
            PutAt(item->Object(), slot, layout.isDisplay);
        } else {
            SwingTo(item->Object(), slot, layout.isDisplay, time < 0 ? kUsualMoveTime : time);
        }
    }
}

void ButtonPackage::Show() {
    Object()->Get<ViewItemDisplay>()->Show();
}

void ButtonPackage::Hide() {
    Object()->Get<ViewItemDisplay>()->Hide();
}

}  // namespace shop
