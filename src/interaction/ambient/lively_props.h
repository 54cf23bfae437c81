#pragma once

#include <string>
#include "foundation/my_message.h"
#include "interaction/probes/trigger_activation.h"
#include "platform/platform.h"
#include "ui/panels/view_item_display.h"

namespace shop {

/// Bursts when the finger presses it or slides onto it.
class ClickBoom : public Extends<ClickBoom> {
public:
    Ref<SceneObject> effectPrefab;  ///< Optional.
    std::string soundName;
    MyMessage finMessage;
    bool isTrigger = false;  ///< It has burst.

    void Boom();

private:
    void OnStart() override;
};

/// A wrapper that falls open in two halves once it has been cut.
class CutOpen : public Extends<CutOpen> {
public:
    Ref<TriggerActivation> triggerActivation;
    Ref<SceneObject> left;
    Ref<SceneObject> right;
    MyMessage finishMessage;

    void Play();
    void AnimPlay() { Play(); }

    CALLABLE_BY_NAME(AnimPlay)

private:
    void OnStart() override;
    void Cut(Vec3 position, Ref<SceneObject> tool);
    void FadeAway();
};

/// A blender, whose contents go round without turning over.
class BlenderAnim : public Extends<BlenderAnim> {
public:
    Ref<SceneObject> UnRotateSlot;
    Ref<ViewItemDisplay> jiaoBanBangView;  ///< The stirring rod; optional.

    void Show();
    void Hide();

    CALLABLE_BY_NAME(Show, Hide)

private:
    void OnLateFrame() override { UnRotateSlot->SetAngles(Vec3{0}); }
};

/// Tweezers that pinch.
class NieZiCtrl : public Extends<NieZiCtrl> {
public:
    Ref<SceneObject> n0;  ///< The two arms.
    Ref<SceneObject> n1;
    Vec3 n0Angle{0, 0, 1.5f};
    Vec3 n1Angle{0, 0, -1.5f};
    Tween tweener1;
    Tween tweener2;
    float time = 0.1f;

    void AnimPlay();
    void AnimStop();
    /// Pinched, and open, at once.
    void ShowAngle1() { SetArms(n0Angle, n1Angle); }
    void ShowAngle2() { SetArms(Vec3{0}, Vec3{0}); }

    CALLABLE_BY_NAME(AnimPlay, AnimStop, ShowAngle1, ShowAngle2)

private:
    void TurnArms(Vec3 first, Vec3 second);
    void SetArms(Vec3 first, Vec3 second);
};

/// A bubble that pops into view.
class PaoPaoItem : public Extends<PaoPaoItem> {
public:
    void AnimPlay();
    void AnimStop() {}

    CALLABLE_BY_NAME(AnimPlay, AnimStop)
};

}  // namespace shop
