/*
 * Runs the rounds in which a hand follows the finger, catches goods and acts on them.
 * SetEnable(true) starts a round; each frame with the finger down moves the hand and probes for
 * goods, and a hit goes through InTrigger to steps 2 and 3, which lead back to step 1 by timed
 * calls. ItemCarry attaches the goods to the hand and passes them to a container, while
 * ItemTrigger has them react on the spot. currentStep decides which probe may run, isAction holds
 * the frame loop during an animation, and goods names what is in hand. Lifting the finger ends the
 * round and calls Cancel.
 */
#include "interaction/carrying/hand_steps.h"

#include <algorithm>

#include "foundation/helpers/coordinate_conversion.h"
#include "foundation/helpers/game_object_tools.h"
#include "foundation/helpers/transform_tools.h"
#include "foundation/sound/my_play_sound.h"
#include "interaction/carrying/inventory.h"
#include "interaction/hints/guide.h"
#include "ui/animation/looping_anims.h"
#include "ui/panels/view_item_display.h"

namespace shop {
namespace {

constexpr float kRestAfterDrop = 0.5f;
constexpr float kWayBackTime = 0.5f;

void Breathe(Ref<SceneObject> object, bool on) {
    if (!object) return;
    if (const auto breath = object->Get<UIScaleAnim>()) on ? breath->Play() : breath->Stop();
}

}  // namespace

void SendAnim(Ref<SceneObject> object, bool play, Ref<SceneObject> argument) {
    if (object) object->Send({play ? "AnimPlay" : "AnimStop", argument});
}

void PointAtNearest(Ref<SceneObject> from, const Refs<SceneObject>& candidates) {
    if (const auto nearest = VectorTools::GetClosestTran(from, candidates)) {
        Guide::Instance()->CreateArrowAt(nearest);
    }
}

void HandStep::Init() {
    if (!HandContent) HandContent = This();
    myTriggerCheck.InitWithGO(Object());
    myTriggerCheck.InTriggerEvent.Add({this, &HandStep::InTrigger});
}

void HandStep::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    isActive = value;
    value ? StartNewRound() : EndRound();
}

void HandStep::EndRound() {
    // A call left over would send the next round back to seeking with its hand full.
    CancelTimedCalls();
    LetGoOfGoods();
}

// EndRound drops a pending ActionEnd too, so isAction has to be cleared here or OnFrame would stay
// blocked in the new round.
void HandStep::StartNewRound() {
    EndRound();
    ToStep1();
    isAction = false;
}

void HandStep::ToStep1() {
    PointAtNearest(This(), myTriggerCheck.targetTriggers);
    HandAnimPlay(false);
    // A value below 2 lets HandStep::Probe look for goods, so this reopens the search.
    currentStep = 1;
}

void HandStep::HandAnimPlay(bool value, Ref<SceneObject> argument) {
    SendAnim(Hand, value, argument);
}

void HandStep::Pause(float seconds) {
    ActionStart();
    CallLater(seconds, &HandStep::ActionEnd);
}

void HandStep::OnFrame() {
    // A lift during a pause is noticed only once isAction is cleared, because the pointer isn't
    // read before then.
    if (!isActive || isAction) return;
    if (Input::PointerHeld()) {
        This()->SetPosition(CoordinateConversion::Screen2World(Input::PointerPosition()));
        Probe();
        return;
    }
    if (followStartType == FollowStartType::ClickStart) This()->SetLocalPosition(Vec3{0});
    // Disabled first, so that a scene which answers by playing the step again gets it back.
    SetEnable(false);
    // SetEnable(false) has already emptied goods through EndRound, so what Cancel adds here is the
    // tidying up and NextStep.
    Cancel();
}

void HandStep::Probe() {
    if (currentStep < 2) myTriggerCheck.Check();
}

void ItemCarry::Init() {
    HandStep::Init();
    myTriggerCheck2.InitWithGO(Object());
    myTriggerCheck2.InTriggerEvent.Add({this, &ItemCarry::InTrigger2});
    InitGoodsAnim();
    InitInvAnim();
}

void ItemCarry::InitGoodsAnim() {
    for (const auto& target : myTriggerCheck.targetTriggers) {
        if (!target) continue;
        const auto breath = target->GetOrAdd<UIScaleAnim>();
        breath->scaleMin = {0.8f, 0.8f, 1};
        breath->scaleMax = {1.2f, 1.2f, 1};
        breath->autoStart = false;
        // This list is filled at Init. InTrigger2 later blanks entries of targetTriggers, not of
        // this one.
        goodsList.push_back(target);
    }
}

void ItemCarry::InitInvAnim() {
    if (!InventoryGO) return;
    InventoryDisplayPos = InventoryGO->Position();
    InventoryGO->GetOrAdd<UIScaleAnim>()->autoStart = false;
}

void ItemCarry::Probe() {
    HandStep::Probe();
    if (currentStep == 2 && InventoryGO) myTriggerCheck2.Check();
}

void ItemCarry::ToStep1() {
    HandStep::ToStep1();
    GoodsAnimPlay(true);
}

void ItemCarry::InTrigger(Vec3 /*position*/, Ref<SceneObject> touched) {
    // Goods caught on their way back must remember their place, not the spot in mid-air.
    wayBack_.Stop(StopAt::End);
    goods = touched;
    // Parent and local position are read before SetParent changes them; LetGoOfGoods needs both to
    // put the goods back.
    goodsParentOld = goods->Parent();
    goodsPositionOld = goods->LocalPosition();
    goods->SetParent(HandContent);
    goods->SetLocalPosition(Vec3{0});
    goods->Send({"PickUp"});
    ToStep2();
}

void ItemCarry::ToStep2() {
    Guide::Instance()->End();
    MyPlaySound::Play("doudou", 0);
    HandAnimPlay(true);
    Pause(HandAnimTime);
    currentStep = 2;
    GoodsAnimPlay(false);
    if (InventoryGO) {
        InvAnimPlay(true);
        InvShow(true);
        Guide::Instance()->CreateAt(Object()->Position(), InventoryDisplayPos);
        return;
    }
    // Emptying goods here means that a later LetGoOfGoods finds nothing to carry back.
    if (goods) std::exchange(goods, nullptr)->Destroy();
    CallLater(HandAnimTime, &ItemCarry::ToStep3);
}

void ItemCarry::InTrigger2(Vec3 /*position*/, Ref<SceneObject> container) {
    if (goods) {
        // A container without this component leaves step 2 running with the goods still in hand.
        const auto entrance = container->Get<ItemEntersInventory>();
        if (!entrance) return;
        // The place stays, since a probe with an empty list would take any area for goods.
        std::ranges::replace(myTriggerCheck.targetTriggers, goods, Ref<SceneObject>{});
        entrance->Enter(std::exchange(goods, nullptr));
    }
    ToStep3();
}

void ItemCarry::ToStep3() {
    Log::Info("Step2");
    currentStep = 3;
    InvAnimPlay(true);
    // ToStep1 is virtual, so this pointer to the base method still runs ItemCarry::ToStep1, which
    // sets the goods breathing again.
    CallLater(kRestAfterDrop, &HandStep::ToStep1);
}

void ItemCarry::Cancel() {
    LetGoOfGoods();
    InvShow(false);
    GoodsAnimPlay(false);
    NextStep();
}

void ItemCarry::LetGoOfGoods() {
    const Ref<SceneObject> carried = std::exchange(goods, nullptr);
    if (!carried) return;
    // goodsPositionOld is relative to the old parent, so the parent must be restored before the
    // tween starts. The tween is kept in wayBack_ so that InTrigger can finish the flight early.
    carried->SetParent(goodsParentOld);
    wayBack_ = Tweens::LocalMove(carried, goodsPositionOld, kWayBackTime);
    carried->Send({"PickDown"});
    MyPlaySound::Play("doudou", 0);
}

void ItemCarry::GoodsAnimPlay(bool value) {
    for (const auto& item : goodsList) Breathe(item, value);
}

void ItemCarry::InvAnimPlay(bool value) {
    Breathe(InventoryGO, value);
}

void ItemCarry::InvShow(bool value) {
    if (!InventoryGO) return;
    if (const auto panel = InventoryGO->Get<ViewItemDisplay>()) value ? panel->Show() : panel->Hide(true);
}

void ItemTrigger::ToStep1() {
    HandStep::ToStep1();
    for (const auto& item : goodsList) {
        // ToStep3 takes TriggerActivation off goods that have reacted, so these arrows go only to
        // those still waiting.
        if (item && item->Get<TriggerActivation>()) Guide::Instance()->CreateArrowAt(item);
    }
}

void ItemTrigger::InTrigger(Vec3 /*position*/, Ref<SceneObject> touched) {
    goods = touched;
    if (autoCloseToTrigger && Hand) {
        Hand->SetPosition(goods->Position() + triggerPosOffset * CoordinateConversion::UIDistance2World);
    }
    ToStep2();
}

void ItemTrigger::ToStep2() {
    Guide::Instance()->End();
    HandAnimPlay(true, sendTrigger2Hand ? goods : nullptr);
    Pause(animTime);
    currentStep = 2;
    CallLater(animTime, &ItemTrigger::ToStep3);
}

void ItemTrigger::ToStep3() {
    currentStep = 3;
    // Must come before the exchange below, since GoodsAnimPlay sends to goods.
    GoodsAnimPlay(true);
    if (const Ref<SceneObject> touched = std::exchange(goods, nullptr)) {
        MethodExtensionForOmbrel::RemoveComponentTry<BoxCollider>(touched);
        MethodExtensionForOmbrel::RemoveComponentTry<TriggerActivation>(touched);
    }
    finishCheckMsg.SendMessage();
    CallLater(0, &HandStep::ToStep1);
}

void ItemTrigger::Cancel() {
    // Goods still set mean that step 3 has not run yet, so its timed call is dropped and the goods
    // do not react.
    if (goods) CancelTimedCalls(&ItemTrigger::ToStep3);
    Guide::Instance()->End();
    NextStep();
}

void ItemTrigger::GoodsAnimPlay(bool value) {
    SendAnim(goods, value);
}

}  // namespace shop
