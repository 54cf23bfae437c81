#pragma once

#include <functional>

#include "platform/time/tweens.h"

namespace shop {

/// How an item of a panel enters, leaves or changes, on up to four channels at once.
struct UIAnimation {
    enum class Type { In, Out, State };
    enum class EaseKind { Standard, Curve };
    enum class Direction {
        Left,
        Right,
        Top,
        Bottom,
        TopLeft,
        TopCenter,
        TopRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        BottomLeft,
        BottomCenter,
        BottomRight,
        CustomPosition,
    };

    struct Channel {
        bool enabled = false;
        float duration = 0.5f;
        float startDelay = 0;
        EaseKind easeKind = EaseKind::Standard;
        Easing easing = Easing::Linear;
        std::function<float(float)> curve;
    };
    struct MoveChannel : Channel {
        Direction direction = Direction::Left;
        Vec3 customPosition{0};
    };
    struct RotateChannel : Channel {
        Vec3 rotation{0};
        Turn rotateMode = Turn::Shortest;
    };
    struct ScaleChannel : Channel {
        Vec3 scale{0};
    };
    struct FadeChannel : Channel {
        float alpha = 1;
    };

    explicit UIAnimation(Type animationType) : type(animationType) {}

    Type type;
    MoveChannel move;
    RotateChannel rotate;
    ScaleChannel scale;
    FadeChannel fade;
};

/// The pairs of presets that a single-object panel chooses from.
enum class DisplayAnimType {
    Move,   ///< From the left.
    Move2,  ///< From the left, with a flip.
    MoveUp,
    MoveDown,
    MoveRight,
    Fade,
    FadeFast,
    Scale,
};

/// The standard ways for a panel to come and go.
class DefaultUIAnim {
public:
    static constexpr float durationTime = 0.7f;

    static const UIAnimation& ScaleInAnim();
    static const UIAnimation& ScaleOutAnim();
    static const UIAnimation& MoveInAnim();
    static const UIAnimation& MoveOutAnim();
    static const UIAnimation& MoveInAnim2();
    static const UIAnimation& MoveOutAnim2();
    static const UIAnimation& ListMoveInRightAnim();
    static const UIAnimation& ListMoveOutRightAnim();
    static const UIAnimation& MoveUpInAnim();
    static const UIAnimation& MoveUpOutAnim();
    static const UIAnimation& MoveDownInAnim();
    static const UIAnimation& MoveDownOutAnim();
    static const UIAnimation& FadeInAnim();
    static const UIAnimation& FadeOutAnim();
    static const UIAnimation& FadeFastInAnim();
    static const UIAnimation& FadeFastOutAnim();
};

/// Plays one channel of an animation on an object, given the object's value at rest. There is no tween when
/// the channel is off, or when `instant` asks for the end value at once.
class UIAnimatorSample {
public:
    static Tween Move(Ref<SceneObject> target, Vec3 rest, const UIAnimation& animation, bool instant);
    static Tween Rotate(Ref<SceneObject> target, Vec3 rest, const UIAnimation& animation, bool instant);
    static Tween Scale(Ref<SceneObject> target, Vec3 rest, const UIAnimation& animation, bool instant);
    static Tween Fade(Ref<SceneObject> target, float rest, const UIAnimation& animation, bool instant);

    /// The anchored position off screen that a slide comes from and goes to.
    static Vec3 GetTargetPosition(Ref<SceneObject> target, Vec3 rest, const UIAnimation& animation);
};

}  // namespace shop
