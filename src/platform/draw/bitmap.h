#pragma once

#include <cstdint>
#include <vector>

namespace shop {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Its colour multiplied by its alpha. Smoothing such colours does not let the black of clear pixels darken
/// an edge. It has no branches, so that a loop over a bitmap runs in vector instructions.
inline Pixel Premultiplied(Pixel pixel) {
    const auto scaled = [alpha = pixel.a](std::uint8_t channel) {
        return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
    };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

/// A block of pixels within a bitmap.
struct PixelArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Pixels in memory, in rows from the top, as image files have them.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel fill = {})
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    Pixel& At(int x, int row) { return pixels[static_cast<std::size_t>(row) * width + x]; }
    const Pixel& At(int x, int row) const { return pixels[static_cast<std::size_t>(row) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace shop
