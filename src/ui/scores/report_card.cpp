/*
 * Counts a score up while the player's row trades places with the rows above. Climb sets all its
 * timers in advance, so that each swap falls at the end of a count and starts the next one.
 * OnFrame does the counting from the clock, and Celebrate closes the climb and raises finEvent.
 */
#include "ui/scores/report_card.h"

#include <algorithm>
#include <array>
#include <cmath>
#include "foundation/limit_exec.h"
#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"

namespace shop {
namespace {

/// The score that takes the player past each row in turn.
constexpr std::array kClimbScores{1100, 1250, 1500, 1650, 1850};
constexpr float kCountTime = 1.5f;
// Must stay below kCountTime: ChangePos reads the rows' current positions, so one swap has to
// settle before the next begins.
constexpr float kSwapTime = 1;
constexpr float kCelebrationDelay = 0.5f;
constexpr float kCelebrationTime = 2;
constexpr float kCountInterval = 0.01f;
constexpr float kSoundInterval = 0.1f;

}  // namespace

void ChengJiDanCtrl::OnStart() {
    ShowScore(score);
    // Equal values keep OnFrame idle until a score change is asked for.
    scoreNew = score;
    for (const auto& particles : liZiArray) particles->Object()->SetActive(false);
}

void ChengJiDanCtrl::ScoreChange(int value, float changeTime) {
    // Starting from the score on display lets a change during a running count go on without a
    // jump.
    scoreStart = score;
    scoreNew = value;
    scoreChangeStartTime = Time::Now();
    scoreChangeSpendTime = changeTime;
    if (changeTime <= 0) ShowScore(value);
}

void ChengJiDanCtrl::OnFrame() {
    if (score == scoreNew || !LimitExec::Instance()->IsUsable("NumChange", kCountInterval, this)) return;
    const double elapsed = Time::Now() - scoreChangeStartTime;
    // The cap makes a late frame land exactly on scoreNew, and a spent time of 0 is never divided
    // by. From 1000 to 1100 in 1.5 seconds, 0.75 seconds give 1050.
    const double share = elapsed < scoreChangeSpendTime ? elapsed / scoreChangeSpendTime : 1;
    ShowScore(static_cast<int>(std::lrint(scoreStart + share * (scoreNew - scoreStart))));
    if (LimitExec::Instance()->IsUsable("NumChangeSound", kSoundInterval, this))
        MyPlaySound::Play("dianji", 0);
}

void ChengJiDanCtrl::ShowScore(int value) {
    score = value;
    scoreTxt->text = std::to_string(score);
}

void ChengJiDanCtrl::ChangePos(int i, int j) {
    // The ranks trade texts so that each row shows its new place. The lists keep their order, so
    // index kPlayerRow remains the player throughout.
    std::swap(Rankings.at(i)->text, Rankings.at(j)->text);
    Tweens::Move(items.at(i), items.at(j)->Position(), kSwapTime);
    Tweens::Move(items.at(j), items.at(i)->Position(), kSwapTime);
}

void ChengJiDanCtrl::Climb(int topRow) {
    ScoreChange(kClimbScores.front(), kCountTime);
    float time = 0;
    // Climbing to row 0 swaps at 1.5, 3, 4.5, 6 and 7.5 seconds and celebrates at 8, halfway
    // through the last swap. Row 4 starts the count to entry 1, row 1 the one to entry 4; the top
    // row starts none.
    for (int row = kPlayerRow - 1; row >= topRow; --row) {
        time += kCountTime;
        MyPennock::Run(time, {this, [this, row, topRow] {
                                  ChangePos(kPlayerRow, row);
                                  if (row > topRow)
                                      ScoreChange(kClimbScores.at(kPlayerRow - row), kCountTime);
                              }});
    }
    MyPennock::Run(time + kCelebrationDelay, {this, &ChengJiDanCtrl::Celebrate});
}

void ChengJiDanCtrl::Celebrate() {
    for (const auto& particles : liZiArray) {
        // OnStart switched these objects off, so they are switched on before playing.
        particles->Object()->SetActive(true);
        particles->Play();
    }
    MyPlaySound::SmallSuccess();
    MyPennock::Run(kCelebrationTime, {this, [this] {
                                          for (const auto& particles : liZiArray) particles->Stop();
                                          Finish();
                                      }});
}

void ChengJiDanCtrl::Test() {
    ScoreChange(1300, 2);
    MyPennock::Run(2, {this, [this] { ChangePos(kPlayerRow, kPlayerRow - 1); }});
}

}  // namespace shop
