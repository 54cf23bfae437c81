#pragma once

#include <SDL.h>

#include <memory>

#include "platform/draw/bitmap.h"

namespace shop::desktop {

/// A pointer that hands its target back to SDL through `kFree`.
template <class T, auto kFree>
struct SdlDeleter {
    void operator()(T* target) const { kFree(target); }
};
template <class T, auto kFree>
using SdlHandle = std::unique_ptr<T, SdlDeleter<T, kFree>>;

using SurfaceHandle = SdlHandle<SDL_Surface, SDL_FreeSurface>;

/// Empty when there is no surface.
Bitmap ToBitmap(SurfaceHandle surface);
/// A surface for reading the bitmap's own pixels.
SurfaceHandle ViewOf(const Bitmap& bitmap);

}  // namespace shop::desktop
