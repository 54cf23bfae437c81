#pragma once

#include "platform/platform.h"

namespace shop {

/// Tumbles this way and that.
class PL_RandomRotate : public Extends<PL_RandomRotate> {
public:
    Quat rotTarget{1, 0, 0, 0};
    float rotateEverySecond = 1;  ///< Seconds between changes of mind.

    void randomRot() { rotTarget = Random::Cosmetic().Rotation(); }

    CALLABLE_BY_NAME(randomRot)

private:
    void OnStart() override;
    void OnFrame() override;
};

/// Shoots decorations across the screen.
class PrefabCreater : public Extends<PrefabCreater> {
public:
    Refs<SceneObject> prefabs;
    Refs<SceneObject> exports;  ///< The launch points. Each shoots to its own right.
    float durationMin = 0;
    float durationMax = 0;
    float moveDistance = 0;  ///< World units.

    void Shot();

    CALLABLE_BY_NAME(Shot)

private:
    void OnStart() override;
};

/// Breathes slowly, with its feet on the ground.
class CharacterSampleAnim_idle : public Extends<CharacterSampleAnim_idle> {
public:
    float sizeMin = 0.99f;
    float sizeMax = 1.01f;
    float timeMin = 10;
    float timeMax = 15;
    float height = -1;  ///< Below 0, that of its rectangle.
    float origionY = 0;
    bool autoStart = true;

    void PlayAnim() { Scale1(); }
    void Scale1() { BreatheTo(sizeMax).OnComplete({this, &CharacterSampleAnim_idle::Scale2}); }
    void Scale2() { BreatheTo(sizeMin).OnComplete({this, &CharacterSampleAnim_idle::Scale1}); }

    CALLABLE_BY_NAME(PlayAnim, Scale1, Scale2)

private:
    void OnStart() override;
    Tween BreatheTo(float size);
};

/// A cloud that drifts off one side of the screen and comes back on the other.
class Cloud2DMoveAnim : public Extends<Cloud2DMoveAnim> {
public:
    float durationMin = 15;  ///< Of a whole crossing.
    float durationMax = 15;
    bool AutoStart = true;
    bool Left2Right = true;
    Vec3 leftPos{0};
    Vec3 rightPos{0};
    Tween tweener;

    void Play();

private:
    void OnStart() override;
    void StartOver();
};

}  // namespace shop
