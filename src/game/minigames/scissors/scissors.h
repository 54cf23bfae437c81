#pragma once

#include "interaction/gestures/arrow_orbit_btn.h"
#include "platform/platform.h"
#include "ui/animation/move_path.h"

namespace shop {

/// The blades of a pair of scissors, which snip.
class JianDaoCtrl : public Extends<JianDaoCtrl> {
public:
    Ref<SceneObject> item1;   ///< The blade that turns by the angles,
    Ref<SceneObject> item2;   ///< and the one that turns against them.
    Ref<SceneObject> prefab;  ///< Optional: made at each snip,
    Ref<SceneObject> Export;  ///< below this.
    float time = 0.5f;        ///< Of one snip.
    Vec3 angle1{0, 0, 14};    ///< Open.
    Vec3 angle2{0, 0, -6};    ///< Shut.

    void AnimPlay() { Anim1Time(); }
    void Anim1Time();
    /// There is one loop for all the scissors of a scene.
    void AnimLoopPlay();
    void AnimLoopStop();

    // Poses, for whoever is choosing the angles.
    void TestAnim1() { Pose(angle1); }
    void TestAnim2() { Pose(angle2); }

private:
    void Pose(Vec3 angle);
    void TurnBlades(Vec3 angle, float startShare, float share);
};

/// Cutting out: each traced arrow sends the scissors snipping along a path.
class JianDaoWithArrowBtn : public Extends<JianDaoWithArrowBtn> {
public:
    Ref<SceneObject> jianDaoTran;  ///< The scissors, with a `ViewItemDisplay`.
    Ref<JianDaoCtrl> jianDaoCtrl;  ///< Found below them unless set.
    Refs<ArrowOrbitBtn> btns;
    Refs<UIMovePath> movePaths;  ///< Paired with `btns`.
    int index = 0;               ///< Cuts started.
    Event<> finEvent;

    void Play();
    /// Offers the next cut, or finishes.
    void ShowNext();
    void Finish();

private:
    void OnStart() override;
    void CutAlong(Ref<UIMovePath> path);
};

}  // namespace shop
