#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace shop {

/// The screen, in pixels from the bottom left. The world's origin is at its middle.
namespace Screen {

/// The canvas has at least this size, and grows along one axis to fill the screen.
inline constexpr Vec2 kReferenceSize{1280, 720};
inline constexpr float kWorldPerCanvasUnit = 0.01f;

glm::ivec2 Size();
Vec2 CanvasSize();
float PixelsPerCanvasUnit();
/// The world point under a pixel, at z = 0.
Vec3 ToWorld(Vec2 pixel);
Vec2 FromWorld(Vec3 point);
/// Also fits the root canvases.
void Resize(glm::ivec2 pixels);

}  // namespace Screen

/// On a root object, it fits the object to the screen, in canvas units. Further down, it can lift its subtree
/// out of the hierarchy's order, and out of any clipping, for drawing and touches alike.
class Canvas : public Extends<Canvas> {
public:
    bool overrideSorting = false;
    int sortingOrder = 0;  ///< Higher is in front; among equals the hierarchy decides.

    /// The order at which it is really drawn: its own, or that of the canvas that it goes along with.
    int EffectiveOrder() const;
    Ref<Canvas> RootCanvas();
    /// Gives a root canvas the screen's size and scale.
    void Fit();

private:
    void OnCreate() override { Fit(); }
};

/// Fades a subtree, or lets touches through it. Groups multiply down the tree.
class AlphaGroup : public Extends<AlphaGroup> {
public:
    float alpha = 1;
    bool blocksTouches = true;
    /// When false, buttons and sliders below still catch touches, but do nothing.
    bool interactable = true;
};

/// Hides what lies below its object outside the object's upright rectangle, from sight and from touches.
class Clip : public Extends<Clip> {};

}  // namespace shop
