#pragma once

#include <vector>

#include "platform/core/math.h"

namespace shop {

class Collider;

/// Everything within `radius` of the convex hull of some world points: a point, a line, a circle or a
/// polygon.
struct Shape {
    std::vector<Vec2> points;
    float radius = 0;

    static Shape Of(const Collider& collider);

    /// Holds every point that it touches.
    Rect Bounds() const;

    bool Touches(const Shape& other) const;
    /// 0 when they overlap.
    float DistanceTo(const Shape& other) const;
    /// The share of the way along a line that touches this shape at which it first does.
    float EntryAlong(Vec2 from, Vec2 to) const;

    bool operator==(const Shape&) const = default;
};

}  // namespace shop
