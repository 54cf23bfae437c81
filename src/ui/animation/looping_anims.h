#pragma once

#include <optional>
#include <string>

#include "platform/platform.h"

// Loops that keep an object alive with no code behind them. Each starts by itself unless told not to.

namespace shop {

/// The outline of an animation that starts by itself.
class UIAnimBase : public Extends<UIAnimBase> {
public:
    bool autoStart = true;

    virtual void Init() {}
    virtual void Play() {}

protected:
    void OnStart() override;
};

/// Hops on the spot.
class UIJumpAnim : public Extends<UIJumpAnim> {
public:
    float durationMin = 1;
    float durationMax = 1;
    float jumpPower = 15;
    bool autoStart = true;
    bool isLoop = true;
    Ref<SceneObject> startLiZiPrefab;  ///< Optional: an effect let off at each landing,
    Ref<SceneObject> liZiExportPos;    ///< from here.
    std::string jumpSoundName;

    void Play();
    /// One silent hop.
    void PlayOneTime();
    void Stop() { jump_.Stop(); }

    CALLABLE_BY_NAME(PlayOneTime, Stop)

private:
    void OnStart() override;

    Tween Jump();
    void Land();

    Tween jump_;
};

/// Breathes in and out.
class UIScaleAnim : public Extends<UIScaleAnim> {
public:
    Vec3 scaleMin{0.9f};
    Vec3 scaleMax{1.1f};
    float durationMin = 1;
    float durationMax = 1;
    Easing ease = Easing::Linear;
    bool autoStart = true;

    void Play() { Breathe(true); }
    /// Settles back to a scale of 1.
    void Stop() { ScaleTo(Vec3{1}); }

    CALLABLE_BY_NAME(Stop)

private:
    void OnStart() override;

    void Breathe(bool in);
    Tween ScaleTo(Vec3 scale);

    Tween leg_;
};

/// Spins clockwise, by `offsetZ` degrees every `m_duration`.
class UIRotate : public Extends<UIRotate> {
public:
    float m_duration = 0.1f;
    float offsetZ = 30;
    bool AutoStart = true;

    /// These three end every tween of the object.
    void PlayAnim();
    void SetSpeedAndRestart(float degrees);
    void Stop() { Tween::StopAll(Object()); }

    CALLABLE_BY_NAME(PlayAnim, Stop)

private:
    void OnStart() override;
};

/// Bobs up and down, and from side to side, about where it started.
class UIMoveAnim : public Extends<UIMoveAnim> {
public:
    float OffsetY = 25;
    float OffsetX = 0;
    float timeMin = 3;
    float timeMax = 5;
    bool StartTop = true;
    bool StartLeft = true;
    bool turnChangeAngle = false;  ///< Turns round at each side.
    bool AutoStart = true;
    bool isLoop = true;

    void Play();
    void Stop();
    void BackDefPos();

    CALLABLE_BY_NAME(Stop, BackDefPos)

private:
    struct Pose {
        Vec3 position;
        Vec3 angles;
    };

    void OnStart() override;

    const Pose& Rest();
    void Bob(bool toStart);
    void Sway(bool toStart);

    NotCopied<std::optional<Pose>> rest_;
    Tween legX_;
    Tween legY_;
};

/// Goes to and fro between two anchored positions.
class UIMoveAnim2 : public Extends<UIMoveAnim2> {
public:
    Vec2 AnchorPos1{0};
    Vec2 AnchorPos2{0};
    float timeMin = 3;
    float timeMax = 5;
    bool AutoStart = true;
    bool isLoop = true;

    void Play() { Go(true); }
    void Stop() { leg_.Stop(); }

    CALLABLE_BY_NAME(Stop)

private:
    void OnStart() override;

    void Go(bool toFirst);

    Tween leg_;
};

/// Rocks between two angles.
class UILoopRotateAnim : public Extends<UILoopRotateAnim> {
public:
    float m_duration = 0;  ///< Of each leg; at 0 it is drawn from the range below.
    float durationMin = 0.5f;
    float durationMax = 0.5f;
    float delayMin = 0;
    float delayMax = 0;
    Vec3 angle1{0};
    Vec3 angle2{0};
    bool AutoStart = true;

    void Play() { Rock(true); }
    void PlayOneTime();
    void Stop() { leg_.Stop(); }
    void ResetAngle() { Object()->SetLocalAngles(restAngles_); }

    CALLABLE_BY_NAME(PlayOneTime, Stop, ResetAngle)

private:
    void OnStart() override;

    void Rock(bool toFirst);
    Tween TurnTo(Vec3 angles);

    Vec3 restAngles_{0};
    Tween leg_;
};

/// Fades out and in.
class UIFadeAnim : public Extends<UIFadeAnim> {
public:
    float duration = 1;
    float valueMin = 0;
    float valueMax = 1;
    bool AutoStart = true;
    bool isLoop = true;

    void Fade();
    void Show();
    /// Like `Fade`, but eased, and from wherever the running leg has got to.
    void AnimPlay();

    CALLABLE_BY_NAME(Fade, Show, AnimPlay)

private:
    void OnStart() override;

    Tween FadeTo(bool shown, StopAt runningLeg);

    Tween leg_;
};

}  // namespace shop
