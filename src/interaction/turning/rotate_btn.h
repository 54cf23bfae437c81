#pragma once

#include "foundation/helpers/coordinate_conversion.h"
#include "platform/platform.h"

namespace shop {

/// A knob that the child drags around a centre.
class RotateBtn : public Extends<RotateBtn>, public PressHandler {
public:
    Ref<SceneObject> Center;
    bool startMove = false;
    float distance = 0;  ///< The radius, in world units.
    float angle = 0;     ///< Anticlockwise from straight below, in [-180, 180).
    FloatEvent onValueChanged;

    void ResetPos();

    void OnPress(const PointerEvent&) override { startMove = true; }
    void OnRelease(const PointerEvent&) override { startMove = false; }

    CALLABLE_BY_NAME(ResetPos)

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { startMove = false; }
};

}  // namespace shop
