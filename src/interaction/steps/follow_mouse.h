#pragma once

#include <string>

#include "foundation/my_message.h"
#include "interaction/probes/trigger_activation.h"
#include "interaction/steps/ui_interactive_manager.h"

namespace shop {

enum class FollowStartType {
    AutoStart,   ///< As soon as the step is played.
    ClickStart,  ///< With a press on the tool.
};

/// The step in which a tool follows the finger: to a target, or to and fro over areas to be rubbed.
class FollowMouse : public Extends<FollowMouse, UIInteractiveItem> {
public:
    Ref<SceneObject> targetPosGO;
    Refs<SceneObject> targetPosGOArray;  ///< Used in place of `targetPosGO` when it has entries.
    float targetDistance = -1;           ///< The reach in world units; by default the target's width.
    bool isDraging = false;
    bool inAction = false;  ///< Following is paused.
    FollowStartType followStartType = FollowStartType::AutoStart;
    MyMessage actionMessage;  ///< Sent when a target is reached.
    float actionWaitTime = 0;
    bool actionOneTimeDestory = false;  ///< The tool vanishes at the target, and the step ends at once.
    MyMessage cancelMessage;
    bool NotCancel = false;  ///< The step stays enabled when the finger lifts.
    bool positionResetWhenUntouch = false;

    bool oneTriggerOneTime = false;
    bool isTriggerCheck = false;  ///< Probes areas instead of seeking a target.
    Ref<SceneObject> Point;       ///< Where it probes; by default the tool itself.
    Refs<SceneObject> targetTriggers;
    LayerMask castLayerMask = 0;
    float InTriggerWaitTime = 0;
    MyMessage InTriggerMessage;
    MyMessage OutTriggerMessage;
    bool useTriggerValue = false;  ///< Ten inside messages end the step.
    float triggerDurationTime = 1;
    double lastSendTime = 0;
    float triggerValue = 0;

    bool isEffectTop = false;
    Ref<SceneObject> triggerEffectPrefab;
    Ref<SceneObject> triggerExportPoint;  ///< Where effects appear.
    float triggerEffectLife = 5;
    float triggerEffectCreateInterval = 0.5f;
    double lastCreateTime = 0;
    std::string triggerSound;

    bool ShakeWhenWait = false;
    Ref<Canvas> mCanvas;
    Ref<SceneObject> dragEffect;
    Event<> dragStartEvent;
    Event<> dragEndEvent;
    MyMessage dragStartMsg;
    MyMessage dragEndMsg;
    bool isShowGuide = true;
    bool guideIsHand = false;
    Tween tweener;
    Vec3 lastPos{0};
    double lastClickTime = 1;
    float checkDistance = 20;  ///< Canvas units of movement between probes.
    bool useParticleGuide = false;

    float triggerMessageSendInterval() const { return triggerDurationTime / 10; }

    void Init() override;
    void SetEnable(bool value) override;

    void OnPointerDown();
    void DragStart();
    void DragEnd();
    void Cancel() { cancelMessage.SendMessage(); }
    void ActionStart();
    void ActionEnd() { inAction = false; }

    void TriggerCheck();
    void TriggerCheck(Vec3 position);
    void InTrigger(Vec3 position, Ref<TriggerActivation> triggerActivation);
    void OutTrigger();
    void StartTriggerSound();
    /// A moment later, so that rubbing past the edge of an area does not chop the sound.
    void StopTriggerSound();

    void ShowGuide();
    void ShowGuide(Vec3 pos);

    /// Gives the step a child to probe and emit from, unless it has both points.
    void AddPoint();
    /// Makes a child area the only target.
    Ref<SceneObject> AddTriggerActivation();
    void ChangeSortingTop() {}
    void ChangeSortingReduction() {}

    CALLABLE_BY_NAME(DragStart, DragEnd, Cancel, ActionStart, ActionEnd, ShowGuide)

private:
    void OnFrame() override;

    void ShowGuideSoon();
    void LetGo();
    void Follow();
    void SeekTarget();
    void CreateEffect();
    void StopTriggerSoundInvoke();
};

}  // namespace shop
