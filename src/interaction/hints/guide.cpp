/*
 * Shows hints by moving a few shared pieces about: a hand that taps or slides, arrows, and a
 * particle circle. Each hint sets a flag and puts `ClickPosition` on its spot. While a pointer is
 * held, `OnFrame` checks that spot, and a hit calls `End`, which clears the flags and hides the
 * hand, its circle and the arrows. Repeating hints are entries in `LoopExec` that call the
 * one-shot methods again under a key. `GuideHandFacing` watches the hand from outside and mirrors
 * it near the screen's edges.
 */
#include "interaction/hints/guide.h"

#include "foundation/helpers/coordinate_conversion.h"
#include "foundation/helpers/game_object_tools.h"
#include "foundation/loop_exec.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

constexpr float kSlideTime = 0.5f;
constexpr float kRepeatInterval = 2;
constexpr float kFadeTime = 0.5f;
constexpr float kArrowRestTime = 2;
constexpr float kParticleTime = 1;
constexpr char kArrowFadeTag[] = "CreateArrowAt_Fade";

/// Drops a fade-out that is under way, which would otherwise take the new hint with it.
Tween FadeInAfresh(Ref<SceneObject> arrow) {
    Tween::StopAll(arrow->GetOrAdd<AlphaGroup>());
    return MyUGUI::Fade(arrow, 1.0f, kFadeTime);
}

}  // namespace

void Guide::OnCreate() {
    instance() = this;
    for (const Ref<SceneObject>& piece : {hand, circle, arrow}) piece->SetActive(false);
}

void Guide::OnFrame() {
    if ((isPointGuide || isLineGuide) && Input::PointerHeld()) FinishCheck();
}

void Guide::PointWith(Ref<SceneObject> piece, Vec3 position) {
    isPointGuide = true;
    piece->SetPosition(position);
    piece->SetActive(true);
    // All pieces share this one spot: the newest hint takes it over, and a press there ends the
    // older ones as well.
    ClickPosition->SetPosition(position);
}

void Guide::CreateAt(Vec3 position) {
    PointWith(hand, position);
    PointWith(circle, position);
    // A slide still under way would pull the hand off the spot and then call `End`.
    Tween::StopAll(hand);
    HandeClick();
}

void Guide::CreateAt(Ref<SceneObject> target) {
    CreateAt(target->Position());
}

void Guide::CreateAtPos(Vec3 position) {
    if (!Input::PointerHeld()) CreateAt(position);
}

void Guide::CreateAt(Vec3 start, Vec3 end) {
    CreateAt2Pos(start, end);
}

void Guide::CreateAt(Ref<SceneObject> start, Ref<SceneObject> end) {
    CreateAt2Pos(start->Position(), end->Position());
}

void Guide::CreateAt2Pos(Vec3 start, Vec3 end) {
    isLineGuide = true;
    hand->SetPosition(start);
    hand->SetActive(true);
    Tween::StopAll(hand);
    Tweens::Move(hand, end, kSlideTime)
        .SetEasing(Easing::Linear)
        .SetTimeScale(tweenTimeScale())
        .OnComplete({this, &Guide::End});
    ClickPosition->SetPosition(end);
}

void Guide::CreateAt2PosLoop(Vec3 start, Vec3 end) {
    if (!Input::PointerHeld()) CreateAt2Pos(start, end);
}

void Guide::CreateAt2TranLoop(Ref<SceneObject> start, Ref<SceneObject> end) {
    CreateAt2PosLoop(start->Position(), end->Position());
}

void Guide::CreateAtLoop(Vec3 start, Vec3 end, const std::string& key) {
    const auto show = [this, start, end] { CreateAt2PosLoop(start, end); };
    // The interval is fixed by the time scale at this moment: a scale of 2 gives 4, and a later
    // change does not alter it.
    LoopExec::Instance()->Add({this, show}, kRepeatInterval * Time::Scale(), key);
}

void Guide::CreateAtLoop(Ref<SceneObject> start, Ref<SceneObject> end, const std::string& key) {
    const auto show = [this, start, end] {
        // Positions are read at each turn, so a moving pair is followed. Once either is gone the
        // turn shows nothing, but the entry stays until its key is cancelled or reused.
        if (start && end) CreateAt2TranLoop(start, end);
    };
    LoopExec::Instance()->Add({this, show}, kRepeatInterval * Time::Scale(), key);
}

void Guide::CreateAtLoop(Vec3 position, const std::string& key) {
    LoopExec::Instance()->Add({this, [this, position] { CreateAtPos(position); }}, kRepeatInterval, key);
}

void Guide::CreateAtLoop(Ref<SceneObject> target, const std::string& key) {
    const auto show = [this, target] {
        if (target) CreateAtPos(target->Position());
    };
    LoopExec::Instance()->Add({this, show}, kRepeatInterval, key);
}

void Guide::Cancel(const std::string& key) {
    LoopExec::Instance()->Remove(key);
}

void Guide::CreateArrowAt(Vec3 position) {
    PointWith(arrow, position);
    // Both arrow timers share this tag, so whichever is pending is dropped. They are due 2.5 and 3
    // seconds after a call; an arrow asked for again at 2.7 would otherwise vanish at 3.
    Scheduler::Cancel(this, kArrowFadeTag);
    FadeInAfresh(arrow);
    Scheduler::After(kFadeTime + kArrowRestTime, {this, &Guide::FadeArrowOut}, kArrowFadeTag);
}

void Guide::CreateArrowAt(Ref<SceneObject> target) {
    CreateArrowAt(target->Position());
}

void Guide::FadeArrowOut() {
    MyUGUI::Fade(arrow, 0.0f, kFadeTime);
    Scheduler::After(kFadeTime, {this, [this] { arrow->SetActive(false); }}, kArrowFadeTag);
}

void Guide::CreateLeftArrowAt(Vec3 position) {
    PointWith(arrowLeft, position);
    const auto fadeOut = [this] { MyUGUI::Fade(arrowLeft, 0.0f, kFadeTime).SetDelay(kArrowRestTime); };
    FadeInAfresh(arrowLeft).OnComplete({this, fadeOut});
}

void Guide::CreateParticleAt(Vec3 position) {
    PointWith(particleCircle, position);
    Scheduler::After(kParticleTime, {this, [this] { particleCircle->SetActive(false); }});
}

void Guide::End() {
    isPointGuide = false;
    isLineGuide = false;
    Tween::StopAll(finger, StopAt::End);
    for (const Ref<SceneObject>& piece : {hand, arrow, arrowLeft, circle}) {
        Tween::StopAll(piece, StopAt::End);
        piece->SetActive(false);
    }
}

void Guide::FinishCheck() {
    const Vec3 touch = CoordinateConversion::Screen2World(Input::PointerPosition());
    if (!ClickPosition->WorldRect().Contains(Vec2{touch})) return;
    Log::Info("点上了");
    End();
}

void Guide::HandeClick() {
    // The two legs start each other until `End`, 0.3 seconds one way and 0.1 back with the default
    // `clickTime`. A repeated hint enters here while they run, so the old pair has to stop first.
    Tween::StopAll(finger);
    Tweens::Rotate(finger, startRotate, 3 * clickTime)
        .SetTimeScale(tweenTimeScale())
        .OnComplete({this, &Guide::HandeClick2});
}

void Guide::HandeClick2() {
    Tweens::Rotate(finger, endRotate, clickTime)
        .SetTimeScale(tweenTimeScale())
        .OnComplete({this, &Guide::HandeClick});
}

float Guide::tweenTimeScale() const {
    // Half speed gives 2, which cancels it out. A paused game has scale 0, and gets 1 instead of a
    // division by zero.
    return Time::Scale() > 0 ? 1 / Time::Scale() : 1;
}

void GuideHandFacing::OnLateFrame() {
    const Ref<Guide> guide = Object()->Get<Guide>();
    const Ref<SceneObject> hand = guide->hand;
    const bool shown = hand->IsActive();
    const Vec3 spot = guide->ClickPosition->Position();
    // A point hint is at its spot, and a line hint only ever comes nearer the spot at its end: a hand that is
    // further from the spot than before, or at another, has begun a hint. A new screen has other edges.
    const float gap = glm::distance(hand->Position(), spot);
    const glm::ivec2 screen = Screen::Size();
    if (shown && (!wasShown_ || spot != spot_ || gap > gap_ || screen != screen_)) {
        const Vec3 corner = Screen::ToWorld({screen.x, 0});
        const Vec2 room = reach * Screen::kWorldPerCanvasUnit;
        // The farther of hand and spot decides, so one facing suits the whole slide. With the
        // corner at x 10 and a room of 2, a slide from 3 to 9 gives 11 and turns the hand.
        const bool cutRight = std::max(hand->Position().x, spot.x) + room.x > corner.x;
        const bool cutBelow = std::min(hand->Position().y, spot.y) - room.y < corner.y;
        hand->SetLocalScale({cutRight ? -1.0f : 1.0f, cutBelow ? -1.0f : 1.0f, 1.0f});
    }
    wasShown_ = shown;
    spot_ = spot;
    gap_ = gap;
    screen_ = screen;
}

// Click, arrow and drag need an overlay in the scene, while a shake acts on its object directly.
// Only the references of the chosen type are used.
void GuideInfo::Play() const {
    switch (guideType) {
        case GuideType::Null: break;
        case GuideType::Shake: MyUGUI::PunchRotation(shakeTran); break;
        case GuideType::Click: Guide::Instance()->CreateAt(clickTran); break;
        case GuideType::Arrow: Guide::Instance()->CreateArrowAt(arrowTran); break;
        case GuideType::Drag: Guide::Instance()->CreateAt(dragItemTran, dragTargetTran); break;
    }
}

void GuideParticleRound::OnFrame() {
    constexpr float kSpreadTime = 2;
    constexpr float kRingLife = 3;

    if (Time::Now() <= lastTime + interval) return;
    // Set to the current time rather than advanced by `interval`, so a long stall is followed by
    // one ring and not a burst.
    lastTime = Time::Now();
    const Ref<SceneObject> ring = GameObjectTools::CreateEntity(ringPrefab, Object());
    ring->SetLocalScale(0.2f);
    Tweens::Scale(ring, 2.0f, kSpreadTime);
    // Runs from 1.5 to 2 seconds and ends together with the growth, so the ring is out of sight
    // before it is destroyed at 3.
    MyUGUI::Fade(ring, 0.0f, kFadeTime).SetDelay(kSpreadTime - kFadeTime);
    ring->Destroy(kRingLife);
}

}  // namespace shop
