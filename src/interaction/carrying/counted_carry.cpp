/*
 * Runs a loop in which a held finger drags a hand from a source to a target and back to seeking. A
 * press starts a round, each frame moves the hand and checks for the containers that the current
 * step seeks, and a hit passes on to the next step. An item leaves its source's count on pickup,
 * so from then on the hand answers for it: it must end up in a target or, through Cancel, back in
 * the source.
 */
#include "interaction/carrying/counted_carry.h"

#include "foundation/helpers/coordinate_conversion.h"
#include "foundation/sound/my_play_sound.h"
#include "interaction/carrying/hand_steps.h"
#include "interaction/hints/guide.h"
#include "ui/my_ugui.h"
#include "ui/pointer_relays.h"

namespace shop {
namespace {

constexpr float kGrabTime = 0.2f;
constexpr float kItemFadeTime = 0.5f;

// Takes the list by value, so the caller's triggers stay complete while unsuitable, null and
// inventory-less containers are dropped from the copy.
Refs<SceneObject> ContainersThat(bool (ItemInventory::*qualifies)() const, Refs<SceneObject> containers) {
    std::erase_if(containers, [qualifies](Ref<SceneObject> container) {
        const auto inventory = container ? container->Get<ItemInventory>() : nullptr;
        return !inventory || !(*inventory.*qualifies)();
    });
    return containers;
}

}  // namespace

void ItemCarry2::OnStart() {
    Init();
    Hand->GetOrAdd<PointerDown>()->trigger.Add({this, &ItemCarry2::HandleOmbrelAction});
}

void ItemCarry2::Init() {
    StartingPoint.InitWithGO(Object());
    StartingPoint.InTriggerEvent.Add({this, &ItemCarry2::InTrigger});
    EndPoint.InitWithGO(Object());
    EndPoint.InTriggerEvent.Add({this, &ItemCarry2::InTrigger2});
}

void ItemCarry2::StartNewRound() {
    // A quick second press finds the item of the first still in the hand.
    if (isHaveGoods) Cancel();
    isActive = true;
    isAction = false;
    ToStep1();
}

void ItemCarry2::OnFrame() {
    // During the pause after a pickup the release of the finger goes unnoticed as well; it is
    // dealt with in the first frame after it.
    if (!isActive || isAction) return;
    if (Input::PointerHeld()) {
        Hand->SetPosition({Vec2{CoordinateConversion::Screen2World(Input::PointerPosition())}, 0});
        if (currentStep < 2) StartingPoint.Check();
        if (currentStep == 2) EndPoint.Check();
        return;
    }
    // With ClickStart, letting go ends the round until the hand is pressed again. Otherwise the
    // hand stays active, and holding the pointer anywhere moves it on.
    if (followStartType == FollowStartType::ClickStart) {
        isActive = false;
        if (resetPosWhenCancel) Hand->SetLocalPosition(Vec3{0});
    }
    Cancel();
}

void ItemCarry2::ToStep1() {
    GuideFullInv();
    HandAnimPlay(false);
    currentStep = 1;
}

void ItemCarry2::InTrigger(Vec3 /*position*/, Ref<SceneObject> source) {
    const auto inventory = source->Get<ItemInventory>();
    if (isHaveGoods || !inventory || !inventory->HaveItem()) return;
    // The guide is chosen before the item is taken out, so a full source that is also a target is
    // not offered as a place for its own item.
    ToStep2();
    inventory->RemoveItem();
    fromInv = inventory;
    isHaveGoods = true;
    Hand->Send({"ShowItem"});
}

void ItemCarry2::ToStep2() {
    Guide::Instance()->End();
    MyPlaySound::Play(pickUpSound, 0);
    HandAnimPlay(true);
    ActionStart();
    CallLater(kGrabTime, &ItemCarry2::ActionEnd);
    currentStep = 2;
    GuideEmptyInv();
}

void ItemCarry2::InTrigger2(Vec3 /*position*/, Ref<SceneObject> target) {
    const auto inventory = target->Get<ItemInventory>();
    if (!isHaveGoods || !inventory || !inventory->HaveSpace()) return;
    // Emptied before the target is filled: should a listener to the filling call Cancel, it finds
    // no item to give back, and the item is not counted twice.
    EmptyHand();
    inventory->AddItem();
    ToStep3();
}

void ItemCarry2::ToStep3() {
    MyPlaySound::Play(pickDownSound, 0);
    Log::Info("Step2");
    // Back to seeking at once, so one press can carry several items as long as the finger stays
    // down.
    ToStep1();
}

void ItemCarry2::Cancel() {
    if (isHaveGoods) {
        if (fromInv) fromInv->AddItem();
        currentStep = 1;  // A hand that stays active would otherwise seek a target while empty.
    }
    EmptyHand();
}

// Forgets the item without returning it. Callers must see to its count themselves, as Cancel does
// before and InTrigger2 does after.
void ItemCarry2::EmptyHand() {
    fromInv = nullptr;
    isHaveGoods = false;
    Hand->Send({"HideItem"});
}

void ItemCarry2::GuideFullInv() {
    // Filtered anew each time, since every carried item may empty one container or fill another.
    PointAtNearest(Hand, ContainersThat(&ItemInventory::HaveItem, StartingPoint.targetTriggers));
}

void ItemCarry2::GuideEmptyInv() {
    PointAtNearest(Hand, ContainersThat(&ItemInventory::HaveSpace, EndPoint.targetTriggers));
}

void ItemCarry2::HandAnimPlay(bool value) {
    SendAnim(Hand, value);
}

void ItemCarryHand::OnStart() {
    if (DisplayGoods) MyUGUI::FadeImmediate(DisplayGoods, 0);
}

void ItemCarryHand::ShowItem() {
    if (DisplayGoods) MyUGUI::Fade(DisplayGoods, 1, kItemFadeTime);
}

void ItemCarryHand::HideItem() {
    if (DisplayGoods) MyUGUI::Fade(DisplayGoods, 0, kItemFadeTime);
}

void ItemCarryHand2::ShowFull(bool full) {
    // The flag serves as the alpha, 1 or 0, so one of the two pictures shows and the other does
    // not.
    MyUGUI::FadeImmediate(touchDisplay, full);
    MyUGUI::FadeImmediate(cancelDisplay, !full);
}

}  // namespace shop
