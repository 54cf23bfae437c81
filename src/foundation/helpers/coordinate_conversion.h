#pragma once

#include "platform/core/event.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"

namespace shop {

/// Converts between screen pixels, canvas units and the world.
class CoordinateConversion {
public:
    /// World units to a canvas unit.
    static constexpr float UIDistance2World = Screen::kWorldPerCanvasUnit;

    /// In the canvas's own units; (0, 0) when it is scaled to nothing.
    static Vec2 Screen2UI(Vec2 screenPosition, Ref<Canvas> canvas);
    static Vec3 Screen2World(Vec2 screenPosition) { return Screen::ToWorld(screenPosition); }

    /// The screen's corners in the world, on the plane of a canvas, or of the nearest at or above an object.
    static Vec3 GetLeftBottom(Ref<Canvas> canvas);
    static Vec3 GetRightTop(Ref<Canvas> canvas);
    static Vec3 GetLeftBottom(Ref<SceneObject> object);
    static Vec3 GetRightTop(Ref<SceneObject> object);
};

/// Adds or drops a vector's z.
class MethodExtensionForVector {
public:
    static Vec3 ToV3(Vec2 vector) { return {vector, 0}; }
    static Vec2 ToV2(Vec3 vector) { return {vector.x, vector.y}; }
};

/// A pixel's place in a picture.
struct Point {
    int x = 0;
    int y = 0;

    Point() = default;
    Point(int column, int row) : x(column), y(row) {}
    /// To the nearest; a half goes to the even neighbour.
    Point(float column, float row);

    Point Copy() const { return *this; }
    static bool Equals(Point a, Point b) { return a == b; }
    bool operator==(const Point&) const = default;
};

using FloatChangeEvent = Event<float>;
/// Carries a single value, as a control reports its progress.
using FloatEvent = Event<float>;

}  // namespace shop

template <>
struct std::hash<shop::Point> {
    std::size_t operator()(shop::Point point) const noexcept {
        return static_cast<std::size_t>(point.y + std::int64_t{10000} * point.x);
    }
};
