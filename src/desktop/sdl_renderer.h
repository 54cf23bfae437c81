#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/sdl_handles.h"
#include "platform/draw/draw_list.h"
#include "platform/draw/graphics_device.h"

namespace shop::desktop {

/// An SDL window and the renderer that draws lists in it: accelerated if it can be, else in software.
class SdlRenderer {
public:
    /// Throws `std::runtime_error` when SDL can open no window.
    SdlRenderer(glm::ivec2 size, Uint32 windowFlags);

    SDL_Window* Window() const { return window_.get(); }
    glm::ivec2 PixelSize() const;
    /// Whether showing a picture waits for the display's turn.
    bool WaitsForDisplay() const { return !showsOnSurface_; }

    bool TakesPremultiplied() const;
    std::unique_ptr<Texture> MakeTexture(glm::ivec2 size);
    void Present(const DrawList& list, std::span<const Rect> changed, const Backdrop* backdrop);
    Bitmap Screenshot();
    Bitmap Capture(const DrawList& list);
    void PrepareCapture(glm::ivec2 size);

private:
    struct Video {
        Video();
        ~Video();
    };

    /// A target that keeps a picture of the screen, to be copied from pixel for pixel.
    struct Kept {
        SdlHandle<SDL_Texture, SDL_DestroyTexture> texture;
        glm::ivec2 size{};
        unsigned name = 0;  ///< The driver's, for its copies; zero where it makes none.
    };

    /// Draws the areas of the list afresh in the target, over whatever it holds elsewhere: its batches that
    /// are `drawn` (all for none), over the same areas of `under`, or over black without it. The target stays
    /// aimed at.
    void Draw(const Kept& target, const DrawList& list, std::span<const Rect> areas,
              const std::vector<bool>& drawn = {}, const Kept* under = nullptr);
    /// Gives the picture that size, afresh if it had another. Returns whether it did.
    bool Keep(Kept& kept, glm::ivec2 size, std::string_view what);
    /// Copies the areas of the kept screen, the renderer's target, into the window's surface and shows them.
    void ShowOnSurface(std::span<const Rect> changed);
    /// Reads the renderer's target.
    Bitmap Read(glm::ivec2 size);

    using CopyImage = void (*)(unsigned, unsigned, int, int, int, int, unsigned, unsigned, int, int, int, int,
                               int, int, int);

    Video video_;
    SdlHandle<SDL_Window, SDL_DestroyWindow> window_;
    SdlHandle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    std::uint64_t textureVersions_ = 0;
    std::vector<SDL_Vertex> vertices_;
    /// Copies a part of one texture into the same place of another; null where the driver cannot.
    CopyImage copy_ = nullptr;
    /// The picture of the screen, kept so that a frame draws only what has changed.
    Kept screen_;
    /// Whether the window shows what is copied into its own surface, which then keeps what the screen shows,
    /// so that a frame copies only what has changed into it.
    bool showsOnSurface_ = false;
    /// The driver's, to read the kept screen into the surface.
    void (*readPixels_)(int, int, int, int, unsigned, unsigned, void*) = nullptr;
    void (*setPacking_)(unsigned, int) = nullptr;
    /// Whether the surface has missed a picture, so that the next is shown whole.
    bool surfaceStale_ = false;
    Kept backdrop_;
    Kept capture_;
};

}  // namespace shop::desktop
