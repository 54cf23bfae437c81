#pragma once

#include "platform/draw/bitmap.h"

namespace shop {

/// A white band `width` pixels wide around the solid parts of `shape`, on a bitmap that is `margin` pixels
/// larger on each side. It is hollow, so that it does not show through a picture that fades.
Bitmap MakeRim(const Bitmap& shape, float width, int margin);

}  // namespace shop
