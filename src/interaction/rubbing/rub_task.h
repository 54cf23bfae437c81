#pragma once

#include "foundation/helpers/coordinate_conversion.h"
#include "foundation/my_message.h"
#include "platform/platform.h"
#include "ui/panels/view_item_display.h"

namespace shop {

/// What the rub tasks share: ten rubs fill the progress bar, and then the task's steps move on. Every rub
/// past the tenth ends the task again, so a scene takes the rubbed area away at the end.
class RubToFill : public Extends<RubToFill> {
public:
    Ref<SceneObject> UI;        ///< Carries the task's `UIInteractiveManager`.
    Ref<SceneObject> DragItem;  ///< The tool, with a `FollowMouse` on it or below it.
    MyMessage finMsg;
    Event<> finEvent;
    float finMsgDelayTime = 0;  ///< Between the two advances of the steps at the end.
    FloatEvent valueChangeEvent;
    Ref<SceneObject> triggerActivation;  ///< The rubbed area.
    float floatValue = 0;

protected:
    void AddTenth();
    /// Cheers at `spot`, or else at the rubbed area, and then moves the steps on and tells the scene.
    void Conclude(Ref<SceneObject> spot);

private:
    void AdvanceSteps();
    void Announce();
};

/// A chore in which the child rubs with a tool until the dirt is gone.
class DragWithFloatValue2 : public Extends<DragWithFloatValue2, RubToFill> {
public:
    Ref<SceneObject> targetPos;      ///< Where the success effect plays.
    Refs<SceneObject> displayItems;  ///< Fade in as the work goes on.
    Refs<SceneObject> hideItems;     ///< Fade out, and are switched off at the end.
    Ref<ViewItemDisplay> guideView;  ///< Shown while the tool is held.
    Ref<SceneObject> guideUI;        ///< Shown while the task runs.
    bool isPlaying = false;

    void Play();
    void FloatValueAdd();
    void Finish();

    CALLABLE_BY_NAME(FloatValueAdd, Finish)

private:
    void OnStart() override;
    void StartSteps();
    void ShowGuideView();
    void HideGuideView();
};

/// A rub task that fades a single thing in or out.
class DragWithFloatValue : public Extends<DragWithFloatValue, RubToFill> {
public:
    DragWithFloatValue() { finMsgDelayTime = 2; }

    Ref<SceneObject> targetItem;
    bool isToDisplay = false;
    bool changeDisplayWhenStart = true;

    void FloatValueAdd();
    void Finish();

    CALLABLE_BY_NAME(FloatValueAdd, Finish)

private:
    void OnStart() override;
};

/// Puts the spot to be rubbed on one of several places, at random.
class DragWithFloatValueRandomItem : public Extends<DragWithFloatValueRandomItem> {
public:
    Refs<SceneObject> items;
    Event<> finEvent;

    void Play() {}
    void Finish() { finEvent.Raise(); }

    CALLABLE_BY_NAME(Finish)

private:
    void OnStart() override;
};

/// Keeps showing the hand over a rub task that is waiting for the child.
class DragFloatGuide : public Extends<DragFloatGuide> {
public:
    bool isActiveWithDragItem = true;  ///< Goes by the task on its object, in place of `isActive`.
    Ref<DragWithFloatValue2> dragItem;
    bool isActive = true;
    Event<> finEvent;

    void Play();
    void Finish() { finEvent.Raise(); }

    CALLABLE_BY_NAME(Finish)

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace shop
