/*
 * Finds the box of pixels that are not fully clear by scanning each row from both ends, then
 * copies it, with a one-pixel border, into a smaller bitmap.
 */
#include "platform/draw/trim.h"

#include <algorithm>
#include <utility>

namespace shop {

Rect Trim(Bitmap& bitmap) {
    const glm::ivec2 whole{bitmap.width, bitmap.height};
    glm::ivec2 first = whole;
    glm::ivec2 end{0};
    for (int row = 0; row < whole.y; ++row) {
        const Pixel* pixels = &bitmap.At(0, row);
        int left = 0;
        int right = whole.x;
        while (left < right && pixels[left].a == 0) ++left;
        while (left < right && pixels[right - 1].a == 0) --right;
        if (left == right) continue;
        // `end` is exclusive: pixels 10 to 19 give a box from 9 to 21.
        first = glm::min(first, {left - 1, row - 1});
        end = glm::max(end, {right + 1, row + 2});
    }
    first = glm::max(first, 0);
    end = glm::min(end, whole);
    // `end` stays 0 when every pixel is clear.
    if (end.x == 0 || end - first == whole) return {Vec2{0}, Vec2{1}};

    Bitmap part(end.x - first.x, end.y - first.y);
    for (int row = 0; row < part.height; ++row) {
        std::copy_n(&bitmap.At(first.x, first.y + row), part.width, &part.At(0, row));
    }
    bitmap = std::move(part);
    // Rows count from the top, shares from the bottom, hence the flip.
    return {Vec2{first.x, whole.y - end.y} / Vec2{whole}, Vec2{end.x, whole.y - first.y} / Vec2{whole}};
}

}  // namespace shop
