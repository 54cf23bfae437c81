/*
 * Builds the game's ready-made tweens on Tween::Start. Those for an object's vectors pass a
 * Property and a function of start value and progress to Animate; those for single fields go
 * through FieldTo. In both, an outer function reads the start value when the delay ends and
 * returns the inner one that writes at each step. The functions capture by value, because they
 * outlive the call that makes them. The helpers return the handle, so callers can still chain
 * settings such as easing or loops.
 */
#include "platform/time/tweens.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/image.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"

namespace shop::Tweens {
namespace {

/// One of an object's vectors.
struct Property {
    // Member pointers let one helper serve each getter and setter pair below.
    Vec3 (SceneObject::*get)() const;
    void (SceneObject::*set)(Vec3);
};

constexpr Property kPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Property kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Property kAnchored{&SceneObject::AnchoredPosition3D, &SceneObject::SetAnchoredPosition3D};
constexpr Property kAngles{&SceneObject::Angles, &SceneObject::SetAngles};
constexpr Property kLocalAngles{&SceneObject::LocalAngles, &SceneObject::SetLocalAngles};
constexpr Property kScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};

/// Gives exactly `to` at 1.
template <class Value>
Value Blend(Value from, Value to, float progress) {
    // Rounding can make the plain formula miss its end: as floats, going from 100000000 to 1 would
    // end at 0. Progress beyond 1 goes on along the line, so from 0 to 10 a progress of 2.5 gives
    // 25.
    return progress == 1 ? to : from + (to - from) * progress;
}

/// `valueAt(start value, progress)` says where the property is.
template <class ValueAt>
Tween Animate(Ref<SceneObject> object, Property property, float duration, ValueAt valueAt) {
    // The outer function runs once per tween, so `from` stays fixed while the property moves.
    return Tween::Start(object, duration, [=]() -> Tween::Apply {
        return [=, from = (*object.*property.get)()](float progress) {
            (*object.*property.set)(valueAt(from, progress));
        };
    });
}

Tween To(Ref<SceneObject> object, Property property, Vec3 to, float duration) {
    return Animate(object, property, duration,
                   [=](Vec3 from, float progress) { return Blend(from, to, progress); });
}

/// Changes only the given axes, so that the others can have tweens of their own.
Tween AxesTo(Ref<SceneObject> object, Property property, glm::bvec3 axes, Vec3 to, float duration) {
    return Animate(object, property, duration, [=](Vec3 from, float progress) {
        // Axes that are false take the property's present value at each step, not the one at the
        // start. A MoveX and a MoveY can so run on one object without undoing each other.
        return glm::mix((*object.*property.get)(), Blend(from, to, progress), axes);
    });
}

Tween TurnTo(Ref<SceneObject> object, Property property, Vec3 to, float duration, Turn turn) {
    // Blends the plain numbers: from 350 to 10 it passes 180 halfway.
    if (turn == Turn::Full) return To(object, property, to, duration);
    return Animate(object, property, duration, [=](Vec3 from, float progress) {
        const Vec3 way{AngleBetween(from.x, to.x), AngleBetween(from.y, to.y), AngleBetween(from.z, to.z)};
        // Ends on the given numbers themselves, since `from + way` may name the same direction by
        // another angle.
        return progress == 1 ? to : from + way * progress;
    });
}

Tween JumpTo(Ref<SceneObject> object, Property property, Vec3 to, float height, int hops, float duration) {
    const auto valueAt = [=](Vec3 from, float progress) {
        // The share of the present arc. With 2 hops, a progress of 0.25 gives 0.5, the top of the
        // first arc. Fewer than one hop counts as one.
        const float hop = glm::fract(progress * static_cast<float>(std::max(hops, 1)));
        // 4 * hop * (1 - hop) is 0 at both ends of an arc and 1 in its middle, so `height` is the
        // peak above the straight line. At progress 1 the arc adds nothing and the object lands
        // exactly on `to`.
        return Blend(from, to, progress) + Vec3{0, 4 * height * hop * (1 - hop), 0};
    };
    // Replaces the default OutQuad, which would make the first hops quicker than the last. A
    // caller can still set another easing afterwards.
    return Animate(object, property, duration, valueAt).SetEasing(Easing::Linear);
}

Tween Punch(Ref<SceneObject> object, Property property, Vec3 punch, float duration, int vibrato,
            float elasticity) {
    // A vibrato of 10 over 0.5 s gives 5 - 1 = 4 swings. There is at least one, which also keeps
    // the division below from meeting 0.
    const float swings = std::max(std::floor(static_cast<float>(vibrato) * duration) - 1, 1.0f);
    const auto valueAt = [=](Vec3 from, float progress) {
        // Returns the start value itself, free of the sine's rounding. Beyond 1 the strength would
        // turn negative.
        if (progress >= 1) return from;
        // Each swing is half a sine wave, so the sign changes from one to the next.
        const float swing = std::sin(glm::pi<float>() * swings * progress);
        // Falls in steps, one per swing: with 4 swings 1, 0.75, 0.5 and 0.25.
        const float strength = 1 - std::floor(progress * swings) / swings;
        // Elasticity weakens only the swings against `punch`; at 0 they vanish and the value rests
        // at its start meanwhile.
        return from + punch * swing * strength * (swing < 0 ? std::clamp(elasticity, 0.0f, 1.0f) : 1);
    };
    return Animate(object, property, duration, valueAt).SetEasing(Easing::Linear);
}

/// `field()` returns a reference into `target`.
template <class Field, class Value>
Tween FieldTo(Ref<Entity> target, Field field, Value to, float duration) {
    return Tween::Start(target, duration, [=]() -> Tween::Apply {
        // The field is looked up anew at each step and no reference to it is kept; only the start
        // value is copied.
        return [=, from = Value{field()}](float progress) { field() = Blend(from, to, progress); };
    });
}

}  // namespace

Tween Move(Ref<SceneObject> object, Vec3 to, float duration) {
    return To(object, kPosition, to, duration);
}

Tween MoveX(Ref<SceneObject> object, float to, float duration) {
    // Vec3{to} fills all three axes, and the mask lets only x through. The other single-axis
    // tweens work alike.
    return AxesTo(object, kPosition, {true, false, false}, Vec3{to}, duration);
}

Tween MoveY(Ref<SceneObject> object, float to, float duration) {
    return AxesTo(object, kPosition, {false, true, false}, Vec3{to}, duration);
}

Tween LocalMove(Ref<SceneObject> object, Vec3 to, float duration) {
    return To(object, kLocalPosition, to, duration);
}

Tween LocalMoveX(Ref<SceneObject> object, float to, float duration) {
    return AxesTo(object, kLocalPosition, {true, false, false}, Vec3{to}, duration);
}

Tween LocalMoveY(Ref<SceneObject> object, float to, float duration) {
    return AxesTo(object, kLocalPosition, {false, true, false}, Vec3{to}, duration);
}

Tween AnchoredMove(Ref<SceneObject> object, Vec2 to, float duration) {
    // The 0 for z is never written, because the mask leaves z as it is.
    return AxesTo(object, kAnchored, {true, true, false}, {to, 0}, duration);
}

Tween AnchoredMove3D(Ref<SceneObject> object, Vec3 to, float duration) {
    return To(object, kAnchored, to, duration);
}

Tween Jump(Ref<SceneObject> object, Vec3 to, float height, int hops, float duration) {
    return JumpTo(object, kPosition, to, height, hops, duration);
}

Tween LocalJump(Ref<SceneObject> object, Vec3 to, float height, int hops, float duration) {
    return JumpTo(object, kLocalPosition, to, height, hops, duration);
}

Tween Path(Ref<SceneObject> object, std::vector<Vec3> points, float duration) {
    // `from` is this step's own copy, so the walk below can move it along the legs.
    return Animate(object, kPosition, duration, [points = std::move(points)](Vec3 from, float progress) {
        float length = 0;
        Vec3 last = from;
        // The exchange yields the previous point and leaves the present one in `last`. Without
        // points the length is 0 and `last` stays the start.
        for (const Vec3& point : points) length += glm::distance(std::exchange(last, point), point);
        // The distance still to walk. With legs of 3 and 1, a progress of 0.875 gives 3.5: the
        // first leg takes 3, and the object stands halfway along the second.
        float left = length * progress;
        for (const Vec3& point : points) {
            const float leg = glm::distance(from, point);
            // A curve that pulls back below 0 makes `left` negative, and the object then backs off
            // behind the start. The check on `leg` keeps a first point equal to the start from
            // dividing by 0.
            if (left < leg && leg > 0) return Blend(from, point, left / leg);
            left -= leg;
            from = point;
        }
        // Reached at full progress and beyond, so an overshooting curve halts at the last point.
        return last;
    });
}

Tween Scale(Ref<SceneObject> object, Vec3 to, float duration) {
    return To(object, kScale, to, duration);
}

Tween Scale(Ref<SceneObject> object, float to, float duration) {
    return Scale(object, Vec3{to}, duration);
}

Tween Rotate(Ref<SceneObject> object, Vec3 degrees, float duration, Turn turn) {
    return TurnTo(object, kAngles, degrees, duration, turn);
}

Tween LocalRotate(Ref<SceneObject> object, Vec3 degrees, float duration, Turn turn) {
    return TurnTo(object, kLocalAngles, degrees, duration, turn);
}

Tween PunchRotation(Ref<SceneObject> object, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(object, kLocalAngles, punch, duration, vibrato, elasticity);
}

Tween PunchScale(Ref<SceneObject> object, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(object, kScale, punch, duration, vibrato, elasticity);
}

Tween Fade(Ref<AlphaGroup> group, float to, float duration) {
    // The group is the target, so Tween::StopAll must be given the group and not its object.
    const auto field = [=]() -> float& { return group->alpha; };
    return FieldTo(group, field, to, duration);
}

Tween FadeColor(Ref<Graphic> graphic, float to, float duration) {
    const auto field = [=]() -> float& { return graphic->color.a; };
    return FieldTo(graphic, field, to, duration);
}

Tween Fill(Ref<Image> image, float to, float duration) {
    const auto field = [=]() -> float& { return image->fillAmount; };
    return FieldTo(image, field, to, duration);
}

Tween Slide(Ref<Slider> slider, float to, float duration) {
    return Tween::Start(slider, duration, [=]() -> Tween::Apply {
        // Goes through SetValue at each step instead of writing a field.
        return [=, from = slider->Value()](float progress) { slider->SetValue(Blend(from, to, progress)); };
    });
}

Tween Value(float from, float to, float duration, Handler<float> set) {
    // Both ends are given, so nothing is read when the delay ends; `set` gets its first call only
    // then.
    return Tween::Start(set.GetOwner(), duration, [=]() -> Tween::Apply {
        return [=](float progress) { set(Blend(from, to, progress)); };
    });
}

}  // namespace shop::Tweens
