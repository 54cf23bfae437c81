/*
 * Keeps the background alive with random tumbling, breathing, drifting clouds and shots of
 * decorations. Breaths and cloud crossings each start their successor on completion, so they go on
 * without a frame method, while a shot is destroyed at the end of its flight.
 */
#include "interaction/ambient/scenery.h"

#include <algorithm>
#include <cmath>
#include "foundation/helpers/array_tools.h"
#include "foundation/helpers/coordinate_conversion.h"
#include "foundation/helpers/game_object_tools.h"

namespace shop {
namespace {

/// World units of flight for each pixel of the screen's longer side.
constexpr float kFlightPerPixel = 0.01f * 1.2f;

}  // namespace

void PL_RandomRotate::OnStart() {
    randomRot();
    CallRepeating(0, rotateEverySecond, {this, &PL_RandomRotate::randomRot});
}

void PL_RandomRotate::OnFrame() {
    // Turns by a share of the angle that remains: a frame of 0.02 seconds covers 2% of it, so the
    // turn slows as it nears the target.
    Object()->SetRotation(glm::slerp(Object()->Rotation(), rotTarget, Time::Delta()));
}

void PrefabCreater::OnStart() {
    // A screen of 1920 by 1080 gives 0.012 * 1920 = 23.04 world units.
    moveDistance = kFlightPerPixel * static_cast<float>(std::max(Screen::Size().x, Screen::Size().y));
}

void PrefabCreater::Shot() {
    const Ref<SceneObject> prefab = ArrayTools::GetRandomItem(prefabs);
    const Ref<SceneObject> from = ArrayTools::GetRandomItem(exports);
    const Ref<SceneObject> shot = GameObjectTools::CreateEntity(prefab, from);
    const Vec3 to = from->Position() + from->Right() * moveDistance;
    Tweens::Move(shot, to, Random::Cosmetic().Float(durationMin, durationMax))
        .OnComplete({shot, [shot] { shot->Destroy(); }});
}

void CharacterSampleAnim_idle::OnStart() {
    if (height < 0) height = Object()->Size().y;
    // Each breath is measured from this height, so it must be noted before the first one starts
    // moving the object.
    origionY = Object()->AnchoredPosition().y;
    if (autoStart) Scale1();
}

Tween CharacterSampleAnim_idle::BreatheTo(float size) {
    const float time = Random::Cosmetic().Float(timeMin, timeMax);
    // Rises by half of the growth, to make up for scaling about the centre: at height 200 and size
    // 1.01, the object grows by 2 and moves up by 1.
    Tweens::LocalMoveY(Object(), origionY + height * 0.5f * (size - 1), time);
    return Tweens::Scale(Object(), size, time);
}

void Cloud2DMoveAnim::OnStart() {
    const float width = Object()->Size().x * CoordinateConversion::UIDistance2World;
    leftPos = rightPos = Object()->Position();
    // Both ends lie a full width beyond the screen's edges, so the jump from one to the other
    // happens out of sight.
    leftPos.x = CoordinateConversion::GetLeftBottom(Object()).x - width;
    rightPos.x = CoordinateConversion::GetRightTop(Object()).x + width;
    if (AutoStart) Play();
}

void Cloud2DMoveAnim::Play() {
    tweener.Stop(StopAt::End);
    const float goal = Left2Right ? rightPos.x : leftPos.x;
    const float path = rightPos.x - leftPos.x;
    // Keeps the pace even when the cloud starts midway: with 5 of 20 units to go, a 15-second
    // crossing takes 3.75 seconds. A path of no length counts as whole, which avoids dividing by
    // zero.
    const float shareLeft = path > 0 ? std::abs(goal - Object()->Position().x) / path : 1;
    tweener = Tweens::MoveX(Object(), goal, Random::Cosmetic().Float(durationMin, durationMax) * shareLeft)
                  .SetEasing(Easing::Linear)
                  .OnComplete({this, &Cloud2DMoveAnim::StartOver});
}

void Cloud2DMoveAnim::StartOver() {
    // Play stops the tween held here, so the one that is just ending has to be let go first.
    tweener = {};
    Vec3 position = Object()->Position();
    position.x = Left2Right ? leftPos.x : rightPos.x;
    Object()->SetPosition(position);
    Play();
}

}  // namespace shop
