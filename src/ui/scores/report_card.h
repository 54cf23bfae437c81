#pragma once

#include "platform/platform.h"

namespace shop {

/// The report card: the score counts up while the player's row climbs the ranking table.
class ChengJiDanCtrl : public Extends<ChengJiDanCtrl> {
public:
    static constexpr int kPlayerRow = 5;

    Refs<SceneObject> items;  ///< The rows, from the top as they stand at first.
    Refs<Text> Rankings;      ///< Each row's rank.
    Ref<Text> scoreTxt;
    int score = 1000;
    int scoreStart = 0;
    int scoreNew = 0;
    double scoreChangeStartTime = 0;
    float scoreChangeSpendTime = 0;
    Refs<ParticleSystem> liZiArray;  ///< The celebration.
    Event<> finEvent;

    /// With no time to take, the score changes at once.
    void ScoreChange(int value, float changeTime);
    void ChangePos(int i, int j);
    /// Climbs to the first place.
    void Play() { Climb(0); }
    /// Climbs to the third.
    void Play2() { Climb(2); }
    void Test();
    void Finish() { finEvent.Raise(); }

    CALLABLE_BY_NAME(Play2, Test, Finish)

private:
    void OnStart() override;
    void OnFrame() override;
    void ShowScore(int value);
    void Climb(int topRow);
    void Celebrate();
};

}  // namespace shop
