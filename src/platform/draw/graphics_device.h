#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/draw/bitmap.h"

namespace shop {

/// The device that turns drawings and text into pixels, and draw lists into a picture on screen.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    /// The natural size of assets/art/<name>.svg, or nothing when there is no such drawing.
    virtual std::optional<Vec2> DrawingSize(std::string_view name) = 0;
    virtual Bitmap Rasterise(std::string_view name, glm::ivec2 pixels) = 0;

    /// The bytes of a PNG file.
    virtual std::string EncodePng(const Bitmap& bitmap) = 0;
    /// Nothing for bytes that are no PNG or JPEG file, or one with a side longer than `longestSide`.
    virtual std::optional<Bitmap> Decode(std::string_view bytes, int longestSide) = 0;
};

}  // namespace shop
