/*
 * Rolls the digit drums of a scoreboard and grows the histogram bars that go with it. A drum moves
 * one digit per tween, and EndStep either lets it rest or asks for the next step. The bars derive
 * their segments and end time from the value and the time per digit, then report to their group.
 */
#include "ui/scores/scoreboard.h"

namespace shop {
namespace {

constexpr int kTen = 10;

}  // namespace

void ScoreboardItem::ToNum(int value) {
    endValue = value;
    Step();
}

void ScoreboardItem::ToTotalNum(int toValue, int fromValue) {
    endTotalValue = toValue;
    currentTotalValue = fromValue;
    // Or a drum with nothing to count would keep the digit of the last score.
    step_.Stop();
    JumpTo(fromValue);
    // Step moves before EndStep compares, so a drum that ends where it starts would count past its
    // goal.
    if (toValue != fromValue) Step();
}

void ScoreboardItem::JumpTo(int position) {
    currentValue = position;
    Vec3 place = contentRect->LocalPosition();
    place.y = numHeight * static_cast<float>(position);
    contentRect->SetLocalPosition(place);
}

void ScoreboardItem::Step() {
    // Two runs at once would count each other's steps.
    step_.Stop();
    const int last = childCount - 1;
    // The jump goes unseen only if the first and last child look alike. With 11 children, a
    // forward drum at position 10 jumps to 0 and rolls on to 1. The total count is not touched by
    // the jump.
    if (currentValue == (forwardMovement ? last : 0)) JumpTo(forwardMovement ? 0 : last);
    const int direction = forwardMovement ? 1 : -1;
    currentValue += direction;
    currentTotalValue += direction;
    step_ = Tweens::LocalMoveY(contentRect, numHeight * static_cast<float>(currentValue), spentTimeWith1Num)
                .SetEasing(Easing::Linear)
                .OnComplete({this, &ScoreboardItem::EndStep});
}

void ScoreboardItem::EndStep() {
    // A negative goal means none, and whichever goal is met first ends the run.
    const bool atPosition = endValue >= 0 && currentValue == endValue;
    const bool atCount = endTotalValue >= 0 && currentTotalValue == endTotalValue;
    if (!atPosition && !atCount) Step();
}

void Scoreboard::SetSpentTimeWith1Num(float seconds) {
    spentTimeWith1Num = seconds;
    scoreboardItem0->spentTimeWith1Num = seconds;
    // The tens drum needs one digit for every ten of the other. At 0.1 seconds per digit, 42 takes
    // 4.2 seconds on the units and 4 on the tens.
    scoreboardItem1->spentTimeWith1Num = kTen * seconds;
}

void Scoreboard::ToNum(int value) {
    scoreboardItem0->ToTotalNum(value);
    scoreboardItem1->ToTotalNum(value / kTen);
}

void ScoreboardHistogram::ToNum(int value, int newRanking) {
    scoreboard->ToNum(value);
    const int segments = value / kTen;
    const float time = spentTimeWith1Num * static_cast<float>(value);
    const Vec2 top{startPos.x, startPos.y + itemHeight * static_cast<float>(segments)};
    Tweens::AnchoredMove(header, top, time).SetEasing(Easing::Linear);
    // For 37 there are three segments, appearing after 0, 10 and 20 digit times, while the header
    // rises three item heights over 37.
    for (int segment = 0; segment < segments; ++segment) {
        CallLater(spentTimeWith1Num * static_cast<float>(kTen * segment), &ScoreboardHistogram::ShowItem);
    }
    ranking = newRanking;
    CallLater(time, &ScoreboardHistogram::ShowRanking);
}

void ScoreboardHistogram::ShowItem() {
    // Segments beyond the prepared items are passed over.
    if (showItemIndex < std::ssize(items)) items.at(showItemIndex++)->SetActive(true);
}

void ScoreboardHistogram::ShowRanking() {
    if (ranking - 1 < std::ssize(rankingItems)) End();
}

void ScoreboardHistogram::End() {
    if (scoreboardParent) scoreboardParent->ChildEnd();
}

void ScoreboardHistogramGroup::OnStart() {
    // Without this link End has no one to report to.
    scoreboardHistogram1->scoreboardParent = this;
    scoreboardHistogram2->scoreboardParent = this;
}

void ScoreboardHistogramGroup::ToNum(int value1, int value2) {
    endCount = 0;
    // On equal values the second bar takes first place.
    const bool firstWins = value2 < value1;
    scoreboardHistogram1->ToNum(value1, firstWins ? 1 : 2);
    scoreboardHistogram2->ToNum(value2, firstWins ? 2 : 1);
}

}  // namespace shop
