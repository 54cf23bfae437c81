/*
 * Draws a sprite as one box centred on its origin, and a line as strips of a single disc texture.
 * The sprite works in its own units, the line in world units.
 */
#include "platform/draw/renderers.h"

#include "platform/draw/painter.h"

namespace shop {

void Sprite::Draw(Painter& painter) const {
    const Rect area{picture.Size() * -0.5f, picture.Size() * 0.5f};
    if (!painter.Shows(area)) return;
    if (const Texture* texture = painter.StampOf({.picture = picture}).texture)
        painter.Box(texture, area, color);
}

// A line is cut from a disc: its halves are the ends, and its diameter is drawn out along each stretch.
void Line::Draw(Painter& painter) const {
    if (points.size() < 2 || width <= 0) return;
    painter.UseWorldUnits();
    const Stamp disc = painter.StampAtWorldSize({}, width);
    // Widened by the texture's margin, so that the disc itself spans `width`: with a margin of 2
    // on a disc of 100, a width of 10 gives 5.2.
    const float radius = width * (0.5f + disc.margin.x / disc.size.x);
    for (std::size_t index = 1; index < points.size(); ++index) {
        const Vec2 from = points[index - 1];
        const Vec2 to = points[index];
        // Two equal points have no direction to normalise, so they take the rightward one.
        const Vec2 along = (from == to ? Vec2{1, 0} : glm::normalize(to - from)) * radius;
        const Vec2 across{-along.y, along.x};
        const auto strip = [&](Vec2 start, float startU, Vec2 end, float endU) {
            painter.Quad(disc.texture,
                         {{{start - across, {startU, 0}},
                           {end - across, {endU, 0}},
                           {end + across, {endU, 1}},
                           {start + across, {startU, 1}}}},
                         color);
        };
        // Only the first stretch needs a starting cap. Later ones begin under the end cap of the
        // stretch before, which also rounds the joint.
        if (index == 1) strip(from - along, 0, from, 0.5f);
        strip(from, 0.5f, to, 0.5f);
        strip(to, 0.5f, to + along, 1);
    }
}

}  // namespace shop
