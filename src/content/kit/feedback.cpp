/*
 * Assembles the hints, effects, reward stars and floating words that a scene plays to the child.
 * Each `Add` function builds its nodes under the canvas and wires them into the component that
 * runs them, while things that are shown repeatedly, such as stars, rings and words, are made as
 * templates for that component. The helpers above them hold the shared shapes: a nudging arrow, a
 * holder for stars and a carrier that moves an item between two points.
 */
#include "content/kit/feedback.h"

#include "content/kit/effect_templates.h"
#include "content/kit/emitters.h"
#include "interaction/effects/floating_words.h"
#include "interaction/effects/reward_stars.h"
#include "interaction/hints/guide.h"
#include "ui/animation/looping_anims.h"

namespace shop::content {
namespace {

// Above `kEffectOrder`, which is 150, so the guide's hand and arrows are drawn over the
// celebrations.
constexpr int kHintOrder = 200;

// Scales evenly about the normal size: a depth of 0.14 runs from 0.86 to 1.14. Equal shortest and
// longest durations keep the beat steady.
void Breathe(Node node, float depth, float seconds) {
    const Ref<UIScaleAnim> breath = node.Add<UIScaleAnim>();
    breath->scaleMin = Vec3{1 - depth};
    breath->scaleMax = Vec3{1 + depth};
    breath->durationMin = breath->durationMax = seconds;
    breath->ease = Easing::InOutSine;
}

/// An arrow that nudges towards the middle of the returned object, from the side given by `from`.
Node HintArrow(Node overlay, std::string name, std::string_view picture, Vec2 from) {
    // The holder stays put while its picture moves, so the whole arrow can be placed by its target
    // spot. With `from` at {0, 1} the picture goes between 115 and 85 units above that spot. It
    // starts transparent and switched off.
    const Node holder = overlay.Child(std::move(name)).Faded(0).Inactive();
    const Ref<UIMoveAnim2> nudge = holder.Art("Picture", picture).At(from * 115.0f).Add<UIMoveAnim2>();
    nudge->AnchorPos1 = from * 85.0f;
    nudge->AnchorPos2 = from * 115.0f;
    nudge->timeMin = nudge->timeMax = 0.35f;
    return holder;
}

// Works for any component type that has `kType.name`, the three position fields and `starPrefab`;
// the holder is named after the type.
template <class Stars>
void AddStars(Node canvas, Node star) {
    const Node holder = canvas.Child(Stars::kType.name);
    const Ref<Stars> stars = holder.Add<Stars>();
    stars->screenCenterPos = holder.Child("Centre");
    stars->pos1 = holder.Child("Start");
    stars->pos2 = holder.Child("End");
    stars->starPrefab = star;
}

/// A template whose `MoveItem`, still empty, travels from `start` to `end`.
Ref<WordFlowEffect> Carrier(std::string name, Vec2 start, Vec2 end) {
    const Node root = Node::Template(std::move(name));
    const Ref<WordFlowEffect> carrier = root.Add<WordFlowEffect>();
    carrier->startPos = root.Child("Start").At(start);
    carrier->endPos = root.Child("End").At(end);
    carrier->MoveItem = root.Child("Item");
    return carrier;
}

// The item rises 130 units, from 20 to 150. The button picture goes on the moving item itself, so
// the icon below it travels along.
Ref<WordFlowEffect> Badge(std::string name, std::string_view button, std::string_view icon) {
    const Ref<WordFlowEffect> carrier = Carrier(std::move(name), {0, 20}, {0, 150});
    Node{carrier->MoveItem}.Showing(button).Art("Icon", icon).At(0, 3);
    return carrier;
}

// The label is blank and hangs under the moving item, so its text can be set without touching the
// path.
Ref<WordFlowEffect> Word(std::string name, Vec2 start, Vec2 end) {
    const Ref<WordFlowEffect> carrier = Carrier(std::move(name), start, end);
    const Ref<Text> text = Node{carrier->MoveItem}.Label("Text", "", 56).Tinted(palette::kButter).Get<Text>();
    text->outlineWidth = 5;
    text->outlineColor = palette::kOutline;
    return carrier;
}

}  // namespace

void AddFeedback(Node canvas) {
    AddEffectSpawner(canvas);
    AddRewardStars(canvas);
    AddFloatingWords(canvas);
    AddHints(canvas);
}

void AddHints(Node canvas) {
    // Switched off until it is wired, so that it can also be added to a live scene.
    const Node overlay = canvas.Layer("Guide").Sorted(kHintOrder).Inactive();
    const Ref<Guide> guide = overlay.Add<Guide>();
    guide->ClickPosition = overlay.Child("ClickPosition").Sized(160, 160);
    // Switched off separately, so the rings don't start along with the overlay when that is
    // activated at the end.
    guide->particleCircle = AddRipples(overlay).Inactive();

    const Node circle = overlay.Child("Circle");
    Breathe(circle.Art("Ring", "ui/ring").Sized(120, 120), 0.14f, 0.4f);
    guide->circle = circle;

    guide->arrow = HintArrow(overlay, "Arrow", "ui/arrow_down", {0, 1});
    guide->arrowLeft = HintArrow(overlay, "ArrowLeft", "ui/arrow_left", {1, 0});

    // The hand rocks about its palm; at `endRotate` its fingertip is on the spot.
    const Node hand = overlay.Child("Hand");
    // `trail` refers to the emitter's own style, so the two changes below reach it although it has
    // already been added. They narrow the sparkle's usual area of 110 each way to 40, and its
    // sizes to suit a hand.
    ParticleStyle& trail = AddAmbientStream(hand, Particles::Sparkle)->style;
    trail.area = Vec2{40};
    trail.size = {16, 30};
    guide->hand = hand;
    // The 28 degrees match `endRotate`, so the finger starts in its pressing pose; a tap swings it
    // through 20 degrees, from 8 to 28. Change the two together.
    guide->finger = hand.Art("Finger", "ui/hand").At(46, -50).Turned(28);
    guide->startRotate = {0, 0, 8};
    guide->endRotate = {0, 0, 28};
    guide->clickTime = 0.16f;
    overlay.Add<GuideHandFacing>();
    overlay->SetActive(true);
}

void AddEffectSpawner(Node canvas) {
    ListEffects(*canvas.Child("ParticleManager").Add<ParticleManager>());
}

void AddRewardStars(Node canvas) {
    // One template serves both star displays, so a change to its look shows in both.
    const Node star = Node::Template("RewardStar").Sorted(kEffectOrder);
    star.Art("Glow", "ui/glow").Sized(190, 190).Tinted(palette::kButter);
    AddAmbientStream(star, Particles::Sparkle);
    star.Art("Star", "ui/progress_star").Sized(100, 100).Add<UIRotate>()->AutoStart = false;
    AddStars<MarkDisplayEffect>(canvas, star);
    AddStars<MarkDisplayEffect2>(canvas, star);
}

void AddFloatingWords(Node canvas) {
    const auto words = canvas.Child("FloatingWords").Sorted(kEffectOrder).Add<WordFlowEffectManager>();
    words->successItems = {Badge("ThumbsUp", "ui/button_green", "icons/thumbs_up"),
                           Badge("Heart", "ui/button_butter", "icons/heart"),
                           Badge("Star", "ui/button_grape", "icons/star")};
    words->failItems = {Badge("TryAgain", "ui/button_sky", "icons/replay")};
    words->failItems.front()->soundName = "";
    // The plain word sinks 80 units, from -40 to -120, and the "up" word below rises 110.
    words->wordFlowEffects = {Word("Word", {0, -40}, {0, -120})};
    words->wordFlowUpEffect = Word("WordUp", {0, 20}, {0, 130});
}

Node AddRipples(Node parent) {
    const Node ripples = parent.Child("Ripples");
    ripples.Add<GuideParticleRound>()->ringPrefab = Node::Template("Ring").Showing("ui/ring").Sized(110, 110);
    return ripples;
}

}  // namespace shop::content
