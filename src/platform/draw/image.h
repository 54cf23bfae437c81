#pragma once

#include "platform/draw/graphic.h"
#include "platform/draw/picture.h"

namespace shop {

/// Where a partly filled image begins.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

/// Shows a picture over its object's rectangle; without one, a block of its colour.
class Image : public Extends<Image, Graphic> {
public:
    Picture picture;
    /// Fits the picture inside the rectangle without stretching it.
    bool keepAspect = false;
    /// Above 0 along an axis, the picture is nine-sliced: so many units at each end are not stretched.
    Vec2 sliceBorder{0};
    /// Repeats the picture at its natural size to cover the rectangle.
    bool tiled = false;
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::Left;
    /// Touches pass through where the picture's alpha is below this.
    float touchAlphaThreshold = 0;
    /// How far the touch area reaches beyond the rectangle on each side, for small fingers.
    Vec2 touchMargin{0};

    void SetNativeSize();

    bool IsHit(Vec2 point) const override;
    void Draw(Painter& painter) const override;

private:
    /// The part of the object's rectangle that the picture covers.
    Rect ShownRect() const;
};

/// While enabled, draws a rim of one colour around the shape of its object's image.
class Outline : public Extends<Outline> {
public:
    Color color = kWhite;
    float width = 5;
};

}  // namespace shop
