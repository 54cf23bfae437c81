#pragma once

#include "foundation/singleton.h"
#include "platform/platform.h"

namespace shop {

/// Up to three stars that pop out, wiggle, and fly into a mark.
class RewardStars : public Extends<RewardStars> {
public:
    Ref<SceneObject> screenCenterPos;  ///< Where they start unless told otherwise.
    Ref<SceneObject> pos1;             ///< Marks the start of the latest request,
    Ref<SceneObject> pos2;             ///< and its end when that is a point.
    Ref<SceneObject> starPrefab;       ///< A `UIRotate` on or below it spins during the flight.

    void Create(Vec3 end, int starCount = 3);
    void Create(Vec3 start, Vec3 end, int starCount = 3);
    void Create(Ref<SceneObject> end, int starCount = 3);
    void Create(Vec3 start, Ref<SceneObject> end, int starCount = 3);
    /// From `pos1` into `end`, or without one into `pos2`.
    void Play(Ref<SceneObject> end, int starCount = 3);
    /// One star, which first pops out by `offset` world units.
    void CreateItem(Vec3 offset, Ref<SceneObject> end);

private:
    virtual float FlightTime() const = 0;

    void FlyInto(Ref<SceneObject> star, Ref<SceneObject> end);
};

/// The scene's reward stars.
class MarkDisplayEffect : public Singleton<MarkDisplayEffect, RewardStars> {
    float FlightTime() const override { return 1; }
};

/// The same, with a slower flight.
class MarkDisplayEffect2 : public Singleton<MarkDisplayEffect2, RewardStars> {
    float FlightTime() const override { return 1.5f; }
};

}  // namespace shop
