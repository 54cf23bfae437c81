#pragma once

#include <optional>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace shop {

class Painter;

/// A component that draws something, over its object's parent and earlier siblings.
class Graphic : public Extends<Graphic> {
public:
    Color color = kWhite;
    /// Whether a touch on it stops here. Transparency makes no difference.
    bool catchesTouches = true;

    /// Whether a touch at `point`, in the object's own units, is on it.
    virtual bool IsHit(Vec2 point) const;
    virtual void Draw(Painter& painter) const = 0;
};

/// A graphic that ignores its rectangle, is never touched, and may be sorted apart from its canvas.
class Renderer : public Extends<Renderer, Graphic> {
public:
    std::optional<int> sortingOrder;

    bool IsHit(Vec2) const override { return false; }
};

}  // namespace shop
