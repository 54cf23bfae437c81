#pragma once

#include "platform/scene/scene_object.h"
#include "platform/time/tween.h"

namespace shop {

/// The small effects that nearly everything uses. Each adds the alpha group or canvas that it needs. Where
/// one acts at once, the tween it returns is empty.
class MyUGUI {
public:
    static constexpr int kTopOrder = 88;
    static constexpr int kTopOrder2 = 102;

    // Fades. As a value, true is 1 and false is 0.

    static void FadeImmediate(Ref<SceneObject> object, float value);
    static Tween Fade(Ref<SceneObject> object, float value, float duration);
    /// Also lets touches through, at once, when `value` is below a half, and catches them otherwise.
    static Tween FadeWithRay(Ref<SceneObject> object, float value, float duration);
    static Tween FadeWithRay(Ref<Component> component, float value, float duration);
    static void DisplayTran(Ref<SceneObject> object, bool isDisplay);
    static bool IsDisplay(Ref<SceneObject> object);

    // Order and layout

    static void ToTop(Ref<SceneObject> object);
    static void ToTop2(Ref<SceneObject> object);
    /// Stretches the object over its parent, and leaves its children where they were.
    static void ToFullScreen(Ref<SceneObject> object);
    /// Points the object's top at `target`.
    static void LookAt(Ref<SceneObject> object, Ref<SceneObject> target);

    // Slides by an offset. The fades take the last quarter of the way.

    static Tween AnchorMoveTo(Ref<SceneObject> object, Vec2 offset, float duration);
    static void AnchorMoveToWithFade(Ref<SceneObject> object, Vec2 offset, float duration);
    static void AnchorMoveToWithDisplay(Ref<SceneObject> object, Vec2 offset, float duration);

    // Turns and bounces. Each first ends the object's running tweens.

    /// How far the wiggle turns either way: that of a thing touched in vain, and the gentler one of a place
    /// that will not take what was brought to it.
    static constexpr float kWiggle = 50;
    static constexpr float kHeadShake = 10;

    /// The wiggle that says "wrong" or "try me".
    static Tween PunchRotation(Ref<SceneObject> object, float degrees = kWiggle);
    /// The bounce that answers a tap.
    static Tween Spring(Ref<SceneObject> object, float scaleValue);
    /// Turns the whole way, however many turns `angle` makes. A zero angle changes nothing.
    static Tween Rotate(Ref<SceneObject> object, Vec3 angle, float time);
    static Tween RotateAdd(Ref<SceneObject> object, Vec3 angle, float time);
    /// Pops in from a dot, or shrinks to one and vanishes.
    static Tween ScaleAndFade(Ref<SceneObject> object, bool isShow, float duration, Easing easing);
    static void ScaleFadeWithSpring(Ref<SceneObject> object, bool isShow);
};

}  // namespace shop
