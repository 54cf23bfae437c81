/*
 * Copies SDL surfaces into bitmaps, and wraps bitmaps as surfaces without copying.
 */
#include "desktop/sdl_handles.h"

#include <cstddef>

namespace shop::desktop {

Bitmap ToBitmap(SurfaceHandle surface) {
    // A failed conversion leaves no surface, and so gives an empty bitmap.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface || surface->w <= 0) return {};
    Bitmap bitmap;
    bitmap.width = surface->w;
    bitmap.height = surface->h;
    bitmap.pixels.reserve(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    const auto* rows = static_cast<const std::byte*>(surface->pixels);
    // Rows may be padded, so each starts one pitch after the last, not one width of pixels.
    for (int row = 0; row < bitmap.height; ++row, rows += surface->pitch) {
        const auto* first = reinterpret_cast<const Pixel*>(rows);
        bitmap.pixels.insert(bitmap.pixels.end(), first, first + bitmap.width);
    }
    return bitmap;
}

// The surface borrows the pixels, so the bitmap must outlive it and not be resized meanwhile.
SurfaceHandle ViewOf(const Bitmap& bitmap) {
    return SurfaceHandle(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
        bitmap.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
}

}  // namespace shop::desktop
