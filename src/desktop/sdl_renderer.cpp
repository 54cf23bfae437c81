#include "desktop/sdl_renderer.h"

#include <stdexcept>

#include "platform/core/log.h"

namespace shop::desktop {
namespace {

using TextureHandle = SdlHandle<SDL_Texture, SDL_DestroyTexture>;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(Format("{}: {}", what, SDL_GetError()));
}

class SdlTexture : public Texture {
public:
    SdlTexture(SDL_Renderer* renderer, glm::ivec2 size, SDL_BlendMode blend)
        : texture_(
              SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y)) {
        if (!texture_) Fail("cannot make a texture");
        SDL_SetTextureBlendMode(texture_.get(), blend);
        SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
    }

    void Update(const Bitmap& part, glm::ivec2 at) override {
        const SDL_Rect rect{at.x, at.y, part.width, part.height};
        SDL_UpdateTexture(texture_.get(), &rect, part.pixels.data(),
                          part.width * static_cast<int>(sizeof(Pixel)));
    }

    SDL_Texture* Get() const { return texture_.get(); }

private:
    TextureHandle texture_;
};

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
    return std::make_unique<SdlTexture>(renderer_.get(), size, blend_);
}

void SdlRenderer::Present(const DrawList& list) {
    Draw(list);
    SDL_RenderPresent(renderer_.get());
}

Bitmap SdlRenderer::Capture(const DrawList& list) {
    Bitmap bitmap(list.screenSize.x, list.screenSize.y);
    AimAtCapture(list.screenSize);
    Draw(list);
    const int result =
        SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                             bitmap.width * static_cast<int>(sizeof(Pixel)));
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    if (result != 0) Fail("cannot capture the screen");
    return bitmap;
}

void SdlRenderer::PrepareCapture(glm::ivec2 size) {
    // The software driver makes its shaders for a new target as it first draws into it, so a triangle of
    // each kind that a photo has is drawn now.
    const std::unique_ptr<Texture> texture = MakeTexture({1, 1});
    const std::vector<Vertex> triangle{{{0, 0}, {0, 0}, {}}, {{1, 0}, {1, 0}, {}}, {{0, 1}, {0, 1}, {}}};
    DrawList list;
    list.screenSize = size;
    list.batches = {{texture.get(), std::nullopt, 3}, {nullptr, std::nullopt, 3}};
    list.vertices = triangle;
    list.vertices.insert(list.vertices.end(), triangle.begin(), triangle.end());
    AimAtCapture(size);
    Draw(list);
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

void SdlRenderer::Draw(const DrawList& list) {
    vertices_.clear();
    const bool premultiply = TakesPremultiplied();
    for (const Vertex& vertex : list.vertices) {
        const Pixel color = premultiply ? Premultiplied(vertex.color) : vertex.color;
        vertices_.push_back({{vertex.position.x, vertex.position.y},
                             {color.r, color.g, color.b, color.a},
                             {vertex.uv.x, vertex.uv.y}});
    }

    SDL_Renderer* renderer = renderer_.get();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const SDL_Vertex* next = vertices_.data();
    for (const Batch& batch : list.batches) {
        const Rect clip = batch.clip.value_or(Rect{Vec2{0}, list.screenSize});
        const glm::ivec4 box{clip.min, clip.Size()};
        const SDL_Rect rect{box.x, box.y, box.z, box.w};
        SDL_RenderSetClipRect(renderer, batch.clip ? &rect : nullptr);
        SDL_Texture* texture = batch.texture ? static_cast<const SdlTexture*>(batch.texture)->Get() : nullptr;
        SDL_RenderGeometry(renderer, texture, next, batch.vertexCount, nullptr, 0);
        next += batch.vertexCount;
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace shop::desktop
