#pragma once

#include "platform/core/math.h"
#include "platform/draw/bitmap.h"

namespace shop {

/// Cuts the clear margins off a bitmap, all but the one pixel that smooths its edge. Returns the part that is
/// left, in shares of the whole from its bottom left.
Rect Trim(Bitmap& bitmap);

}  // namespace shop
