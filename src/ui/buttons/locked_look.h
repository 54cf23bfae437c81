#pragma once

#include "platform/platform.h"

namespace shop {

/// Beside a button: shows at a glance whether it can be pressed.
class LockedLook : public Extends<LockedLook> {
public:
    Refs<SceneObject> whenUsable;
    Refs<SceneObject> whenLocked;

private:
    void OnLateFrame() override;
};

}  // namespace shop
