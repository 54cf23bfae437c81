#pragma once

#include "platform/platform.h"

namespace shop {

/// Zooms in on a part of the scene, and out again.
class ScaleController : public Extends<ScaleController> {
public:
    Vec3 normalScale{1};
    Vec3 zoomScale{1};
    Vec3 normalPos{0};
    Vec3 zoomPos{0};
    Ref<SceneObject> targetRect;  ///< Its own object when not set.
    float durationTime = 1;

    CALLABLE_BY_NAME(ToZoom, ToNormal, ToZoomImmediate, ToNormalImmediate)

    void ToZoom() { GlideTo(zoomScale, zoomPos); }
    void ToNormal() { GlideTo(normalScale, normalPos); }
    void ToZoomImmediate() { JumpTo(zoomScale, zoomPos); }
    void ToNormalImmediate() { JumpTo(normalScale, normalPos); }

private:
    void OnStart() override { targetRect = Target(); }

    /// Also right for a call that comes before the start.
    Ref<SceneObject> Target() const { return targetRect ? targetRect : Object(); }
    void GlideTo(Vec3 scale, Vec2 position);
    void JumpTo(Vec3 scale, Vec2 position);
};

}  // namespace shop
