#pragma once

#include <optional>

#include "platform/draw/picture.h"

namespace shop {

/// What the copies of a picture share.
struct Picture::Data {
    std::string name;
    Vec2 size{0};
    Bitmap bitmap;                     ///< For a drawing, empty until one of its pixels is asked for.
    std::optional<PixelArea> changed;  ///< Since the pixels were last sent to the screen.

    const Bitmap& Pixels();
};

}  // namespace shop
