#pragma once

#include "platform/input/pointer.h"

namespace shop {

/// Delivers the events of one touch, from landing to lifting.
class Gesture {
public:
    void Begin(Vec2 pixel);
    /// Once in every later frame, moved or not, since things also move under a resting finger.
    void Continue(Vec2 pixel);
    void End(bool mayClick);

private:
    void HoverOver(Ref<SceneObject> object);
    void Drag();

    PointerEvent event_;
    Refs<SceneObject> hovered_;  ///< The touched object, then its ancestors.
    Ref<SceneObject> pressed_;
    Ref<SceneObject> dragged_;
    bool dragging_ = false;
};

}  // namespace shop
