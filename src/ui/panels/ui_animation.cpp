/*
 * Turns the channels of a UIAnimation into tweens on an object, or into immediate changes. Each
 * sampler works out its channel's values at rest and away, CourseOf picks the start and end from
 * the animation's type, and Play applies them. The samplers differ mainly in how they derive those
 * values and in what they write to.
 */
#include "ui/panels/ui_animation.h"

#include <optional>

#include "platform/platform.h"

namespace shop {
namespace {

/// A channel's way. Without a start it goes from wherever the object is.
template <class Value>
struct Course {
    std::optional<Value> start;
    Value end;
};

/// In and out are the same way between `rest` and `away`, in opposite directions.
template <class Value>
Course<Value> CourseOf(UIAnimation::Type type, Value rest, Value away, Course<Value> change, Value neutral) {
    // With a scale of 1 at rest and 0.001 away, In runs from 0.001 to 1 and Out from 1 to 0.001.
    // State ignores `away` and takes `change` as it is.
    switch (type) {
        case UIAnimation::Type::In: return {away, rest};
        case UIAnimation::Type::Out: return {rest, away};
        case UIAnimation::Type::State: return change;
    }
    // Reached only by a type outside the enumerators.
    return {std::nullopt, neutral};
}

template <class Value, class Set, class Start>
Tween Play(const UIAnimation::Channel& channel, Course<Value> course, bool instant, Set set, Start start) {
    // Delay, duration and easing play no part here.
    if (instant) {
        set(course.end);
        return {};
    }
    // Set now, even when the tween has a delay, so that an entering item waits at its starting
    // point and does not show at rest first.
    if (course.start) set(*course.start);
    const Tween tween = start(course.end, channel.duration).SetDelay(channel.startDelay);
    // A channel set to Curve but holding no curve falls back to its easing.
    const bool curved = channel.easeKind == UIAnimation::EaseKind::Curve && channel.curve;
    return curved ? tween.SetCurve(channel.curve) : tween.SetEasing(channel.easing);
}

}  // namespace

Tween UIAnimatorSample::Move(Ref<SceneObject> target, Vec3 rest, const UIAnimation& animation, bool instant) {
    const auto& move = animation.move;
    if (!move.enabled) return {};
    // Used by In and Out only. A custom position is an absolute place for those two but an offset
    // from rest for State: with rest at x 100 and a custom x of 20, State ends at 120, however
    // often it is played.
    const Vec3 away = GetTargetPosition(target, rest, animation);
    return Play(
        move, CourseOf(animation.type, rest, away, {std::nullopt, rest + move.customPosition}, Vec3{0}),
        instant, [&](Vec3 position) { target->SetAnchoredPosition3D(position); },
        [&](Vec3 end, float time) { return Tweens::AnchoredMove3D(target, end, time); });
}

Tween UIAnimatorSample::Rotate(Ref<SceneObject> target, Vec3 rest, const UIAnimation& animation,
                               bool instant) {
    const auto& rotate = animation.rotate;
    if (!rotate.enabled) return {};
    // Only State adds the rotation to the resting angles. In and Out take it as the absolute
    // angles to come from or go to.
    const Vec3 turned = WrapAngles(rest + rotate.rotation);
    return Play(
        rotate, CourseOf(animation.type, rest, rotate.rotation, {rest, turned}, Vec3{0}), instant,
        [&](Vec3 angles) { target->SetLocalAngles(angles); },
        [&](Vec3 end, float time) { return Tweens::LocalRotate(target, end, time, rotate.rotateMode); });
}

Tween UIAnimatorSample::Scale(Ref<SceneObject> target, Vec3 rest, const UIAnimation& animation,
                              bool instant) {
    const auto& scale = animation.scale;
    if (!scale.enabled) return {};
    // The same split holds here: a scale of 0.2 means size 0.2 for In and Out, but rest plus 0.2
    // for State.
    return Play(
        scale, CourseOf(animation.type, rest, scale.scale, {std::nullopt, rest + scale.scale}, Vec3{1}),
        instant, [&](Vec3 size) { target->SetLocalScale(size); },
        [&](Vec3 end, float time) { return Tweens::Scale(target, end, time); });
}

Tween UIAnimatorSample::Fade(Ref<SceneObject> target, float rest, const UIAnimation& animation,
                             bool instant) {
    const auto& fade = animation.fade;
    if (!fade.enabled) return {};
    const Ref<AlphaGroup> group = target->GetOrAdd<AlphaGroup>();
    // State has no start of its own, so this makes its fade leave from the resting alpha and not
    // from the current one. For In, Play then sets 0 over it.
    group->alpha = rest;
    // Switched as the animation is started, so a leaving item stops being interactable before it
    // has faded. State leaves this as it was.
    if (animation.type == UIAnimation::Type::In) group->interactable = true;
    if (animation.type == UIAnimation::Type::Out) group->interactable = false;
    return Play(
        fade, CourseOf(animation.type, rest, 0.0f, {std::nullopt, fade.alpha}, 0.0f), instant,
        [&](float alpha) { group->alpha = alpha; },
        [&](float end, float time) { return Tweens::Fade(group, end, time); });
}

Vec3 UIAnimatorSample::GetTargetPosition(Ref<SceneObject> target, Vec3 rest, const UIAnimation& animation) {
    const Ref<Canvas> canvas = target->GetInParents<Canvas>();
    // The root canvas is measured because the nearest one may be nested and smaller than the
    // screen.
    const Vec2 screen = canvas ? canvas->RootCanvas()->Object()->Size() : Screen::CanvasSize();
    // A whole screen away, so that it is out of sight wherever it is anchored.
    const Vec2 far = screen + target->Size() * target->rect.pivot;

    using enum UIAnimation::Direction;
    // The four plain sides keep the resting value on the other axis. The two-word places set both
    // axes, with 0 for the centre, so Left keeps the resting height and MiddleLeft does not.
    switch (animation.move.direction) {
        case Left: return {-far.x, rest.y, rest.z};
        case Right: return {far.x, rest.y, rest.z};
        case Top: return {rest.x, far.y, rest.z};
        case Bottom: return {rest.x, -far.y, rest.z};
        case TopLeft: return {-far.x, far.y, rest.z};
        case TopCenter: return {0, far.y, rest.z};
        case TopRight: return {far.x, far.y, rest.z};
        case MiddleLeft: return {-far.x, 0, rest.z};
        case MiddleCenter: return {0, 0, rest.z};
        case MiddleRight: return {far.x, 0, rest.z};
        case BottomLeft: return {-far.x, -far.y, rest.z};
        case BottomCenter: return {0, -far.y, rest.z};
        case BottomRight: return {far.x, -far.y, rest.z};
        case CustomPosition: return animation.move.customPosition;
    }
    return Vec3{0};
}

}  // namespace shop
