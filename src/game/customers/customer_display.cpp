/*
 * Places, dresses and moves the customer. A place key is resolved to a scene object, the customer
 * becomes its child, and then either stands there at once or fades out and drops in. Looks and
 * carried items follow the day's manager. Animated moves finish in later calls, so they are still
 * running when the method returns.
 */
#include "game/customers/customer_display.h"

#include "foundation/helpers/activation.h"
#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "game/day/sections.h"
#include "ui/my_ugui.h"
#include "ui/panels/view_item_display.h"

namespace shop {
namespace {

constexpr Vec2 kStep{0, 50};
constexpr float kDoorwayTime = 0.5f;
constexpr float kVanishTime = 0.25f;
constexpr float kReappearDelay = 0.35f;
constexpr float kLandingTime = 0.75f;

void ShowTodaysLook(Ref<SceneObject> looks) {
    const int id = SupermarketGameManager::Instance()->customerId;
    // With id 2, child 2 is shown and the others are hidden; an id that matches no child hides
    // them all.
    for (int i = 0; i < looks->ChildCount(); ++i) looks->Child(i)->SetActive(i == id);
}

}  // namespace

Ref<SceneObject>* CustomerDisplayCtrl::PlaceField(std::string_view posName) {
    if (posName == MyConst::startPosKey) return &startPos;
    if (posName == MyConst::shouYinTaiKey) return &shouYinTai;
    if (posName == MyConst::chengZhongTaiKey) return &chengZhongTai;
    // The order must match Section's Index(), which picks the shelf.
    const std::array shelves{&tangGuo,   &yinLiao, &shuiGuo,      &ShuCai, &TiaoLiao,
                             &RiYongPin, &BingGui, &XiaoShangPin, &DianZi};
    const Section* section = Section::WithKey(posName);
    return section ? shelves[section->Index()] : nullptr;
}

void CustomerDisplayCtrl::UpdateDisplay() {
    ShowTodaysLook(displayParent);
    using Action = SupermarketGameManager::CustomerActionTypeEnum;
    // Relies on the order of the enum: every action after FuZhang counts as paid and brings the
    // bag.
    const bool hasPaid = SupermarketGameManager::Instance()->customerActionType > Action::FuZhang;
    Carry(hasPaid ? gouWuDaiArray : gouWuLanArray);
}

void CustomerDisplayCtrl::Carry(const Refs<SceneObject>& parts) {
    // All groups go off before the chosen one goes on, so a part listed in two groups still ends
    // up shown.
    for (const auto* all : {&normalArray, &gouWuLanArray, &gouWuDaiArray}) SetAllActive(*all, false);
    SetAllActive(parts, true);
}

void CustomerDisplayCtrl::MoveIn() {
    Object()->Get<ViewItemDisplay>()->ShowImmediately();
    // Transparent before it is placed, so the customer comes into view only with the step down.
    MyUGUI::FadeImmediate(Object(), 0);
    JumpTo(startPos, false);
    StepDown(kDoorwayTime);
}

void CustomerDisplayCtrl::MoveOut() {
    MyUGUI::AnchorMoveToWithFade(Object(), kStep, kDoorwayTime);
}

void CustomerDisplayCtrl::JumpTo(std::string_view posName, bool withAnim) {
    if (const Ref<SceneObject>* place = PlaceField(posName)) JumpTo(*place, withAnim);
}

void CustomerDisplayCtrl::JumpTo(Ref<SceneObject> posTran, bool withAnim) {
    // Read now and kept for the landing, so a place that moves during the wait does not shift it.
    const Vec3 position = posTran->Position();
    Object()->SetParent(posTran);
    if (!withAnim) {
        Object()->SetPosition(position);
        return;
    }
    MyUGUI::Fade(Object(), 0, kVanishTime);
    // The fade takes 0.25 seconds and the wait 0.35, which leaves 0.1 seconds unseen before the
    // move. With the landing's 0.75, a jump takes 1.1 seconds.
    MyPennock::Run(kReappearDelay, {this, [this, position] {
                                        MyPlaySound::PlayDef(SoundName::Btn, 0);
                                        Object()->SetPosition(position);
                                        StepDown(kLandingTime);
                                    }});
}

void CustomerDisplayCtrl::StepDown(float duration) {
    // Lifts the customer by 50 at once, then brings it down by the same amount, so it ends where
    // it was placed.
    MyUGUI::AnchorMoveTo(Object(), kStep, 0);
    MyUGUI::AnchorMoveToWithDisplay(Object(), -kStep, duration);
}

void CustomerDisplayCtrl::JumpToTest() {
    static constexpr Vec2 kHop{0, 200};
    MyUGUI::AnchorMoveToWithFade(Object(), kHop, kVanishTime);
    MyPennock::Run(kReappearDelay,
                   {this, [this] { MyUGUI::AnchorMoveToWithDisplay(Object(), -kHop, kVanishTime); }});
}

void CustomerDisplayCtrl::Show() {
    Object()->Get<ViewItemDisplay>()->Show();
}

void CustomerDisplayCtrl::Hide() {
    Object()->Get<ViewItemDisplay>()->Hide();
}

void CustomerDisplayCtrl::ShowImmediate() {
    // Look and carried items are refreshed before the customer appears; Show leaves them as they
    // were.
    UpdateDisplay();
    Object()->Get<ViewItemDisplay>()->ShowImmediately();
}

void CustomerDisplayCtrl::HideImmediate() {
    Object()->Get<ViewItemDisplay>()->HideImmediately();
}

void CustomerDisplayCtrl2::UpdateDisplay() {
    ShowTodaysLook(displayParent);
}

void CustomerDisplayCtrl2::ShowAnim2() {
    SetAllActive(anim1Array, false);
    SetAllActive(anim2Array, true);
}

}  // namespace shop
