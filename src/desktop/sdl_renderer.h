#pragma once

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
    void Present(const DrawList& list);
    Bitmap Capture(const DrawList& list);
    void PrepareCapture(glm::ivec2 size);

private:
    struct Video {
        Video();
        ~Video();
    };

    void Draw(const DrawList& list);
    /// Makes the capture's target the renderer's, at this size.
    void AimAtCapture(glm::ivec2 size);

    Video video_;
    SdlHandle<SDL_Window, SDL_DestroyWindow> window_;
    SdlHandle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
    SdlHandle<SDL_Texture, SDL_DestroyTexture> captureTarget_;
    glm::ivec2 captureSize_{};
};

}  // namespace shop::desktop
