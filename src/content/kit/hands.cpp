#include "content/kit/hands.h"

#include "ui/animation/looping_anims.h"

namespace shop::content {
namespace {

constexpr float kDegreesATenth = 24;

Node AddHand(Node parent) {
    return parent.Art("Hand", "ui/hand").Pivot(0.355f, 0.95f).Scaled(0.75f).Turned(20);
}

Node Spinning(Node node, float degrees) {
    node.Add<UIRotate>()->offsetZ = degrees;
    return node;
}

}  // namespace

Node AddTappingHand(Node parent, Vec2 spot) {
    const Node hand = AddHand(parent).At(spot);
    const Ref<UIMoveAnim2> tap = hand.Add<UIMoveAnim2>();
    tap->AnchorPos1 = spot + Vec2{12, -26};
    tap->AnchorPos2 = spot;
    tap->timeMin = tap->timeMax = 0.4f;
    return hand;
}

Node AddCirclingHand(Node parent, bool clockwise) {
    const float degrees = clockwise ? kDegreesATenth : -kDegreesATenth;
    const Node orbit = Spinning(parent.Child("Orbit"), degrees);
    const Node arrow = orbit.Art("Arrow", "ui/arrow_turn").Scaled(1.3f);
    if (!clockwise) arrow.Mirrored();
    // The wrist turns against the orbit, which keeps the hand upright.
    AddHand(Spinning(orbit.Child("Wrist").At(0, 76), -degrees)).Scaled(0.85f);
    return orbit;
}

}  // namespace shop::content
