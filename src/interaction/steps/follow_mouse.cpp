/*
 * Carries a tool under the pointer and acts on what it meets. `SetEnable` arms the step, and the
 * drag begins there or at a press; from then on `OnFrame` calls `Follow` while the pointer is held
 * and `LetGo` once it is not. After enough movement `Follow` either seeks a target, which leads to
 * the end of the step through `ActionStart`, or probes for trigger areas, which set off messages,
 * effects and sound. `inAction` holds back both `Follow` and `LetGo` until it is cleared.
 */
#include "interaction/steps/follow_mouse.h"

#include "foundation/helpers/transform_tools.h"
#include "foundation/sound/my_play_sound.h"
#include "interaction/hints/guide.h"
#include "interaction/move_to_pointer.h"
#include "ui/my_ugui.h"
#include "ui/pointer_relays.h"

namespace shop {
namespace {

constexpr int kCarriedOrder = 80;
constexpr char kLowerTag[] = "ChangeOverrideSorting";
constexpr float kLowerDelay = 0.2f;
constexpr float kGuideDelay = 0.1f;
constexpr float kGlideTime = 0.5f;
constexpr float kSoundTail = 0.5f;
constexpr double kIdleTimeBeforeShake = 5;

}  // namespace

void FollowMouse::Init() {
    // A positive distance set beforehand is kept. With no target to measure it stays at -1, and
    // since no distance is below that, nothing counts as reached.
    if (targetDistance <= 0) {
        const auto target = targetPosGO || targetPosGOArray.empty() ? targetPosGO : targetPosGOArray.front();
        if (target) targetDistance = target->Size().x * Screen::kWorldPerCanvasUnit;
    }
    mCanvas = Object()->GetInParents<Canvas>();
    if (!triggerExportPoint) triggerExportPoint = Object();
}

void FollowMouse::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    const bool startsByPress = followStartType == FollowStartType::ClickStart;
    if (startsByPress) {
        Event<>& press = This()->GetOrAdd<PointerDown>()->trigger;
        // Removed before it is added, so that repeated enabling leaves one handler and a press
        // starts one drag.
        press.Remove({this, &FollowMouse::OnPointerDown});
        if (value) press.Add({this, &FollowMouse::OnPointerDown});
    }
    inAction = false;
    This()->GetOrAdd<AlphaGroup>()->blocksTouches = value;
    if (!value) {
        // Runs even when no drag is on, so listeners can hear an end without a start.
        DragEnd();
        StopTriggerSound();
        return;
    }

    lastClickTime = Time::Now();
    tweener.Stop();
    // From here on is the automatic start, which expects a finger to be down already: the first
    // frame without one goes to `LetGo`.
    if (startsByPress) return;
    DragStart();
    ShowGuideSoon();
    MoveToPointer(This());
    MyPlaySound::Play("doudou", 0);
}

void FollowMouse::OnPointerDown() {
    DragStart();
    MyPlaySound::Play("doudou", 0);
    if (targetPosGO) ShowGuideSoon();
}

void FollowMouse::DragStart() {
    dragStartEvent.Raise();
    dragStartMsg.SendMessage();
    isDraging = true;
    if (!dragEffect) return;
    dragEffect->SetActive(true);
    if (const auto particles = dragEffect->Get<ParticleSystem>()) particles->Play();
}

void FollowMouse::DragEnd() {
    dragEndEvent.Raise();
    dragEndMsg.SendMessage();
    isDraging = false;
    if (dragEffect) dragEffect->SetActive(false);
}

void FollowMouse::OnFrame() {
    if (ShakeWhenWait && Time::Now() - lastClickTime >= kIdleTimeBeforeShake) {
        lastClickTime = Time::Now();
        MyUGUI::PunchRotation(This());
    }
    if (!isDraging || inAction) return;
    if (Input::PointerHeld()) {
        Follow();
    } else {
        LetGo();
    }
}

void FollowMouse::LetGo() {
    // An automatic drag is not ended here. If `NotCancel` keeps the step enabled, the next press
    // anywhere takes the tool up again.
    if (followStartType == FollowStartType::ClickStart) DragEnd();
    if (!NotCancel) {
        // Disabled first, so that a scene which answers the message by playing the step again gets it back.
        SetEnable(false);
        Cancel();
    }
    if (positionResetWhenUntouch) This()->SetLocalPosition(Vec3{0});
    const auto lower = [this] {
        if (const auto canvas = This()->Get<Canvas>()) canvas->overrideSorting = false;
    };
    Scheduler::After(kLowerDelay, {this, lower}, kLowerTag);
}

void FollowMouse::Follow() {
    // A lift less than 0.2 s ago may have left a lowering pending, which would drop the tool's
    // sorting in the middle of the new carry.
    Scheduler::Cancel(this, kLowerTag);
    if (const auto canvas = This()->Get<Canvas>()) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = kCarriedOrder;
    }
    lastClickTime = Time::Now();
    MoveToPointer(This());

    const Vec3 position = This()->Position();
    // Measured from the last probe and not the last frame, so small moves add up: with the default
    // of 20, steps of 8 units in a line probe at the third, at 24. A tool held still does not
    // probe.
    if (glm::distance(lastPos, position) <= checkDistance * Screen::kWorldPerCanvasUnit) return;
    lastPos = position;
    if (isTriggerCheck) {
        TriggerCheck();
    } else {
        SeekTarget();
    }
}

void FollowMouse::SeekTarget() {
    const Vec2 tool = This()->Position();
    // Walks a copy of the list. `targetPosGO` follows the candidate, so that `ActionStart` glides
    // to the one that was reached. Distance is taken in two dimensions, without depth.
    for (const auto& target : targetPosGOArray.empty() ? Refs<SceneObject>{targetPosGO} : targetPosGOArray) {
        targetPosGO = target;
        if (target && glm::distance(tool, Vec2{target->Position()}) < targetDistance) {
            ActionStart();
            return;
        }
    }
}

void FollowMouse::ActionStart() {
    inAction = true;
    actionMessage.SendMessage();
    if (actionOneTimeDestory) {
        MyUGUI::FadeImmediate(This(), 0);
        // Ends the step without waiting for the glide. The other way takes the 0.5 s glide and
        // then `actionWaitTime`, so a wait of 1 ends the step after 1.5 s.
        NextStep();
    }
    tweener = Tweens::Move(This(), targetPosGO->Position(), kGlideTime);
    if (actionOneTimeDestory) return;
    tweener.OnComplete({this, [this] { CallLater(actionWaitTime, &UIInteractiveItem::NextStep); }});
}

void FollowMouse::TriggerCheck() {
    TriggerCheck((Point ? Point : This())->Position());
}

void FollowMouse::TriggerCheck(Vec3 position) {
    const Refs<SceneObject> areas = TriggerAreasAt(position, targetTriggers, castLayerMask);
    for (const auto& area : areas) {
        InTrigger(position, area->Get<TriggerActivation>());
        if (oneTriggerOneTime) break;
    }
    if (areas.empty()) OutTrigger();
}

void FollowMouse::InTrigger(Vec3 position, Ref<TriggerActivation> triggerActivation) {
    triggerActivation->Activation(position, Object());

    // Effects and messages keep separate clocks, by default 0.5 s and 0.1 s. Areas that overlap in
    // one probe share them, so the second adds no further message.
    if (Time::Now() - lastCreateTime > triggerEffectCreateInterval) {
        Log::Info("Create Effect");
        lastCreateTime = Time::Now();
        if (triggerEffectPrefab) CreateEffect();
        StartTriggerSound();
    }
    if (Time::Now() - lastSendTime > triggerMessageSendInterval()) {
        lastSendTime = Time::Now();
        InTriggerMessage.SendMessage();
        if (useTriggerValue) {
            triggerValue += 0.1f;
            if (triggerValue >= 1) NextStep();
        }
    }
    if (InTriggerWaitTime > 0) {
        inAction = true;
        // Has to come after `StartTriggerSound`, which cancels timed calls and would take this one
        // with them, leaving the tool paused.
        CallLater(InTriggerWaitTime, &FollowMouse::ActionEnd);
    }
}

void FollowMouse::CreateEffect() {
    // Hangs beside the tool or at the root, not below the tool, so the effect stays behind as the
    // tool moves on.
    const auto effect = triggerEffectPrefab->Copy(isEffectTop ? Object()->Root() : Object()->Parent());
    effect->SetPosition(triggerExportPoint->Position());
    effect->SetActive(true);
    effect->GetOrAdd<ParticleSystem>()->Play();
    effect->Destroy(triggerEffectLife);
}

void FollowMouse::OutTrigger() {
    StopTriggerSound();
    OutTriggerMessage.SendMessage();
}

void FollowMouse::StartTriggerSound() {
    // Drops a stop still pending from leaving an area, which would otherwise cut off the sound
    // started here.
    CancelTimedCalls();
    MyPlaySound::Play(triggerSound, 0);
}

void FollowMouse::StopTriggerSound() {
    if (!triggerSound.empty()) CallLater(kSoundTail, &FollowMouse::StopTriggerSoundInvoke);
}

void FollowMouse::StopTriggerSoundInvoke() {
    MyPlaySound::Stop(triggerSound);
}

void FollowMouse::ShowGuideSoon() {
    CallLater(kGuideDelay, {this, [this] { ShowGuide(); }});
}

void FollowMouse::ShowGuide() {
    if (!isShowGuide) return;
    const auto target = isTriggerCheck ? VectorTools::GetClosestTran(This(), targetTriggers) : targetPosGO;
    if (target) ShowGuide(target->Position());
}

void FollowMouse::ShowGuide(Vec3 pos) {
    const Ref<Guide> guide = Guide::Instance();
    if (!guide) return;
    if (guideIsHand) {
        guide->CreateAt(pos);
    } else {
        guide->CreateArrowAt(pos);
    }
}

void FollowMouse::AddPoint() {
    // If either point is missing, both are replaced by the one new child.
    if (Point && triggerExportPoint) return;
    Point = triggerExportPoint = SceneObject::Create("Point", Object());
}

Ref<SceneObject> FollowMouse::AddTriggerActivation() {
    targetPosGO = SceneObject::Create("TriggerActivation", Object());
    targetPosGO->Add<BoxCollider>();
    targetPosGO->Add<TriggerActivation>();
    targetTriggers = {targetPosGO};
    return targetPosGO;
}

}  // namespace shop
