#pragma once

#include "platform/draw/renderers.h"
#include "platform/platform.h"

namespace shop {

/// Leaves fading copies of its picture behind as it moves.
class MySpriteTail : public Extends<MySpriteTail> {
public:
    float interval = 0.05f;
    float duration = 0.5f;
    Ref<SceneObject> tailParent;          ///< By default its object's grandparent.
    Refs<SceneObject> tailItemList;       ///< Faded, and free to be used again.
    Refs<SceneObject> tailItemUsingList;  ///< Fading.
    bool isPlaying = true;
    Vec3 lastPos{0};

    void Play() { isPlaying = true; }
    void Stop();
    void CreateTail();

    CALLABLE_BY_NAME(Stop, CreateTail)

private:
    void OnFrame() override;
    Ref<SceneObject> TakeImage();
};

/// A line that stays stretched between two objects.
class MyLine : public Extends<MyLine> {
public:
    Ref<Line> line;
    Ref<SceneObject> tran1;
    Ref<SceneObject> tran2;

    void Stop() { Object()->SetActive(false); }

    CALLABLE_BY_NAME(Stop)

private:
    void OnFrame() override;
};

/// Keeps its object over a target, at its own depth.
class SWSimpleCameraFollow : public Extends<SWSimpleCameraFollow> {
public:
    Ref<SceneObject> target;
    Vec3 startPos{0};
    bool animMove = true;  ///< Glides after the target, where it would otherwise stick to it.
    Tween tweener;
    bool isPlaying = true;

    /// Jumps to the new target.
    void ChangeTarget(Ref<SceneObject> targetNew);

    CALLABLE_BY_NAME(ChangeTarget)

private:
    void OnCreate() override { startPos = Object()->Position(); }
    /// Late, so that each move gets its one step before the next replaces it.
    void OnLateFrame() override;
    Vec3 Goal() const { return {Vec2{target->Position()}, startPos.z}; }
};

}  // namespace shop
