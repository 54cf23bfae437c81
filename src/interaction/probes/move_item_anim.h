#pragma once

#include "interaction/direction.h"
#include "platform/platform.h"

namespace shop {

/// A thing that faces the way it is moved, with a picture for each direction.
class MoveItemAnim : public Extends<MoveItemAnim> {
public:
    Ref<SceneObject> up;
    Ref<SceneObject> down;
    Ref<SceneObject> left;
    Ref<SceneObject> right;
    Direction lastDirection = Direction::Null;
    Vec3 lastPos{0};

    void MoveRight() { Face(Direction::Right, right); }
    void MoveLeft() { Face(Direction::Left, left); }
    void MoveUp() { Face(Direction::Up, up); }
    void MoveDown() { Face(Direction::Down, down); }
    void AllHide();
    void Play() {}

private:
    void OnStart() override { lastPos = Object()->Position(); }
    void OnFrame() override;
    void Face(Direction direction, Ref<SceneObject> picture);
};

}  // namespace shop
