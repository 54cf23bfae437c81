#include "desktop/sdl_graphics.h"

#include <SDL_image.h>

#include <malloc.h>

#include "desktop/graphics.h"
#include "platform/core/log.h"

namespace shop::desktop {
namespace {

/// Runs `work` on a thread of its own. SDL keeps the text of the last error of each thread that met one, and
/// frees it only when asked.
template <class Work>
auto OnThreadOfItsOwn(Work work) {
    return std::async(std::launch::async, [work = std::move(work)]() mutable {
        const struct Freeing {
            ~Freeing() { SDL_TLSCleanup(); }
        } freeing;
        return work();
    });
}

}  // namespace

std::shared_ptr<GraphicsDevice> MakeHeadlessGraphics(const std::filesystem::path& assetFolder) {
    return std::make_shared<SdlGraphics>(assetFolder, nullptr);
}

SdlGraphics::SdlGraphics(const std::filesystem::path& assetFolder, std::unique_ptr<SdlRenderer> renderer)
    : artFolder_(assetFolder / "art"), renderer_(std::move(renderer)) {
    // Left to itself, the allocator raises this limit, and then keeps the room of every large bitmap for
    // good.
    constexpr int kSmallestBlockMappedApart = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kSmallestBlockMappedApart);
    // Each decoder would otherwise set itself up as it is first used, and two threads that decode or encode
    // at once could both do so.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SdlRenderer& SdlGraphics::Renderer() {
    if (!renderer_) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // With no loop to read SDL's quit event, an interrupt must end the program by itself.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        renderer_ = std::make_unique<SdlRenderer>(glm::ivec2{16}, SDL_WINDOW_HIDDEN);
    }
    return *renderer_;
}

std::optional<Vec2> SdlGraphics::DrawingSize(std::string_view name) {
    const auto known = sizes_.find(name);
    if (known != sizes_.end()) return known->second;
    return sizes_[std::string(name)] = ImageFiles::SvgSize(FileOf(name));
}

Bitmap SdlGraphics::Rasterise(std::string_view name, glm::ivec2 pixels) {
    Bitmap bitmap = ImageFiles::RasteriseSvg(FileOf(name), pixels);
    if (!bitmap.pixels.empty()) return bitmap;
    Log::Error(Format("cannot draw the picture {}", FileOf(name).string()));
    return {pixels.x, pixels.y};
}

std::future<void> SdlGraphics::RasteriseInBackground(std::string_view name, glm::ivec2 pixels,
                                                     std::function<void(Bitmap)> finish) {
    return OnThreadOfItsOwn([file = FileOf(name), pixels, finish = std::move(finish)] {
        finish(ImageFiles::RasteriseSvg(file, pixels));
    });
}

std::future<void> SdlGraphics::RasteriseTextInBackground(std::string_view line, int fontPixels,
                                                         std::function<void(Bitmap)> finish) {
    return OnThreadOfItsOwn([fonts = fonts_, lettering = fonts_->Cut(line), fontPixels,
                             finish = std::move(finish)] { finish(fonts->Draw(lettering, fontPixels)); });
}

std::future<std::optional<Bitmap>> SdlGraphics::DecodeInBackground(std::string bytes, int longestSide) {
    return OnThreadOfItsOwn(
        [bytes = std::move(bytes), longestSide] { return ImageFiles::Decode(bytes, longestSide); });
}

void SdlGraphics::ReleaseMemory() {
    malloc_trim(0);
}

std::filesystem::path SdlGraphics::FileOf(std::string_view name) const {
    return artFolder_ / (std::string(name) + ".svg");
}

}  // namespace shop::desktop
