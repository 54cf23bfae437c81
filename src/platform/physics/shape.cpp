/*
 * Turns colliders into point sets with a radius, in world units, and measures them with Box2D's
 * distance routines. `Of` builds the shape, `Bounds` gives a box for cheap rejection, and the
 * other methods do the exact tests. They share the tolerance `kTouching`, by which `Bounds` is
 * widened too, so that a box does not rule out a pair that `Touches` would accept.
 */
#include "platform/physics/shape.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <limits>

#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"

namespace shop {
namespace {

constexpr float kTouching = 1e-4f;  ///< World units.

/// A shape as Box2D's distance routines take it. Unlike its polygons, these accept one scaled to nothing.
class Proxy {
public:
    explicit Proxy(const Shape& shape) : radius_(shape.radius) {
        for (const Vec2& point : shape.points) points_.emplace_back(point.x, point.y);
    }

    // Box2D's proxy keeps a pointer to `points_`, not a copy, so this object must outlive its use.
    // The points are already in world units, hence the identity transform.
    void Describe(b2DistanceProxy& proxy, b2Transform& transform) const {
        proxy.Set(points_.data(), static_cast<int32>(points_.size()), radius_);
        transform.SetIdentity();
    }

private:
    std::vector<b2Vec2> points_;
    float radius_;
};

}  // namespace

Shape Shape::Of(const Collider& collider) {
    const Mat4 world = collider.Object()->WorldMatrix();
    Shape shape;
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        const Vec2 half = box->size * 0.5f;
        shape.points = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    } else if (const auto* polygon = dynamic_cast<const PolygonCollider*>(&collider)) {
        shape.points = polygon->points;
    } else if (const auto* circle = dynamic_cast<const CircleCollider*>(&collider)) {
        shape.points = {Vec2{0}};
        // A circle stays round under uneven scaling and takes the larger scale: radius 50 scaled
        // by 2 and 1 becomes 100.
        shape.radius = circle->radius * std::max(glm::length(Vec2{world[0]}), glm::length(Vec2{world[1]}));
    }
    for (Vec2& point : shape.points) point = world * Vec4{point + collider.offset, 0, 1};
    return shape;
}

Rect Shape::Bounds() const {
    constexpr float kFar = std::numeric_limits<float>::infinity();
    // Inside out, so that the first point sets both corners; with no points it stays so and
    // overlaps nothing.
    const Rect nothing{Vec2{kFar}, Vec2{-kFar}};
    Rect bounds = nothing;
    for (const Vec2& point : points) {
        bounds.min = glm::min(bounds.min, point);
        bounds.max = glm::max(bounds.max, point);
    }
    const Vec2 reach{radius + kTouching};
    bounds = {bounds.min - reach, bounds.max + reach};
    // Such a shape touches nothing.
    return glm::any(glm::isnan(bounds.min)) || glm::any(glm::isnan(bounds.max)) ? nothing : bounds;
}

bool Shape::Touches(const Shape& other) const {
    return !points.empty() && !other.points.empty() && DistanceTo(other) < kTouching;
}

float Shape::DistanceTo(const Shape& other) const {
    const Proxy a(*this);
    const Proxy b(other);
    b2DistanceInput input;
    a.Describe(input.proxyA, input.transformA);
    b.Describe(input.proxyB, input.transformB);
    input.useRadii = true;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    // Snapped to 0 so that touching shapes tie in a query's ranking, and hierarchy order decides
    // between them.
    return output.distance < kTouching ? 0 : output.distance;
}

// The result is a fraction of the way from `from` to `to`. When the cast finds nothing, the gap at
// the start is used instead: 2 units on a line of 10 gives 0.2.
float Shape::EntryAlong(Vec2 from, Vec2 to) const {
    const Shape start{{from}};
    if (Touches(start)) return 0;
    const Proxy a(*this);
    const Proxy b(start);
    b2ShapeCastInput input;
    a.Describe(input.proxyA, input.transformA);
    b.Describe(input.proxyB, input.transformB);
    input.translationB = {to.x - from.x, to.y - from.y};
    b2ShapeCastOutput output;
    // The cast gives no answer for a graze, nor from just outside.
    return b2ShapeCast(&output, &input) ? output.lambda : DistanceTo(start) / glm::distance(from, to);
}

}  // namespace shop
