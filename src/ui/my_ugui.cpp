/*
 * Implements the shared fades, layering, slides, turns and bounces, by setting an object's alpha
 * group, canvas or transform at once or by starting tweens on them. Fades go through GroupOf, the
 * fading slides through SlideAndFade, and both rotations through TurnInSteps. Bounces and nonzero
 * turns stop what is already running on the object before they start, whereas fades and slides
 * leave it running.
 */
#include "ui/my_ugui.h"

#include <algorithm>
#include <cmath>

#include "foundation/helpers/game_object_tools.h"
#include "foundation/my_pennock.h"
#include "platform/time/tweens.h"
#include "platform/ui/canvas.h"

namespace shop {
namespace {

constexpr float kSolidAlpha = 0.5f;
constexpr float kShortestFade = 0.01f;
constexpr float kTrailingFadeShare = 0.25f;
constexpr int kVibrato = 4;
constexpr float kElasticity = 5;
/// Under half a turn, so that the shortest way is always the way asked for.
constexpr float kLargestTurnStep = 170;
constexpr float kDotScale = 0.1f;
constexpr float kOvershootScale = 1.3f;
constexpr float kPopTime = 0.5f;

Ref<AlphaGroup> GroupOf(Ref<SceneObject> object) {
    return MethodExtensionForOmbrel::GetOrAddComponent<AlphaGroup>(object);
}

void Lift(Ref<SceneObject> object, int order) {
    const auto canvas = MethodExtensionForOmbrel::GetOrAddComponent<Canvas>(object);
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
}

void SlideAndFade(Ref<SceneObject> object, Vec2 offset, float duration, float alpha) {
    MyUGUI::AnchorMoveTo(object, offset, duration);
    // The fade is started late so that it ends together with the slide: with a duration of 2, the
    // slide takes 2 seconds and the fade waits 1.5 and lasts 0.5.
    MyPennock::Run(duration * (1 - kTrailingFadeShare),
                   {object, [=] { MyUGUI::Fade(object, alpha, duration * kTrailingFadeShare); }});
}

Tween TurnInSteps(Ref<SceneObject> object, Vec3 base, Vec3 angle, float time) {
    const float largest = std::max({std::abs(angle.x), std::abs(angle.y), std::abs(angle.z)});
    // It still takes its time, since callers go on from its completion.
    if (largest == 0) return Tween::Start(object, time, [] { return [](float) {}; });
    // For 720 degrees in 5 seconds, 720 / 170 rounds up to 5 steps of 144 degrees, each taking 1
    // second. The incremental loop starts each step where the last one ended, and linear easing
    // hides the joins.
    const float steps = std::ceil(largest / kLargestTurnStep);
    Tween::StopAll(object);
    return Tweens::Rotate(object, base + angle / steps, time / steps)
        .SetLoops(static_cast<int>(steps), LoopMode::Incremental)
        .SetEasing(Easing::Linear);
}

}  // namespace

void MyUGUI::FadeImmediate(Ref<SceneObject> object, float value) {
    GroupOf(object)->alpha = value;
}

Tween MyUGUI::Fade(Ref<SceneObject> object, float value, float duration) {
    return Tweens::Fade(GroupOf(object), value, duration);
}

Tween MyUGUI::FadeWithRay(Ref<SceneObject> object, float value, float duration) {
    // Touches switch before the fade begins, not at its end. A value of exactly a half still
    // catches them.
    GroupOf(object)->blocksTouches = value >= kSolidAlpha;
    if (std::abs(duration) >= kShortestFade) return Fade(object, value, duration);
    FadeImmediate(object, value);
    return {};
}

Tween MyUGUI::FadeWithRay(Ref<Component> component, float value, float duration) {
    return FadeWithRay(component->Object(), value, duration);
}

void MyUGUI::DisplayTran(Ref<SceneObject> object, bool isDisplay) {
    FadeWithRay(object, isDisplay, 0);
}

bool MyUGUI::IsDisplay(Ref<SceneObject> object) {
    // A running fade counts by its present alpha: on the way from 0 to 1 the answer stays false
    // until the alpha has passed a half.
    return GroupOf(object)->alpha > kSolidAlpha;
}

void MyUGUI::ToTop(Ref<SceneObject> object) {
    Lift(object, kTopOrder);
}

void MyUGUI::ToTop2(Ref<SceneObject> object) {
    Lift(object, kTopOrder2);
}

void MyUGUI::ToFullScreen(Ref<SceneObject> object) {
    // Read before the position is zeroed below. An object at (30, -20) moves to (0, 0), so a child
    // at (5, 5) is put at (35, -15) to make up for it.
    const Vec2 shift = object->AnchoredPosition();
    object->rect.anchorMin = Vec2{0};
    object->rect.anchorMax = Vec2{1};
    object->rect.sizeOffset = Vec2{0};
    object->SetLocalScale(1);
    object->SetAnchoredPosition(Vec2{0});
    for (const Ref<SceneObject>& child : object->Children()) {
        child->SetAnchoredPosition(child->AnchoredPosition() + shift);
    }
}

void MyUGUI::LookAt(Ref<SceneObject> object, Ref<SceneObject> target) {
    const Vec3 direction = target->Position() - object->Position();
    // The angle is measured from straight up, hence x before y and the minus sign: a target above
    // gives 0, one to the right -90 and one to the left 90. Depth is ignored.
    object->SetAngles({0, 0, glm::degrees(std::atan2(-direction.x, direction.y))});
}

Tween MyUGUI::AnchorMoveTo(Ref<SceneObject> object, Vec2 offset, float duration) {
    // The offset counts from where the object is now, not from where a running slide would end. A
    // slide of 100 asked for again halfway, at 50, aims for 150.
    const Vec2 end = object->AnchoredPosition() + offset;
    if (duration != 0) return Tweens::AnchoredMove(object, end, duration).SetEasing(Easing::Linear);
    object->SetAnchoredPosition(end);
    return {};
}

void MyUGUI::AnchorMoveToWithFade(Ref<SceneObject> object, Vec2 offset, float duration) {
    SlideAndFade(object, offset, duration, 0);
}

void MyUGUI::AnchorMoveToWithDisplay(Ref<SceneObject> object, Vec2 offset, float duration) {
    SlideAndFade(object, offset, duration, 1);
}

Tween MyUGUI::PunchRotation(Ref<SceneObject> object, float degrees) {
    // Running tweens are taken to their end instead of being dropped midway. Otherwise a quick
    // second call would take a half-turned angle for the resting one, and the object would be left
    // askew.
    Tween::StopAll(object, StopAt::EndAndComplete);
    return Tweens::PunchRotation(object, {0, 0, degrees}, 1.5f, kVibrato, kElasticity)
        .SetEasing(Easing::Linear);
}

Tween MyUGUI::Spring(Ref<SceneObject> object, float scaleValue) {
    Tween::StopAll(object, StopAt::EndAndComplete);
    return Tweens::PunchScale(object, Vec3{scaleValue}, 0.5f, kVibrato, kElasticity)
        .SetEasing(Easing::Linear);
}

Tween MyUGUI::Rotate(Ref<SceneObject> object, Vec3 angle, float time) {
    return TurnInSteps(object, Vec3{0}, angle, time);
}

Tween MyUGUI::RotateAdd(Ref<SceneObject> object, Vec3 angle, float time) {
    return TurnInSteps(object, object->LocalAngles(), angle, time);
}

Tween MyUGUI::ScaleAndFade(Ref<SceneObject> object, bool isShow, float duration, Easing easing) {
    Tween::StopAll(object);
    if (!isShow) {
        // The alpha is not tweened here. It drops to 0 only once the shrinking is complete,
        // because at a tenth of its size the object could still be seen.
        const Callback vanish{object, [object] { FadeImmediate(object, 0); }};
        return Tweens::Scale(object, kDotScale, duration).SetEasing(easing).OnComplete(vanish);
    }
    object->SetLocalScale(kDotScale);
    FadeImmediate(object, 1);
    return Tweens::Scale(object, 1.0f, duration).SetEasing(easing);
}

void MyUGUI::ScaleFadeWithSpring(Ref<SceneObject> object, bool isShow) {
    if (isShow) {
        // The callbacks are built last step first, since each is captured by the one before it.
        // Showing grows from 0.1 to 1 in 0.5 seconds, swells to 1.3 in 0.3 and settles at 1 in
        // 0.2, which makes 1 second.
        const Callback settle{object, [object] { Tweens::Scale(object, 1.0f, 0.2f); }};
        const Callback swell{object,
                             [=] { Tweens::Scale(object, kOvershootScale, 0.3f).OnComplete(settle); }};
        ScaleAndFade(object, true, kPopTime, Easing::Linear).OnComplete(swell);
    } else {
        const Callback shrink{object, [object] { ScaleAndFade(object, false, kPopTime, Easing::Linear); }};
        // Needed on this path because the swelling is started directly; when showing, ScaleAndFade
        // does the stopping.
        Tween::StopAll(object);
        Tweens::Scale(object, kOvershootScale, kPopTime).SetEasing(Easing::InOutBack).OnComplete(shrink);
    }
}

}  // namespace shop
