#pragma once

#include "platform/platform.h"

namespace shop {

/// One rolling drum of digits. Its strip ends with its first picture again, which hides the jump back.
class ScoreboardItem : public Extends<ScoreboardItem> {
public:
    Ref<SceneObject> contentRect;  ///< The strip.
    float spentTimeWith1Num = 0.1f;
    int currentValue = 0;       ///< The position on the strip.
    int currentTotalValue = 0;  ///< The steps counted.
    float numHeight = 55;
    bool forwardMovement = true;
    int childCount = 0;
    int endTotalValue = -1;  ///< The count to stop at, or -1.
    int endValue = -1;       ///< The position to stop at, or -1.

    void ToNum(int value);
    /// `toValue` must lie in the drum's direction from `fromValue`, or it rolls on for ever.
    void ToTotalNum(int toValue, int fromValue = 0);
    void LoopRun() { ToNum(-1); }
    void Test() { ToNum(6); }

    CALLABLE_BY_NAME(LoopRun, Test)

private:
    void OnStart() override { childCount = contentRect->ChildCount(); }
    void JumpTo(int position);
    void Step();
    void EndStep();

    Tween step_;
};

/// A number of two rolling digits.
class Scoreboard : public Extends<Scoreboard> {
public:
    Ref<ScoreboardItem> scoreboardItem0;  ///< The ones.
    Ref<ScoreboardItem> scoreboardItem1;  ///< The tens.
    float spentTimeWith1Num = 0.1f;

    void SetSpentTimeWith1Num(float seconds);
    void ToNum(int value);

private:
    void OnStart() override { SetSpentTimeWith1Num(spentTimeWith1Num); }
};

class ScoreboardHistogramGroup;

/// A bar that grows by a segment for every ten points, while its number rolls.
class ScoreboardHistogram : public Extends<ScoreboardHistogram> {
public:
    Ref<Scoreboard> scoreboard;
    float itemHeight = 25;
    Vec3 startPos{0};
    Ref<SceneObject> header;  ///< Rides on top of the bar.
    Refs<SceneObject> items;  ///< The segments.
    Refs<SceneObject> rankingItems;
    float spentTimeWith1Num = 0.1f;
    int showItemIndex = 0;
    int ranking = 0;
    Ref<ScoreboardHistogramGroup> scoreboardParent;

    void ToNum(int value, int newRanking);
    void ShowItem();
    void ShowRanking();
    void End();

    CALLABLE_BY_NAME(ShowItem, ShowRanking, End)

private:
    void OnStart() override { scoreboard->SetSpentTimeWith1Num(spentTimeWith1Num); }
};

/// Two scores side by side.
class ScoreboardHistogramGroup : public Extends<ScoreboardHistogramGroup> {
public:
    Ref<ScoreboardHistogram> scoreboardHistogram1;
    Ref<ScoreboardHistogram> scoreboardHistogram2;
    int endCount = 0;  ///< The bars that have stopped growing.

    /// A draw goes to the second.
    void ToNum(int value1, int value2);
    void ChildEnd() { ++endCount; }
    void End() {}
    void FunTest() { ToNum(56, 80); }

    CALLABLE_BY_NAME(ChildEnd, End, FunTest)

private:
    void OnStart() override;
};

}  // namespace shop
