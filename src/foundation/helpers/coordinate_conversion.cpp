/*
 * Puts screen points on a canvas's plane, taking x and y from the screen and z from the canvas,
 * and rounds fractional picture positions to whole pixels.
 */
#include "foundation/helpers/coordinate_conversion.h"

#include <cmath>

namespace shop {
namespace {

Vec3 OnPlaneOf(Ref<Canvas> canvas, Vec2 pixel) {
    return {Vec2(Screen::ToWorld(pixel)), canvas->Object()->Position().z};
}

}  // namespace

Vec2 CoordinateConversion::Screen2UI(Vec2 screenPosition, Ref<Canvas> canvas) {
    const Vec3 scale = canvas->Object()->WorldScale();
    // A zero scale on x or y cannot be undone, so this returns before the conversion to local
    // units.
    if (scale.x == 0 || scale.y == 0) return Vec2{0};
    return Vec2(canvas->Object()->WorldToLocal(OnPlaneOf(canvas, screenPosition)));
}

Vec3 CoordinateConversion::GetLeftBottom(Ref<Canvas> canvas) {
    return OnPlaneOf(canvas, Vec2{0});
}

Vec3 CoordinateConversion::GetRightTop(Ref<Canvas> canvas) {
    return OnPlaneOf(canvas, Vec2(Screen::Size()));
}

Vec3 CoordinateConversion::GetLeftBottom(Ref<SceneObject> object) {
    return GetLeftBottom(object->GetInParents<Canvas>());
}

Vec3 CoordinateConversion::GetRightTop(Ref<SceneObject> object) {
    return GetRightTop(object->GetInParents<Canvas>());
}

Point::Point(float column, float row)
    : x(static_cast<int>(std::lrint(column))), y(static_cast<int>(std::lrint(row))) {}

}  // namespace shop
