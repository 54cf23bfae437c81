#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/draw/bitmap.h"

namespace shop {

Pixel ToPixel(Color color);

/// A handle to something to show: a drawing under assets/art, or pixels in memory. Copies share it.
class Picture {
public:
    Picture() = default;

    /// "goods/苹果" is assets/art/goods/苹果.svg. A missing one logs an error that names the file.
    static Picture Named(std::string_view name);
    static Picture FromBitmap(Bitmap bitmap);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Picture&) const = default;

    /// Empty for pixels in memory.
    const std::string& Name() const;
    /// Its natural size in canvas units, which is also its size in pixels for `GetPixel`.
    Vec2 Size() const;

    /// From the bottom left. Outside the picture all is transparent.
    Color GetPixel(int x, int y) const;
    /// The same in bytes, which spares converting every pixel of a whole picture.
    Pixel PixelAt(int x, int y) const;
    /// Only for pixels in memory; ignored outside the picture. Just what changed is sent to the screen.
    void SetPixel(int x, int y, Color color) const { SetPixel(x, y, ToPixel(color)); }
    void SetPixel(int x, int y, Pixel pixel) const;
    Bitmap ToBitmap() const;
    /// The same without a copy, for as long as the picture lasts. Setting a pixel changes them.
    const Bitmap& Pixels() const;

private:
    friend class TextureCache;
    struct Data;

    std::shared_ptr<Data> data_;
};

}  // namespace shop
