/*
 * Builds pointing hands that animate by themselves, with no guide to drive them. The tapping and
 * moving hands share one to-and-fro movement, the sliding hand follows a timed path, and the
 * circling hand rides on a rotating node. `Beckon` combines a tapping hand with a breathing face
 * or ripples to draw attention to a button.
 */
#include "content/kit/hands.h"

#include "content/kit/buttons.h"
#include "content/kit/feedback.h"
#include "interaction/probes/touch_reporters.h"
#include "ui/animation/looping_anims.h"
#include "ui/animation/move_path.h"

namespace shop::content {
namespace {

constexpr float kDegreesATenth = 24;
constexpr Vec2 kTapLift{10, -18};
// Used as the pivot, so placing a hand at a spot puts its fingertip there, and scaling or turning
// it leaves the fingertip in place.
constexpr Vec2 kFingertip{0.355f, 0.95f};  ///< In the hand's pictures.
constexpr float kSlideSpeed = 300;
constexpr float kSlidePause = 0.4f;  ///< At either end.

Node AddHand(Node parent) {
    return parent.Art("Hand", "ui/hand").Pivot(kFingertip.x, kFingertip.y).Scaled(0.75f).Turned(20);
}

Node Spinning(Node node, float degrees) {
    node.Add<UIRotate>()->offsetZ = degrees;
    return node;
}

}  // namespace

Node Beckon(Node button, Lure lure) {
    if (lure == Lure::Breath) {
        Breathe(button);
    } else {
        // Moved to the front of the child list so that the ripples are drawn behind the button's
        // face.
        AddRipples(button)->SetAsFirstSibling();
    }
    // Right of the middle and a little below it: a button 240 wide gets the spot {70, -20}.
    const Vec2 spot{button->Size().x / 3 - 10, -20};
    return AddTappingHand(button, spot).Scaled(0.62f);
}

// The button's own scale is for popping in and its face's for sinking, so the breath gets an object between.
void Breathe(Node button) {
    const Node holder = button.Child("Breath");
    FaceOf(button)->SetParent(holder, Keep::Local);
    const Ref<UIScaleAnim> breath = holder.Add<UIScaleAnim>();
    breath->scaleMin = Vec3{1};
    breath->scaleMax = Vec3{1.12f};
    breath->durationMin = breath->durationMax = 0.5f;
    breath->ease = Easing::InOutSine;
}

Node AddTappingHand(Node parent, Vec2 spot) {
    return AddMovingHand(parent, spot, spot + kTapLift);
}

// Each way takes 0.4 seconds whatever the distance, so spots further apart make a faster hand.
Node AddMovingHand(Node parent, Vec2 from, Vec2 to) {
    const Node hand = AddHand(parent).At(from);
    const Ref<UIMoveAnim2> move = hand.Add<UIMoveAnim2>();
    move->AnchorPos1 = to;
    move->AnchorPos2 = from;
    move->timeMin = move->timeMax = 0.4f;
    return hand;
}

// `points` must not be empty, since its first and last entries are read unchecked.
void AddSlidingHand(Node parent, const std::vector<Vec2>& points) {
    const Node hint = parent.Child("Hint");
    const Node hand =
        hint.Art("Hand", "ui/hand_press").Pivot(kFingertip.x, kFingertip.y).Scaled(0.8f).At(points.front());
    const Ref<UIMovePath> path = hand.Add<UIMovePath>();
    path->UniformSpeed = false;
    path->loopRound = -1;
    path->autoStart = true;
    // Positions and times are added in pairs, so the two arrays stay the same length. Waypoints
    // hang under the hand's own parent and so share its coordinates.
    const auto reach = [&](Vec2 point, float seconds) {
        path->posArray.push_back(hint.Child("Waypoint").At(point));
        path->timeArray.push_back(seconds);
    };
    reach(points.front(), 0);
    // Repeating a point makes a pause. For points 300 units apart the times are 0, 0.4, 1 and 0.4
    // seconds.
    reach(points.front(), kSlidePause);
    for (std::size_t i = 1; i < points.size(); ++i) {
        reach(points[i], glm::distance(points[i - 1], points[i]) / kSlideSpeed);
    }
    reach(points.back(), kSlidePause);

    const Ref<ShowWhenUnTouch> shy = hint.Add<ShowWhenUnTouch>();
    shy->targetGO = hand;
    shy->isActive = true;
}

// The orbit turns by 24 degrees a step and the wrist by -24, which cancel out, so the hand circles
// 76 units from the middle without tipping over.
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
