#pragma once

#include "platform/scene/scene_object.h"

namespace shop {

/// Switches on or off every object of the list that is there.
inline void SetAllActive(const Refs<SceneObject>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace shop
