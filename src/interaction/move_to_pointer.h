#pragma once

#include "platform/platform.h"

namespace shop {

/// Puts an object under the pointer, flat on its parent.
inline void MoveToPointer(Ref<SceneObject> object) {
    object->SetPosition(Screen::ToWorld(Input::PointerPosition()));
    object->SetLocalPosition({Vec2{object->LocalPosition()}, 0});
}

}  // namespace shop
