/*
 * Scrolls `content` inside a view by finger, by momentum and by scroll bars. Drag events move the
 * content at once. The late frame first obeys bars that were set, then tracks the speed of held
 * content or lets free content glide, and last brings the bars up to date and raises the event.
 * Positions are compared in the view's own units through `ContentBox` and `Overshoot`, and the
 * velocity measured during a drag is what the glide starts with.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/scene_object.h"
#include "platform/time/clock.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"

namespace shop {
namespace {

constexpr float kNegligible = 0.01f;       ///< Canvas units; rounding in the transforms stays below this.
constexpr float kNegligibleShare = 1e-4f;  ///< The same for a bar's value.
constexpr float kStretch = 0.55f;          ///< How closely the content follows a finger just past its end.
constexpr float kRestSpeed = 2;
// Rates, a second.
constexpr float kFriction = 2;
constexpr float kSpring = 20;
constexpr float kSpeedTracking = 15;

}  // namespace

Vec2 ScrollView::ScrollPosition() const {
    Vec2 position{0};
    if (!content) return position;
    const Rect view = View()->LocalRect();
    const Rect box = ContentBox();
    const Vec2 hidden = box.Size() - view.Size();
    for (const int axis : {0, 1}) {
        // An axis with nothing hidden stays at 0 and avoids the division. With 1000 of content in
        // a view of 300, a box that starts 350 before the view gives 350 / 700 = 0.5.
        if (hidden[axis] > kNegligible) position[axis] = (view.min[axis] - box.min[axis]) / hidden[axis];
    }
    return position;
}

void ScrollView::SetScrollPosition(Vec2 position) {
    if (!content) return;
    for (const int axis : {0, 1}) ScrollAlong(axis, position[axis]);
}

void ScrollView::StopMovement() {
    motion_->velocity = Vec2{0};
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content) return;
    motion_->dragging = true;
    // From the press, so that a flick whose moves all came in one frame still scrolls by all of them.
    motion_->grabPixel = event.pressPosition;
    motion_->grabPosition = content->AnchoredPosition();
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // After `OnDisable` has ended a drag, further moves of the same finger do nothing until a new
    // drag begins.
    if (!motion_->dragging || !content) return;
    // Both ends are measured now, so a view that slides away under the finger does not count as a drag.
    const auto inView = [this](Vec2 pixel) { return Vec2{View()->WorldToLocal(Screen::ToWorld(pixel))}; };
    // Reckoned from the grab and not from the last move, so that the stretch below is not applied
    // to a position already stretched.
    Vec2 position = motion_->grabPosition + inView(event.position) - inView(motion_->grabPixel);
    const Vec2 overshoot = Overshoot(position - content->AnchoredPosition());
    position -= overshoot;
    if (elastic) {
        const Vec2 pull = overshoot * kStretch;
        // The further the pull, the less it yields, and it stays below the view's size: in a view
        // of 300, a finger 200 past the end pulls 110, which moves the content about 80.
        position += pull / (glm::abs(pull) / glm::max(View()->Size(), 1.0f) + 1.0f);
    }
    MoveContentTo(position);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    motion_->dragging = false;
    // With inertia the velocity is kept, and the next late frame glides on with it.
    if (!inertia) StopMovement();
}

void ScrollView::OnLateFrame() {
    if (!content) return;
    // Bars come before the motion, because `UpdateBar` later overwrites their values with the
    // content's position.
    ObeyBar(horizontalBar, 0);
    ObeyBar(verticalBar, 1);

    const float seconds = Time::RealDelta();
    // The position at the end of the last late frame, so moves made since then by drags, bars or
    // other callers also count as movement. The first time there is none, and the current position
    // stands in.
    const Vec2 before = motion_->lastPosition.value_or(content->AnchoredPosition());
    if (!motion_->dragging) {
        Glide(seconds);
    } else if (seconds > 0) {
        const Vec2 speed = (content->AnchoredPosition() - before) / seconds;
        // Smooths the speed by time, not by frames: after 1/60 s, exp(-0.25) keeps about 78% of
        // the old value. One uneven frame before release thus does not decide the glide alone.
        motion_->velocity = glm::mix(speed, motion_->velocity, std::exp(-kSpeedTracking * seconds));
    }
    const bool moved = content->AnchoredPosition() != before;
    motion_->lastPosition = content->AnchoredPosition();

    UpdateBar(horizontalBar, 0);
    UpdateBar(verticalBar, 1);
    // Raised last, when the bars and `lastPosition` already agree with the content.
    if (moved) onValueChanged.Raise(ScrollPosition());
}

void ScrollView::OnDisable() {
    motion_->dragging = false;
    StopMovement();
}

Rect ScrollView::ContentBox() const {
    const Rect own = content->LocalRect();
    const auto inView = [this](Vec2 corner) {
        // The usual case goes without the world, so that it also holds while a panel is scaled to nothing.
        if (content->Parent() == View()) return Vec2{content->LocalMatrix() * Vec4{corner, 0, 1}};
        return Vec2{View()->WorldToLocal(content->LocalToWorld({corner, 0}))};
    };
    const Vec2 a = inView(own.min);
    const Vec2 b = inView(own.max);
    // Content smaller than the view is treated as filling it, so it has nowhere to scroll. The
    // pivot divides the spare room: 100 of content in a view of 300 with its pivot at the top gets
    // all 200 below.
    const Vec2 spare = glm::max(View()->Size() - glm::abs(b - a), 0.0f);
    const Vec2 pivot = content->rect.pivot;
    // A turn or a negative scale can swap the corners, hence the minimum and maximum.
    return {glm::min(a, b) - spare * pivot, glm::max(a, b) + spare * (1.0f - pivot)};
}

Vec2 ScrollView::Overshoot(Vec2 shift) const {
    const Rect view = View()->LocalRect();
    const Rect box = ContentBox();
    // Positive where a gap opens at the left or bottom, negative at the right or top. The box is
    // at least as large as the view, so the two terms do not compete on one axis.
    const Vec2 overshoot =
        glm::max(box.min + shift - view.min, 0.0f) + glm::min(box.max + shift - view.max, 0.0f);
    // Rounding errors become exactly 0, which lets `Glide` test for 0.
    return overshoot * glm::step(kNegligible, glm::abs(overshoot));
}

void ScrollView::MoveContentTo(Vec2 position) {
    const Vec2 now = content->AnchoredPosition();
    content->SetAnchoredPosition({horizontal ? position.x : now.x, vertical ? position.y : now.y});
}

void ScrollView::ScrollAlong(int axis, float position) {
    // Rows added in this frame count already.
    if (const Ref<Layout> layout = content->Get<Layout>(); layout && layout->IsEnabled()) layout->Arrange();
    const Rect view = View()->LocalRect();
    const Rect box = ContentBox();
    Vec2 place = content->AnchoredPosition();
    // The reverse of `ScrollPosition`: for 0.5 with 700 hidden, the box's start goes to 350 before
    // the view's.
    place[axis] += (view.min - position * (box.Size() - view.Size()) - box.min)[axis];
    content->SetAnchoredPosition(place);
    // Left-over speed would carry the content away from the place just set.
    motion_->velocity[axis] = 0;
}

void ScrollView::Glide(float seconds) {
    const Vec2 overshoot = Overshoot();
    Vec2 shift{0};
    for (const int axis : {0, 1}) {
        float& speed = motion_->velocity[axis];
        if (!(axis == 0 ? horizontal : vertical)) {
            speed = 0;
        } else if (elastic && overshoot[axis] != 0) {
            // A critically damped spring, solved exactly so that a long frame cannot upset it.
            const float decay = std::exp(-kSpring * seconds);
            // Here `push` is the drift before decay and `left` the overshoot that remains: from
            // 100 at rest, 0.05 s gives a push of 100 and leaves 200 * exp(-1), about 74.
            const float push = (speed + kSpring * overshoot[axis]) * seconds;
            const float left = (overshoot[axis] + push) * decay;
            speed = (speed - kSpring * push) * decay;
            // Reaching or crossing the end counts as home, and the shift then cancels the
            // overshoot exactly instead of swinging to the other side.
            const bool home = left * overshoot[axis] <= 0 || std::abs(left) < kNegligible;
            if (home) speed = 0;
            shift[axis] = (home ? 0 : left) - overshoot[axis];
        } else {
            // Friction alone would only approach 0, so a slow glide is stopped outright.
            speed = std::abs(speed) < kRestSpeed ? 0 : speed * std::exp(-kFriction * seconds);
            shift[axis] = speed * seconds;
        }
    }
    // Cuts the shift so that the content stops at its end.
    if (!elastic) shift -= Overshoot(shift);
    MoveContentTo(content->AnchoredPosition() + shift);
}

void ScrollView::ObeyBar(Ref<ScrollBar> bar, int axis) {
    if (bar && bar->wasSet_) ScrollAlong(axis, bar->Value());
}

void ScrollView::UpdateBar(Ref<ScrollBar> bar, int axis) {
    if (!bar || !content) return;
    bar->handleShare = std::min(View()->Size()[axis] / std::max(ContentBox().Size()[axis], 1.0f), 1.0f);
    const float position = ScrollPosition()[axis];
    if (std::abs(position - bar->Value()) > kNegligibleShare) bar->SetValue(position);
    // `SetValue` marks the bar as set. Without clearing that, the next late frame would take this
    // update for a request and stop the glide.
    if (bar) bar->wasSet_ = false;
}

}  // namespace shop
