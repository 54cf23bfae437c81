/*
 * Moves an object through waypoints, one tween per leg. `Move` resets the counters and calls
 * `NextLeg`, which starts a tween whose completion calls `NextLeg` again until the passes are used
 * up and `EndPath` signals the end. `posArray` and `timeArray` run in parallel, so each waypoint
 * needs a duration at the same index. The other two classes drive a `UIMovePath`: one restarts it
 * on its finish message, the other hands it new waypoints.
 */
#include "ui/animation/move_path.h"

#include <algorithm>
#include <numeric>

#include "foundation/my_pennock.h"

namespace shop {
namespace {

constexpr float kTurnTime = 0.2f;

}  // namespace

void UIMovePath::OnCreate() {
    if (!moveTran) moveTran = Object();
    restAngles_ = moveTran->LocalAngles();
    restsFacingRight_ = isLookAtRight;
    // Closes the circuit with one more leg. Without `UniformSpeed`, `timeArray` needs an entry for
    // it as well.
    if (isEndWithStartPos && !posArray.empty()) posArray.push_back(posArray.front());
    // Measured from the first waypoint itself, so the first leg has length 0 and takes no time:
    // the object is put there at once.
    ShareOutTime(GetFirstPos());
}

void UIMovePath::OnStart() {
    if (autoStart) MyPennock::Run(autoStartDelayTime, {this, [this] { Move(); }});
}

void UIMovePath::Move() {
    playing_ = true;
    index_ = 0;
    pass_ = 0;
    if (isMoveToStartPos) ShareOutTime(moveTran->Position());
    NextLeg();
}

void UIMovePath::Move(int rounds) {
    loopRound = rounds;
    Move();
}

float UIMovePath::TotalTime() const {
    return std::accumulate(timeArray.begin(), timeArray.end(), 0.0f);
}

Vec3 UIMovePath::GetFirstPos() const {
    return posArray.empty() ? Vec3{0} : posArray.front()->Position();
}

// Keeps the total and replaces only the shares, so it can be repeated. A total of 4 seconds over
// distances 0, 30 and 10 becomes 0, 3 and 1. If no distance is covered, every leg gets 0, which
// avoids dividing by zero.
void UIMovePath::ShareOutTime(Vec3 from) {
    if (!UniformSpeed || posArray.empty()) return;
    std::vector<float> legs;
    float length = 0;
    for (const Ref<SceneObject>& waypoint : posArray) {
        length += legs.emplace_back(glm::distance(from, waypoint->Position()));
        from = waypoint->Position();
    }
    const float total = TotalTime();
    for (float& leg : legs) leg = length > 0 ? leg * total / length : 0;
    timeArray = std::move(legs);
}

void UIMovePath::NextLeg() {
    if (!playing_) return;
    if (index_ >= posArray.size()) {
        // `loopRound` counts the repeats after the first pass: at 2, `pass_` goes from 0 to 1 to 2
        // and the path ends after three passes.
        if (posArray.empty() || (loopRound >= 0 && pass_ >= loopRound)) {
            EndPath();
            return;
        }
        if (loopRound >= 0) ++pass_;
        index_ = 0;
    }

    const Ref<SceneObject> target = posArray[index_];
    // `at` throws if there is no duration for this waypoint. The index moves on here, so the
    // completion finds the next leg.
    const float duration = timeArray.at(index_++);
    if (changeTranParent) moveTran->SetParent(target);
    // As a child of the waypoint, the object heads for local zero and so still meets a waypoint
    // that is itself moving.
    const Tween leg = changeTranParent ? Tweens::LocalMove(moveTran, Vec3{0}, duration)
                                       : Tweens::Move(moveTran, target->Position(), duration);
    leg.SetEasing(Easing::Linear).OnComplete({this, &UIMovePath::NextLeg});

    if (changeLocalAngleWithParent) {
        Tweens::Rotate(moveTran, moveTran->Parent()->Angles(), duration);
    } else if (changeLookAt) {
        Face(target->Position().x >= moveTran->Position().x);
    }
}

void UIMovePath::Face(bool right) {
    if (right == isLookAtRight) return;
    isLookAtRight = right;
    // The half turn is added to the present angle, so an unfinished turn must be completed first
    // or the object would end up askew.
    turn_.Stop(StopAt::End);
    turn_ = Tweens::LocalRotate(moveTran, moveTran->LocalAngles() + Vec3{0, 180, 0}, kTurnTime, Turn::Full);
}

void UIMovePath::EndPath() {
    // Cleared before the signals, because a listener may call `Move` at once, as `Restart` does.
    // Clearing it afterwards would halt that new run at its next leg.
    playing_ = false;
    if (changeLookAt && isEndWithDefaultLookAt) {
        turn_.Stop();
        turn_ = Tweens::LocalRotate(moveTran, restAngles_, kTurnTime);
        isLookAtRight = restsFacingRight_;
    }
    finMsg.SendMessage();
    finEvent.Raise();
}

void UIMovePathAutoLoop::OnStart() {
    Object()->Get<UIMovePath>()->finMsg = {Object(), "Restart"};
    Restart();
}

void UIMovePathAutoLoop::Restart() {
    // An empty path ends inside `Move`, which would come straight back here.
    const Ref<UIMovePath> mover = Object()->Get<UIMovePath>();
    if (!mover->posArray.empty()) mover->Move();
}

void PathMovementItem::MoveTo(int posIndex) {
    if (posIndex == currentPathIndex) return;
    Refs<SceneObject> waypoints;
    // The packs between two stations are the same both ways: 1 to 3 takes packs 1 and 2 in order,
    // and 3 to 1 takes the same waypoints reversed.
    for (int pack = std::min(posIndex, currentPathIndex); pack < std::max(posIndex, currentPathIndex);
         ++pack) {
        for (const auto& waypoint : pathPackArray.at(pack)->Children()) waypoints.push_back(waypoint);
    }
    if (posIndex < currentPathIndex) std::ranges::reverse(waypoints);
    currentPathIndex = posIndex;
    movePath->posArray = std::move(waypoints);
    movePath->Move();
}

}  // namespace shop
