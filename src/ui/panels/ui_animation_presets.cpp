/*
 * Builds the ready-made animations that panels come and go with. The helpers start from an
 * animation whose channels are all off and switch on just the ones they need. Each accessor holds
 * its preset in a local static, made on the first call and then shared by reference, so a caller
 * that wants a variation has to change a copy.
 */
#include "ui/panels/ui_animation.h"

namespace shop {
namespace {

using enum UIAnimation::Type;
using enum UIAnimation::Direction;

// The far end of the scaling: In grows from this to the resting size, and Out shrinks to it.
constexpr float kVanishedScale = 0.001f;
// 1.5 times 0.7 gives 1.05 seconds.
constexpr float kSlideOutTime = 1.5f * DefaultUIAnim::durationTime;

// The ease kind keeps its default, Standard, which is what makes `easing` take effect. The start
// delay stays 0.
void Enable(UIAnimation::Channel& channel, Easing easing, float duration = DefaultUIAnim::durationTime) {
    channel.enabled = true;
    channel.easing = easing;
    channel.duration = duration;
}

UIAnimation Scaling(UIAnimation::Type type, Easing easing) {
    UIAnimation animation{type};
    Enable(animation.scale, easing);
    animation.scale.scale = Vec3{kVanishedScale};
    return animation;
}

// The side is where the item is when away, so In comes from it and Out goes to it. Entering takes
// 0.7 seconds and leaving 1.05.
UIAnimation Sliding(UIAnimation::Type type, UIAnimation::Direction side, Easing easing = Easing::Linear) {
    UIAnimation animation{type};
    Enable(animation.move, easing, type == In ? DefaultUIAnim::durationTime : kSlideOutTime);
    animation.move.direction = side;
    return animation;
}

UIAnimation Flipping(UIAnimation::Type type, Easing easing) {
    UIAnimation animation = Sliding(type, Left);
    // The given easing shapes only the turn, as the slide stays linear. On the way out the turn is
    // done after 0.7 seconds while the slide goes on to 1.05.
    Enable(animation.rotate, easing);
    animation.rotate.rotation = {180, 0, 0};
    return animation;
}

// The channel's own alpha is left alone, since only State reads it. In and Out fade between 0 and
// the resting alpha.
UIAnimation Fading(UIAnimation::Type type, float duration) {
    UIAnimation animation{type};
    Enable(animation.fade, Easing::Linear, duration);
    return animation;
}

}  // namespace

const UIAnimation& DefaultUIAnim::ScaleInAnim() {
    static const UIAnimation preset = Scaling(In, Easing::OutBack);
    return preset;
}

const UIAnimation& DefaultUIAnim::ScaleOutAnim() {
    static const UIAnimation preset = Scaling(Out, Easing::InBack);
    return preset;
}

const UIAnimation& DefaultUIAnim::MoveInAnim() {
    static const UIAnimation preset = Flipping(In, Easing::OutBack);
    return preset;
}

const UIAnimation& DefaultUIAnim::MoveOutAnim() {
    static const UIAnimation preset = Flipping(Out, Easing::Linear);
    return preset;
}

const UIAnimation& DefaultUIAnim::MoveInAnim2() {
    static const UIAnimation preset = Sliding(In, Left);
    return preset;
}

const UIAnimation& DefaultUIAnim::MoveOutAnim2() {
    static const UIAnimation preset = Sliding(Out, Left);
    return preset;
}

const UIAnimation& DefaultUIAnim::ListMoveInRightAnim() {
    static const UIAnimation preset = Sliding(In, Right);
    return preset;
}

const UIAnimation& DefaultUIAnim::ListMoveOutRightAnim() {
    static const UIAnimation preset = Sliding(Out, Right);
    return preset;
}

const UIAnimation& DefaultUIAnim::MoveUpInAnim() {
    // The name tells the side, not the movement: the panel enters from above and travels down.
    static const UIAnimation preset = Sliding(In, Top, Easing::OutCubic);
    return preset;
}

const UIAnimation& DefaultUIAnim::MoveUpOutAnim() {
    static const UIAnimation preset = Sliding(Out, Top, Easing::OutQuart);
    return preset;
}

const UIAnimation& DefaultUIAnim::MoveDownInAnim() {
    static const UIAnimation preset = Sliding(In, Bottom);
    return preset;
}

const UIAnimation& DefaultUIAnim::MoveDownOutAnim() {
    static const UIAnimation preset = Sliding(Out, Bottom);
    return preset;
}

const UIAnimation& DefaultUIAnim::FadeInAnim() {
    static const UIAnimation preset = Fading(In, durationTime);
    return preset;
}

const UIAnimation& DefaultUIAnim::FadeOutAnim() {
    static const UIAnimation preset = Fading(Out, durationTime);
    return preset;
}

const UIAnimation& DefaultUIAnim::FadeFastInAnim() {
    // No time is spent, yet Play still takes the tween path, which only `instant` skips.
    static const UIAnimation preset = Fading(In, 0);
    return preset;
}

const UIAnimation& DefaultUIAnim::FadeFastOutAnim() {
    static const UIAnimation preset = Fading(Out, 0);
    return preset;
}

}  // namespace shop
