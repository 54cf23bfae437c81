#include "desktop/sdl_renderer.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/core/log.h"
#include "platform/draw/damage.h"

namespace shop::desktop {
namespace {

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

/// Shows parts of the window's back buffer without swapping it, so that it keeps its picture. A driver that
/// draws in software offers this on X11, where copying a whole kept picture to the window each frame costs as
/// much as drawing a screen. Null elsewhere. Each part is of a buffer of that height.
std::function<void(const SDL_Rect&, int height)> PartShower(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11" || SDL_GetRendererInfo(renderer, &info) != 0 ||
        std::string_view(info.name) != "opengl" || SDL_RenderFlush(renderer) != 0) {
        return {};
    }
    constexpr unsigned kGlRenderer = 0x1F01;
    // The display is an X11 `Display*`, the drawable an X11 window.
    using Drawable = unsigned long;
    const auto find = [](const char* name) { return SDL_GL_GetProcAddress(name); };
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(find("glGetString"));
    const auto getDisplay = reinterpret_cast<void* (*)()>(find("glXGetCurrentDisplay"));
    const auto getDrawable = reinterpret_cast<Drawable (*)()>(find("glXGetCurrentDrawable"));
    const auto extensions = reinterpret_cast<const char* (*)(void*, int)>(find("glXQueryExtensionsString"));
    const auto copy =
        reinterpret_cast<void (*)(void*, Drawable, int, int, int, int)>(find("glXCopySubBufferMESA"));
    void* display = getDisplay && getString && getDrawable && extensions && copy ? getDisplay() : nullptr;
    if (!display || !getString(kGlRenderer) || !extensions(display, 0)) return {};
    const std::string_view drawer = getString(kGlRenderer);
    const bool software = drawer.find("llvmpipe") != drawer.npos || drawer.find("softpipe") != drawer.npos ||
                          drawer.find("Software Rasterizer") != drawer.npos;
    if (!software ||
        std::string_view(extensions(display, 0)).find("GLX_MESA_copy_sub_buffer") == drawer.npos) {
        return {};
    }
    return [display, drawable = getDrawable(), copy](const SDL_Rect& area, int height) {
        copy(display, drawable, area.x, height - area.y - area.h, area.w, area.h);
    };
}

/// Whether the window's back buffer, as the renderer draws now, is that large.
bool BackBufferIs(glm::ivec2 size) {
    constexpr unsigned kRgba = 0x1908;
    constexpr unsigned kUnsignedByte = 0x1401;
    const auto read = reinterpret_cast<void (*)(int, int, int, int, unsigned, unsigned, void*)>(
        SDL_GL_GetProcAddress("glReadPixels"));
    if (!read) return false;
    // A read leaves a pixel beyond the buffer as it was, so one that reads alike into two fills is in it. The
    // last column and row of that size must be, the next ones not.
    const std::array<glm::ivec2, 4> at{glm::ivec2{size.x - 1, 0}, {size.x, 0}, {0, size.y - 1}, {0, size.y}};
    std::array<std::array<std::uint32_t, 4>, 2> reads{};
    reads[1].fill(~std::uint32_t{0});
    for (std::array<std::uint32_t, 4>& pixels : reads) {
        for (std::size_t index = 0; index < at.size(); ++index) {
            read(at[index].x, at[index].y, 1, 1, kRgba, kUnsignedByte, &pixels[index]);
        }
    }
    const auto inside = [&](std::size_t index) { return reads[0][index] == reads[1][index]; };
    return inside(0) && !inside(1) && inside(2) && !inside(3);
}

/// A target that keeps a picture of the screen, to be copied from pixel for pixel.
TextureHandle KeptPicture(SDL_Renderer* renderer, glm::ivec2 size, std::string_view what) {
    TextureHandle texture(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    if (!texture) Fail(what);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    return texture;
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
    showPart_ = PartShower(renderer_.get());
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

void SdlRenderer::Present(const DrawList& list, std::span<const Rect> changed,
                          std::span<const Backdrop> backdrops) {
    SDL_Renderer* renderer = renderer_.get();
    const Rect whole{Vec2{0}, list.screenSize};
    SDL_Texture* under = DrawBackdrops(list, backdrops);
    const std::size_t first = backdrops.empty() ? 0 : backdrops.back().batches;
    // The screen is drawn in a texture, as the backdrops are, so that every picture of it rasterises alike,
    // whether it is drawn whole or in parts, over a backdrop or not.
    const bool resized = std::exchange(screenSize_, list.screenSize) != list.screenSize;
    if (resized) {
        screen_ = KeptPicture(renderer, list.screenSize, "cannot keep the screen");
        changed = std::span(&whole, 1);
    }
    if (SDL_SetRenderTarget(renderer, screen_.get()) != 0) Fail("cannot draw on the kept screen");
    Draw(list, changed, first, list.batches.size(), under);
    SDL_SetRenderTarget(renderer, nullptr);
    if (!showPart_) {
        SDL_RenderCopy(renderer, screen_.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer);
        return;
    }
    // The driver fits its back buffer to the window only as it first draws after a swap, and to the size that
    // the window has at that moment, which its events may tell later. A part shown of a buffer of another
    // size lands out of place, or beyond the buffer, which ends the game. So a new size shows the picture
    // kept so far with a swap, and the frame after a swap copies the whole screen, and shows it only from a
    // buffer of its size, or swaps again.
    if (resized && fitted_) {
        SDL_RenderPresent(renderer);
        fitted_ = false;
    }
    if (!fitted_) changed = std::span(&whole, 1);
    for (const Rect& area : changed) {
        const SDL_Rect part = ToSdl(area);
        SDL_RenderCopy(renderer, screen_.get(), &part, &part);
    }
    SDL_RenderFlush(renderer);
    // The renderer places what it draws by the window's size as SDL last heard of it.
    fitted_ = (fitted_ || BackBufferIs(list.screenSize)) && PixelSize() == list.screenSize;
    if (!fitted_) {
        SDL_RenderPresent(renderer);
        return;
    }
    for (const Rect& area : changed) showPart_(ToSdl(area), list.screenSize.y);
}

SDL_Texture* SdlRenderer::DrawBackdrops(const DrawList& list, std::span<const Backdrop> backdrops) {
    if (backdrops_.size() < backdrops.size()) backdrops_.resize(backdrops.size());
    const Rect whole{Vec2{0}, list.screenSize};
    SDL_Texture* under = nullptr;
    std::size_t first = 0;
    for (std::size_t level = 0; level < backdrops.size(); ++level) {
        Kept& kept = backdrops_[level];
        std::span<const Rect> changed = backdrops[level].changed;
        if (kept.size != list.screenSize) {
            kept.texture = KeptPicture(renderer_.get(), list.screenSize, "cannot keep the backdrop");
            kept.size = list.screenSize;
            changed = std::span(&whole, 1);
        }
        // Aiming at a target costs the software driver a pass of its own.
        if (!changed.empty()) {
            if (SDL_SetRenderTarget(renderer_.get(), kept.texture.get()) != 0)
                Fail("cannot draw the backdrop");
            Draw(list, changed, first, backdrops[level].batches, under);
        }
        under = kept.texture.get();
        first = backdrops[level].batches;
    }
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    return under;
}

Bitmap SdlRenderer::Screenshot() {
    if (SDL_SetRenderTarget(renderer_.get(), screen_.get()) != 0) {
        Fail("cannot read the screen");
    }
    return Read(screenSize_);
}

Bitmap SdlRenderer::Capture(const DrawList& list) {
    AimAtCapture(list.screenSize);
    const Rect whole{Vec2{0}, list.screenSize};
    Draw(list, std::span(&whole, 1));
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
    AimAtCapture(size);
    const Rect whole{Vec2{0}, size};
    Draw(list, std::span(&whole, 1));
    SDL_RenderFlush(renderer_.get());
    SDL_SetRenderTarget(renderer_.get(), nullptr);
}

void SdlRenderer::AimAtCapture(glm::ivec2 size) {
    // A new target costs the software driver more than drawing into it, so the next photo reuses it.
    if (captureSize_ != size) {
        captureTarget_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                               SDL_TEXTUREACCESS_TARGET, size.x, size.y));
        captureSize_ = captureTarget_ ? size : glm::ivec2{};
    }
    if (!captureTarget_ || SDL_SetRenderTarget(renderer_.get(), captureTarget_.get()) != 0) {
        Fail("cannot capture the screen");
    }
}

void SdlRenderer::Draw(const DrawList& list, std::span<const Rect> areas, std::size_t first, std::size_t end,
                       SDL_Texture* under) {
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
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    for (const Rect& area : areas) {
        // A clear, which costs the driver far less than filling, ignores the clip.
        const SDL_Rect part = ToSdl(area);
        if (under) {
            SDL_RenderSetClipRect(renderer, &part);
            SDL_RenderCopy(renderer, under, &part, &part);
        } else if (area == Rect{Vec2{0}, list.screenSize}) {
            SDL_RenderClear(renderer);
        } else {
            SDL_RenderSetClipRect(renderer, &part);
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(renderer, &part);
            SDL_SetRenderDrawBlendMode(renderer, blend_);
        }
        const SDL_Vertex* next = vertices_.data();
        for (std::size_t index = 0; index < std::min(end, list.batches.size()); ++index) {
            const Batch& batch = list.batches[index];
            const Rect seen = bounds[index].Overlap(area);
            if (index >= first && !seen.IsEmpty()) {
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
