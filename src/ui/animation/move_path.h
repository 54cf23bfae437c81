#pragma once

#include <vector>

#include "foundation/my_message.h"
#include "platform/platform.h"

namespace shop {

/// Takes a fly, a ghost or a knife along a path of waypoints.
class UIMovePath : public Extends<UIMovePath> {
public:
    bool autoStart = false;
    float autoStartDelayTime = 0;
    Ref<SceneObject> moveTran;  ///< What moves; by default this object.
    Refs<SceneObject> posArray;
    std::vector<float> timeArray;   ///< The length of the leg that ends at each waypoint.
    bool changeTranParent = false;  ///< It becomes a child of each waypoint that it heads for.
    bool UniformSpeed = true;       ///< Shares the total of `timeArray` out among the legs by distance.
    bool isMoveToStartPos = false;  ///< Travels to the first waypoint, where it would otherwise be put.
    bool isEndWithStartPos = false;
    int loopRound = 0;  ///< Extra passes; below 0, for ever.
    MyMessage finMsg;
    Event<> finEvent;
    bool changeLocalAngleWithParent = false;
    bool changeLookAt = false;  ///< Turns round to face the way it goes.
    bool isLookAtRight = true;
    bool isEndWithDefaultLookAt = true;

    /// Starts from the first waypoint. A leg that is under way still runs to its end.
    void Move();
    void Move(int rounds);
    void LoopMoveTest() { Move(-1); }
    /// Halts at the end of the running leg, and signals nothing.
    void Stop() { playing_ = false; }

    float TotalTime() const;
    Vec3 GetFirstPos() const;

    CALLABLE_BY_NAME(Move, LoopMoveTest, Stop)

private:
    void OnCreate() override;
    void OnStart() override;

    void ShareOutTime(Vec3 from);
    void NextLeg();
    void Face(bool right);
    void EndPath();

    Vec3 restAngles_{0};
    bool restsFacingRight_ = true;
    bool playing_ = false;
    std::size_t index_ = 0;
    int pass_ = 0;
    Tween turn_;
};

/// Sends the mover beside it round its path again and again.
class UIMovePathAutoLoop : public Extends<UIMovePathAutoLoop> {
public:
    void Restart();

    CALLABLE_BY_NAME(Restart)

private:
    void OnStart() override;
};

/// An avatar that walks from station to station on a level map.
class PathMovementItem : public Extends<PathMovementItem> {
public:
    int currentPathIndex = 0;
    Refs<SceneObject> pathPackArray;  ///< The children of each are the waypoints up to the next station.
    Ref<UIMovePath> movePath;
    int testPosIndex = 0;

    void MoveTo(int posIndex);
    void MoveTest() { MoveTo(testPosIndex); }
    void MoveToImmediate(int /*posIndex*/) {}
    void Play() {}
};

}  // namespace shop
