#include "desktop/sdl_renderer.h"

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/core/log.h"
#include "platform/draw/damage.h"

namespace shop::desktop {
namespace {

constexpr unsigned kGlTexture2d = 0x0DE1;

using TextureHandle = SdlHandle<SDL_Texture, SDL_DestroyTexture>;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(Format("{}: {}", what, SDL_GetError()));
}

class SdlTexture : public Texture {
public:
    /// Each version is the next of `versions`.
    SdlTexture(SDL_Renderer* renderer, glm::ivec2 size, SDL_BlendMode blend, std::uint64_t& versions)
        : texture_(
              SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y)),
          versions_(versions),
          version_(++versions) {
        if (!texture_) Fail("cannot make a texture");
        SDL_SetTextureBlendMode(texture_.get(), blend);
        SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
    }

    void Update(const Bitmap& part, glm::ivec2 at) override {
        const SDL_Rect rect{at.x, at.y, part.width, part.height};
        SDL_UpdateTexture(texture_.get(), &rect, part.pixels.data(),
                          part.width * static_cast<int>(sizeof(Pixel)));
        version_ = ++versions_;
    }
    std::uint64_t Version() const override { return version_; }

    SDL_Texture* Get() const { return texture_.get(); }

private:
    TextureHandle texture_;
    std::uint64_t& versions_;
    std::uint64_t version_;
};

/// Whether OpenGL draws in software. Such a driver swaps by copying the whole window, which costs as much as
/// drawing a screen each frame, while reading a part of a texture costs it little more than copying memory.
bool DrawsInSoftware() {
    constexpr unsigned kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    const std::string_view drawer = name;
    return drawer.find("llvmpipe") != drawer.npos || drawer.find("softpipe") != drawer.npos ||
           drawer.find("Software Rasterizer") != drawer.npos;
}

/// The driver's name of a texture, zero where it has none that a copy can take.
unsigned GlNameOf(SDL_Texture* texture) {
    constexpr unsigned kGlTextureBinding2d = 0x8069;
    const auto getInteger =
        reinterpret_cast<void (*)(unsigned, int*)>(SDL_GL_GetProcAddress("glGetIntegerv"));
    if (!getInteger || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return 0;
    int name = 0;
    getInteger(kGlTextureBinding2d, &name);
    SDL_GL_UnbindTexture(texture);
    return static_cast<unsigned>(name);
}

SDL_Rect ToSdl(const Rect& rect) {
    const glm::ivec4 box{rect.min, rect.Size()};
    return {box.x, box.y, box.z, box.w};
}

}  // namespace

SdlRenderer::Video::Video() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open a display");
}

SdlRenderer::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SdlRenderer::SdlRenderer(glm::ivec2 size, Uint32 windowFlags) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // Asking for OpenGL at once saves the renderer from making the window a second time.
    for (const Uint32 kind : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
        window_.reset(SDL_CreateWindow("Shop Day", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                       size.y, windowFlags | kind));
        if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
        if (renderer_) break;
    }
    if (!renderer_) Fail("cannot open a window");

    // Colours are multiplied by their alpha before they are smoothed. The software renderer cannot blend such
    // colours, and does not smooth either.
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    if (SDL_SetRenderDrawBlendMode(renderer_.get(), premultiplied) == 0) blend_ = premultiplied;
    SDL_SetRenderDrawBlendMode(renderer_.get(), blend_);
    // What follows asks OpenGL, whose context the renderer makes current as it runs its commands.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_.get(), &info) != 0 || std::string_view(info.name) != "opengl" ||
        SDL_RenderFlush(renderer_.get()) != 0) {
        return;
    }
    // Textures that stand for screens are copied between by the driver itself, which costs it no drawing. A
    // driver names a function that it lacks too, so it must say that it has it.
    if (SDL_GL_ExtensionSupported("GL_ARB_copy_image")) {
        copy_ = reinterpret_cast<CopyImage>(SDL_GL_GetProcAddress("glCopyImageSubData"));
    }
    // On X11, the window's own surface, which the driver leaves alone, shows only what is copied into it.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11" && DrawsInSoftware()) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        readPixels_ = reinterpret_cast<decltype(readPixels_)>(SDL_GL_GetProcAddress("glReadPixels"));
        setPacking_ = reinterpret_cast<decltype(setPacking_)>(SDL_GL_GetProcAddress("glPixelStorei"));
        // Its pixels must be words of red, green and blue as the driver reads them out.
        const SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
        showsOnSurface_ = readPixels_ && setPacking_ && surface &&
                          (surface->format->format == SDL_PIXELFORMAT_RGB888 ||
                           surface->format->format == SDL_PIXELFORMAT_ARGB8888);
    }
}

glm::ivec2 SdlRenderer::PixelSize() const {
    glm::ivec2 size;
    SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
    return size;
}

bool SdlRenderer::TakesPremultiplied() const {
    return blend_ != SDL_BLENDMODE_BLEND;
}

std::unique_ptr<Texture> SdlRenderer::MakeTexture(glm::ivec2 size) {
    return std::make_unique<SdlTexture>(renderer_.get(), size, blend_, textureVersions_);
}

void SdlRenderer::Present(const DrawList& list, std::span<const Rect> changed, const Backdrop* backdrop) {
    SDL_Renderer* renderer = renderer_.get();
    const Rect whole{Vec2{0}, list.screenSize};
    std::vector<bool> front;
    if (backdrop) {
        std::span<const Rect> backdropChanged = backdrop->changed;
        if (Keep(backdrop_, list.screenSize, "cannot keep the backdrop"))
            backdropChanged = std::span(&whole, 1);
        // Aiming at a target costs the software driver a pass of its own.
        if (!backdropChanged.empty()) Draw(backdrop_, list, backdropChanged, backdrop->held);
        front = backdrop->held;
        front.flip();
    }
    // The screen is drawn in a texture, as the backdrop is, so that every picture of it rasterises alike,
    // whether it is drawn whole or in parts, over the backdrop or not.
    if (Keep(screen_, list.screenSize, "cannot keep the screen")) changed = std::span(&whole, 1);
    Draw(screen_, list, changed, front, backdrop ? &backdrop_ : nullptr);
    if (showsOnSurface_) {
        ShowOnSurface(changed);
    } else {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderCopy(renderer, screen_.texture.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }
}

void SdlRenderer::ShowOnSurface(std::span<const Rect> changed) {
    SDL_Renderer* renderer = renderer_.get();
    // The surface takes the window's size as it is next asked for, which the screen follows only once the
    // window's events tell it. Till then it waits, and then shows the next picture whole.
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (!surface || glm::ivec2{surface->w, surface->h} != screen_.size) {
        surfaceStale_ = true;
        return;
    }
    const Rect whole{Vec2{0}, screen_.size};
    if (std::exchange(surfaceStale_, false)) changed = std::span(&whole, 1);
    // The kept screen lies in the driver's rows from the top, as the surface does, whose pixels are words of
    // alpha or nothing, red, green and blue, from the highest byte.
    constexpr unsigned kGlPackRowLength = 0x0D02;
    constexpr unsigned kGlBgra = 0x80E1;
    constexpr unsigned kGlUnsignedInt8888Rev = 0x8367;
    SDL_RenderFlush(renderer);
    setPacking_(kGlPackRowLength, surface->pitch / 4);
    std::vector<SDL_Rect> parts;
    for (const Rect& area : changed) {
        const SDL_Rect& part = parts.emplace_back(ToSdl(area));
        readPixels_(part.x, part.y, part.w, part.h, kGlBgra, kGlUnsignedInt8888Rev,
                    static_cast<std::uint8_t*>(surface->pixels) + part.y * surface->pitch + part.x * 4);
    }
    setPacking_(kGlPackRowLength, 0);
    SDL_SetRenderTarget(renderer, nullptr);
    surfaceStale_ =
        SDL_UpdateWindowSurfaceRects(window_.get(), parts.data(), static_cast<int>(parts.size())) != 0;
}

bool SdlRenderer::Keep(Kept& kept, glm::ivec2 size, std::string_view what) {
    if (kept.size == size) return false;
    kept.texture.reset(
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    if (!kept.texture) Fail(what);
    SDL_SetTextureBlendMode(kept.texture.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(kept.texture.get(), SDL_ScaleModeNearest);
    kept.size = size;
    kept.name = copy_ ? GlNameOf(kept.texture.get()) : 0;
    return true;
}

Bitmap SdlRenderer::Screenshot() {
    if (SDL_SetRenderTarget(renderer_.get(), screen_.texture.get()) != 0) Fail("cannot read the screen");
    return Read(screen_.size);
}

Bitmap SdlRenderer::Capture(const DrawList& list) {
    // A new target costs the software driver more than drawing into it, so the next photo reuses it.
    Keep(capture_, list.screenSize, "cannot capture the screen");
    const Rect whole{Vec2{0}, list.screenSize};
    Draw(capture_, list, std::span(&whole, 1));
    return Read(list.screenSize);
}

Bitmap SdlRenderer::Read(glm::ivec2 size) {
    Bitmap bitmap(size.x, size.y);
    const int result =
        SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                             bitmap.width * static_cast<int>(sizeof(Pixel)));
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    if (result != 0) Fail("cannot read the screen");
    return bitmap;
}

void SdlRenderer::PrepareCapture(glm::ivec2 size) {
    // The software driver makes its shaders for a new target as it first draws into it, so a triangle of
    // each kind that a photo has is drawn now.
    const std::unique_ptr<Texture> texture = MakeTexture({1, 1});
    const std::vector<Vertex> triangle{{{0, 0}, {0, 0}, {}}, {{1, 0}, {1, 0}, {}}, {{0, 1}, {0, 1}, {}}};
    DrawList list;
    list.screenSize = size;
    list.batches = {{texture.get(), texture->Version(), std::nullopt, 3}, {nullptr, 0, std::nullopt, 3}};
    list.vertices = triangle;
    list.vertices.insert(list.vertices.end(), triangle.begin(), triangle.end());
    Keep(capture_, size, "cannot capture the screen");
    const Rect whole{Vec2{0}, size};
    Draw(capture_, list, std::span(&whole, 1));
    SDL_RenderFlush(renderer_.get());
    SDL_SetRenderTarget(renderer_.get(), nullptr);
}

void SdlRenderer::Draw(const Kept& target, const DrawList& list, std::span<const Rect> areas,
                       const std::vector<bool>& drawn, const Kept* under) {
    vertices_.clear();
    const bool premultiply = TakesPremultiplied();
    for (const Vertex& vertex : list.vertices) {
        const Pixel color = premultiply ? Premultiplied(vertex.color) : vertex.color;
        vertices_.push_back({{vertex.position.x, vertex.position.y},
                             {color.r, color.g, color.b, color.a},
                             {vertex.uv.x, vertex.uv.y}});
    }

    SDL_Renderer* renderer = renderer_.get();
    const std::vector<Rect> bounds = BatchBounds(list);
    // The driver copies what lies under the areas before it aims at the target, which it would otherwise
    // finish drawing before each copy. The areas lie apart, so no copy covers what another has drawn on.
    const bool copies = under && under->name && target.name;
    if (copies) {
        SDL_SetRenderTarget(renderer, nullptr);
        for (const Rect& area : areas) {
            const SDL_Rect part = ToSdl(area);
            copy_(under->name, kGlTexture2d, 0, part.x, part.y, 0, target.name, kGlTexture2d, 0, part.x,
                  part.y, 0, part.w, part.h, 1);
        }
    }
    if (SDL_SetRenderTarget(renderer, target.texture.get()) != 0) Fail("cannot draw on a kept picture");
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    for (const Rect& area : areas) {
        // A clear, which costs the driver far less than filling, ignores the clip.
        const SDL_Rect part = ToSdl(area);
        if (under && !copies) {
            SDL_RenderSetClipRect(renderer, &part);
            SDL_RenderCopy(renderer, under->texture.get(), &part, &part);
        } else if (!under && area == Rect{Vec2{0}, list.screenSize}) {
            SDL_RenderClear(renderer);
        } else if (!under) {
            SDL_RenderSetClipRect(renderer, &part);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(renderer, &part);
            SDL_SetRenderDrawBlendMode(renderer, blend_);
        }
        const SDL_Vertex* next = vertices_.data();
        for (std::size_t index = 0; index < list.batches.size(); ++index) {
            const Batch& batch = list.batches[index];
            const Rect seen = bounds[index].Overlap(area);
            if ((drawn.empty() || drawn[index]) && !seen.IsEmpty()) {
                const SDL_Rect clip = ToSdl(seen);
                SDL_RenderSetClipRect(renderer, &clip);
                SDL_Texture* texture =
                    batch.texture ? static_cast<const SdlTexture*>(batch.texture)->Get() : nullptr;
                SDL_RenderGeometry(renderer, texture, next, batch.vertexCount, nullptr, 0);
            }
            next += batch.vertexCount;
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace shop::desktop
