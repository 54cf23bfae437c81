/*
 * Small helpers for dragged items: a rate-limited pick-up sound, a rubbing motion, a position
 * limit, a tap detector and a touch gate. They work independently of one another, driven by item
 * events, tween completions, pointer events or the frame loop.
 */
#include "interaction/drag/drag_companions.h"

#include "foundation/sound/my_play_sound.h"

namespace shop {
namespace {

constexpr Vec2 kRubReach{20, 20};
constexpr float kRubStrokeTime = 0.1f;
constexpr float kLongestTapTravel = 10;
constexpr float kFadedAway = 0.1f;

}  // namespace

void DragItemSound::OnStart() {
    Object()->Get<DragItem>()->ChildActionStartEvent.Add({this, &DragItemSound::PlaySound});
}

void DragItemSound::PlaySound() {
    // Only a played sound moves the timestamp: with 0.5 s, presses at 0, 0.3 and 0.6 s sound at 0
    // and 0.6.
    if (Time::Now() - lastSoundTime <= intervalTime) return;
    lastSoundTime = Time::Now();
    MyPlaySound::Play(soundName, 0);
}

void DragItemRub::AnimPlay() {
    // Out and back take 0.1 s each, so the second stroke starts at 0.2 s, just as the first has
    // returned.
    for (const float delay : {0.0f, 2 * kRubStrokeTime}) {
        Tweens::AnchoredMove(displayTran, kRubReach, kRubStrokeTime)
            .SetDelay(delay)
            .OnComplete({this, &DragItemRub::RubBack});
    }
}

void DragItemRub::RubBack() {
    MyPlaySound::Play("shua", 0);
    Tweens::AnchoredMove(displayTran, Vec2{0}, kRubStrokeTime);
}

void DragItemRangeArea::OnLateFrame() {
    Vec3 position = Object()->Position();
    position.x = glm::clamp(position.x, leftTop->Position().x, rightBottom->Position().x);
    // The y axis grows upwards, so the bottom corner gives the lower bound.
    position.y = glm::clamp(position.y, rightBottom->Position().y, leftTop->Position().y);
    Object()->SetPosition(position);
}

void DragItemClickCtrl::OnPress(const PointerEvent& event) {
    clickStart = true;
    lastClickPos = event.position;
    moveDistance = 0;
}

void DragItemClickCtrl::OnFrame() {
    if (clickStart) TravelTo(Input::PointerPosition());
}

void DragItemClickCtrl::OnRelease(const PointerEvent& event) {
    clickStart = false;
    TravelTo(event.position);
    if (moveDistance < kLongestTapTravel) clickEvent.Raise();
}

void DragItemClickCtrl::TravelTo(Vec2 pixel) {
    // Adds up the path, not the net shift: 8 pixels out and 8 back make 16, which is no tap.
    moveDistance += glm::distance(std::exchange(lastClickPos, pixel), pixel);
}

void DragItemStartCtrl::OnFrame() {
    if (isCheckEnd || !target) return;
    // Once true, this ends the checks, so a target that fades in again does not block the object.
    isCheckEnd = target->GetOrAdd<AlphaGroup>()->alpha < kFadedAway;
    Object()->GetOrAdd<AlphaGroup>()->blocksTouches = isCheckEnd;
}

}  // namespace shop
