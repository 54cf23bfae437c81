#pragma once

#include "foundation/my_message.h"
#include "interaction/universal_game.h"

namespace shop {

class StepFinish;

/// A target that changes its look, once, when a tool reaches it.
class ItemFinish : public Extends<ItemFinish> {
public:
    Ref<StepFinish> stepFinish;
    bool isFinish = false;
    Event<> TriggerEvent;
    float delayTime = 0;

    void Init(Ref<StepFinish> stepFinishNew) { stepFinish = stepFinishNew; }

private:
    void OnStart() override;
    void OnTrigger(Vec3 position, Ref<SceneObject> tool);
};

/// Keeps count of the targets of the game on its object, and says when all are done.
class StepFinish : public Extends<StepFinish> {
public:
    Refs<ItemFinish> items;
    MyMessage finishMessage;
    Event<> finishEvent;
    Event<> checkEvent;  ///< After each target but the last.

    void FinishCheck();
    void Finish();

    CALLABLE_BY_NAME(FinishCheck, Finish)

private:
    void OnStart() override;
};

/// The game in which tools are dragged over targets until all have changed. Its object has a `StepFinish`.
class RepeatedlyDragItemToChange : public Extends<RepeatedlyDragItemToChange, UniversalGame> {
public:
    Ref<SceneObject> DragItemParent;  ///< Each child holds a tool.
    Ref<SceneObject> TargetParent;
    Ref<SceneObject> effectPrefab;
    bool closeWhenFinish = true;
    bool unRayWhenFinish = false;  ///< At the finish, switches off
    bool disableDrag = false;      ///< the tools,
    bool disableTarget = false;    ///< and the targets.
    bool useAnim = false;          ///< The tools call for attention.
    bool GuideWhen = false;        ///< Points at a tool after each target.
    bool isAnimPlaying = false;

    MyMessage& finMsg() { return Tracker()->finishMessage; }
    void SetFinMsg(const MyMessage& value) { finMsg() = value; }
    Event<>& GetFinEvent() override { return Tracker()->finishEvent; }
    void SetFinEvent(const Event<>& value) override { Replace(GetFinEvent(), value); }

    void Play() override;
    void Finish() { Tracker()->Finish(); }
    void HideSelf();
    void UnRaySelf();

    void AnimPlay();
    void AnimStop();
    void ItemAnimPlay(Ref<SceneObject> item);
    void ItemAnimStop(Ref<SceneObject> item);
    void ShowGuide();

    CALLABLE_BY_NAME(Finish, HideSelf, UnRaySelf, AnimPlay, AnimStop, ShowGuide)

private:
    void OnStart() override;
    Ref<StepFinish> Tracker() const { return Object()->Get<StepFinish>(); }
    void PointAtTools();

    NotCopied<bool> played_;
};

/// The same game, with a place for a scene's own hints.
class RepeatedlyDragItemToChange_withGuide
    : public Extends<RepeatedlyDragItemToChange_withGuide, RepeatedlyDragItemToChange> {
public:
    Ref<SceneObject> GuideParent;
};

/// Makes a tool sparkle whenever it is not being dragged. Its object has a `ParticleGuide`.
class RepeatedlyDragItem : public Extends<RepeatedlyDragItem> {
public:
    bool isFinish = false;
    MyMessage actionMessage;

    void AnimPlay();
    void AnimStop();
    void Play() {}

    CALLABLE_BY_NAME(AnimPlay, AnimStop)

private:
    void OnStart() override;
};

}  // namespace shop
