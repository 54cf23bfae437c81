/*
 * Sizes an object to its picture, and finds where that picture lies for both drawing and touches,
 * so that the two agree.
 */
#include "platform/draw/image.h"

#include <algorithm>

#include "platform/scene/scene_object.h"

namespace shop {

void Image::SetNativeSize() {
    if (!picture) return;
    RectLayout& rect = Object()->rect;
    rect.anchorMax = rect.anchorMin;
    rect.sizeOffset = picture.Size();
}

Rect Image::ShownRect() const {
    Rect whole = Object()->LocalRect();
    if (!keepAspect || !picture) return whole;
    // A 100 by 50 picture in a 200 by 200 rectangle has ratios 2 and 4, and the smaller makes it
    // 200 by 100.
    const Vec2 ratio = whole.Size() / picture.Size();
    const Vec2 size = picture.Size() * std::min(ratio.x, ratio.y);
    const Vec2 corner = -Object()->rect.pivot * size;
    return {corner, corner + size};
}

bool Image::IsHit(Vec2 point) const {
    const Rect whole = Object()->LocalRect();
    if (!Rect{whole.min - touchMargin, whole.max + touchMargin}.Contains(point)) return false;
    if (touchAlphaThreshold <= 0 || !picture) return true;
    const Rect shown = ShownRect();
    if (shown.Size().x <= 0 || shown.Size().y <= 0) return false;
    // Rounding down keeps a point just left of the picture at -1, not 0.
    const glm::ivec2 pixel = glm::floor((point - shown.min) / shown.Size() * picture.Size());
    return picture.GetPixel(pixel.x, pixel.y).a >= touchAlphaThreshold;
}

}  // namespace shop
