/*
 * Steps that move or fade their item and call `NextStep` when the motion is over. The fade and the
 * reset start when they are enabled, the path and the screen slide when they are played.
 * `PathMove` leaves the travelling to a `TweenPath` on the same item and runs a timer beside it.
 */
#include "interaction/steps/motion_steps.h"

#include "foundation/sound/my_play_sound.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

constexpr float kQuickTime = 0.2f;
constexpr float kSlideTime = 1;
constexpr float kScreenWidthsAway = 1.5f;

Vec2 SideOf(Direction direction) {
    switch (direction) {
        case Direction::Left: return {-1, 0};
        case Direction::Right: return {1, 0};
        case Direction::Up: return {0, -1};
        case Direction::Down: return {0, 1};
        case Direction::Null: break;
    }
    return {0, 0};
}

}  // namespace

void UIItemFade::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    if (!value) {
        tweener.Stop(StopAt::EndAndComplete);
        return;
    }
    tweener = MyUGUI::Fade(This(), 0.0f, kQuickTime).OnComplete({this, &UIInteractiveItem::NextStep});
    // Particles go at once, while the item itself takes 0.2 s to fade.
    for (const auto& particles : This()->GetAllInChildren<ParticleSystem>())
        particles->Object()->SetActive(false);
}

void UIPosReset::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    tweener.Stop();
    if (!value) return;
    tweener = Tweens::LocalMove(This(), Vec3{0}, kQuickTime).OnComplete({this, &UIInteractiveItem::NextStep});
}

void TweenPath::Restart() {
    travel_.Stop();
    Object()->SetLocalPosition(start_);
    std::vector<Vec3> route = waypoints;
    if (const auto parent = Object()->Parent()) {
        // Converts a copy on every restart, so the route fits wherever the parent stands now and
        // the stored points stay in its units.
        for (Vec3& point : route) point = parent->LocalToWorld(point);
    }
    travel_ = Tweens::Path(Object(), std::move(route), duration).SetEasing(easing).OnComplete(onComplete);
}

void PathMove::Init() {
    const auto path = This()->GetOrAdd<TweenPath>();
    // This time is only the deadline; the path travels by its own. With 2 here and 5 on the path,
    // the step ends after 2 s, before the arrival.
    if (duration < 0) duration = path->duration;
    path->onComplete = {this, &PathMove::Arrive};
}

void PathMove::Play() {
    UIInteractiveItem::Play();
    *underWay_ = true;
    This()->Get<TweenPath>()->Restart();
    // The timer of an earlier run would otherwise end this one too soon.
    CancelTimedCalls();
    CallLater(duration, &PathMove::End);
}

void PathMove::Arrive() {
    Log::Info("dopath finish");
    End();
}

void PathMove::End() {
    // Arrival and timer both lead here, and the exchange lets just the first of them advance the
    // steps.
    if (std::exchange(*underWay_, false)) NextStep();
}

void MoveOutScreen::Play() {
    UIInteractiveItem::Play();
    Log::Info("MoveOutScreen");
    const float distance =
        kScreenWidthsAway * static_cast<float>(Screen::Size().x) * Screen::kWorldPerCanvasUnit;
    const Vec3 here{Vec2{This()->Position()}, 0};
    const Vec3 away = here + Vec3{SideOf(direction) * distance, 0};

    // `here` was read before this jump, since it is where an entering item has to end up.
    if (!isOut) This()->SetPosition(away);
    MyPlaySound::Play(isOut ? "chuxian" : "daojuchuxian", 0);
    Tweens::Move(This(), isOut ? away : here, kSlideTime).OnComplete({this, &UIInteractiveItem::NextStep});
}

}  // namespace shop
