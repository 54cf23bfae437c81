/*
 * Gives graphics a default touch test, the object's whole local rectangle.
 */
#include "platform/draw/graphic.h"

#include "platform/scene/scene_object.h"

namespace shop {

bool Graphic::IsHit(Vec2 point) const {
    return Object()->LocalRect().Contains(point);
}

}  // namespace shop
