#pragma once

#include <functional>
#include <limits>
#include <span>
#include <string>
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

    bool TakesPremultiplied() const;
    std::unique_ptr<Texture> MakeTexture(glm::ivec2 size);
    void Present(const DrawList& list, std::span<const Rect> changed, std::span<const Backdrop> backdrops);
    Bitmap Screenshot();
    Bitmap Capture(const DrawList& list);
    void PrepareCapture(glm::ivec2 size);

private:
    struct Video {
        Video();
        ~Video();
    };

    /// Draws the areas of the list afresh, over whatever the target holds elsewhere: its batches from `first`
    /// to `end`, over the same areas of `under`, or over black without it.
    void Draw(const DrawList& list, std::span<const Rect> areas, std::size_t first = 0,
              std::size_t end = std::numeric_limits<std::size_t>::max(), SDL_Texture* under = nullptr);
    /// Brings the kept pictures of the backdrops up to date. Returns the last, null without one.
    SDL_Texture* DrawBackdrops(const DrawList& list, std::span<const Backdrop> backdrops);
    /// Makes the capture's target the renderer's, at this size.
    void AimAtCapture(glm::ivec2 size);
    /// Reads the renderer's target.
    Bitmap Read(glm::ivec2 size);

    Video video_;
    SdlHandle<SDL_Window, SDL_DestroyWindow> window_;
    SdlHandle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    std::uint64_t textureVersions_ = 0;
    std::vector<SDL_Vertex> vertices_;
    /// The picture of the screen, kept so that a frame draws only what has changed.
    SdlHandle<SDL_Texture, SDL_DestroyTexture> screen_;
    /// Where the window can show parts of its back buffer, which then keeps what the screen shows, so that a
    /// frame copies only what has changed into it.
    std::function<void(const SDL_Rect&, int height)> showPart_;
    /// Whether the back buffer has the size of the last picture, which it keeps until the next swap.
    bool fitted_ = false;
    glm::ivec2 screenSize_{};
    struct Kept {
        SdlHandle<SDL_Texture, SDL_DestroyTexture> texture;
        glm::ivec2 size{};
    };
    std::vector<Kept> backdrops_;
    SdlHandle<SDL_Texture, SDL_DestroyTexture> captureTarget_;
    glm::ivec2 captureSize_{};
};

}  // namespace shop::desktop
