#pragma once

#include "foundation/helpers/coordinate_conversion.h"
#include "foundation/my_message.h"
#include "platform/platform.h"

namespace shop {

/// What the turning controls share: an item that turns a notch at each step, until the work is done.
class TurningControl : public Extends<TurningControl> {
public:
    FloatEvent ValueChangeEvent;
    MyMessage finMsg;
    float durationTime = 1;  ///< Seconds of steady turning that it takes.
    float completion = 0;
    bool isFinish = false;
    bool startCheck = false;  ///< The finger is at work.
    double lastCheckTime = 0;
    Ref<ParticleSystem> particle;
    Ref<SceneObject> rotateItem;
    float ItemRotateAngle = -10;

protected:
    bool IsStepDue() const;
    void TurnOneNotch();
    /// True once: the first time that it is asked with the work done.
    bool TakeFinish();
};

/// An area that the child rubs in circles to turn a screw.
class RotatingTouchControl : public Extends<RotatingTouchControl, TurningControl>, public HoverHandler {
public:
    Event<> finEvent;
    Vec3 lastTouchPos{0};
    bool ShowProgressBar = true;

    void Play();
    void Finish();
    void RotateOneTime();

    void OnEnter(const PointerEvent&) override;
    void OnExit(const PointerEvent&) override;

    CALLABLE_BY_NAME(Finish, RotateOneTime)

private:
    void OnStart() override { isFinish = false; }
    void OnFrame() override;
    void OnDisable() override { startCheck = false; }
    void RememberTouch();
};

/// A bowl that the child stirs: its handle follows the finger round.
class RotatingTouchControl2 : public Extends<RotatingTouchControl2, TurningControl> {
public:
    Vec3 lastTouchAngle{0};
    Ref<SceneObject> touchArea;
    Ref<SceneObject> touchRotate;  ///< The handle. Its up direction points at the finger.
    Ref<SceneObject> guideArrow;
    double lastSoundTime = 0;

    void Play();
    void Finish();
    void RotateOneTime();

    CALLABLE_BY_NAME(Finish, RotateOneTime)

private:
    void OnStart() override;
    void OnFrame() override;
    void SetStirring(bool stirring);

    NotCopied<bool> played_;  ///< One that is played before it starts must not hide its area again.
};

/// Cross-fades two looks as the `RotatingTouchControl` beside it is turned.
class RotatingTouchValueEvent : public Extends<RotatingTouchValueEvent> {
public:
    Ref<SceneObject> ToHideItem;
    Ref<SceneObject> ToShowItem;
    Event<> finEvent;

    void Play() {}
    void Finish() { finEvent.Raise(); }

    CALLABLE_BY_NAME(Finish)

private:
    void OnStart() override;
    void CrossFade(float value);
};

}  // namespace shop
