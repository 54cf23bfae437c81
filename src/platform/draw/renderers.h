#pragma once

#include <vector>

#include "platform/draw/graphic.h"
#include "platform/draw/picture.h"

namespace shop {

/// A picture at its natural size in the object's own units, centred on its object.
class Sprite : public Extends<Sprite, Renderer> {
public:
    Picture picture;

    void Draw(Painter& painter) const override;
};

/// A line through points in the world, with round joints and ends.
class Line : public Extends<Line, Renderer> {
public:
    std::vector<Vec3> points;
    float width = 0.1f;  ///< World units.

    void Draw(Painter& painter) const override;
};

}  // namespace shop
