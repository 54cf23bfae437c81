/*
 * Joins the drawing files, the fonts and the SDL renderer behind one device. Calls that need the
 * screen or textures go through Renderer(), which makes the renderer if there is none, while
 * measuring, rasterising and encoding do without it. The background calls each start a thread and
 * hand it what it needs, so they touch neither the renderer nor the remembered sizes.
 */
#pragma once

#include <filesystem>
#include <map>

#include "desktop/fonts.h"
#include "desktop/image_files.h"
#include "desktop/sdl_renderer.h"

namespace shop::desktop {

/// The graphics device on SDL2.
class SdlGraphics : public GraphicsDevice {
public:
    /// Without a renderer, it makes one that needs no display when it first draws.
    SdlGraphics(const std::filesystem::path& assetFolder, std::unique_ptr<SdlRenderer> renderer);

    SdlRenderer& Renderer();

    // Remembers the answer for each name, a missing size included, so later calls do not go back
    // to the file.
    std::optional<Vec2> DrawingSize(std::string_view name) override;
    Bitmap Rasterise(std::string_view name, glm::ivec2 pixels) override;
    // `finish` runs on the new thread, and receives a bitmap without pixels if drawing fails. The
    // future comes from std::async, so destroying it waits for the thread.
    std::future<void> RasteriseInBackground(std::string_view name, glm::ivec2 pixels,
                                            std::function<void(Bitmap)> finish) override;
    float TextWidth(std::string_view line) override { return fonts_->Width(line); }
    Bitmap RasteriseText(std::string_view line, int fontPixels) override {
        return fonts_->Rasterise(line, fontPixels);
    }
    // The line is cut into lettering before the thread starts; only the drawing happens there.
    std::future<void> RasteriseTextInBackground(std::string_view line, int fontPixels,
                                                std::function<void(Bitmap)> finish) override;
    bool TakesPremultiplied() override { return Renderer().TakesPremultiplied(); }
    std::unique_ptr<Texture> MakeTexture(glm::ivec2 size) override { return Renderer().MakeTexture(size); }
    void ReleaseMemory() override;
    void Present(const DrawList& list, std::span<const Rect> changed, const Backdrop* backdrop) override {
        Renderer().Present(list, changed, backdrop);
    }
    Bitmap Screenshot() override { return Renderer().Screenshot(); }
    Bitmap Capture(const DrawList& list) override { return Renderer().Capture(list); }
    void PrepareCapture(glm::ivec2 size) override { Renderer().PrepareCapture(size); }
    std::string EncodePng(const Bitmap& bitmap) override { return ImageFiles::EncodePng(bitmap); }
    std::optional<Bitmap> Decode(std::string_view bytes, int longestSide) override {
        return ImageFiles::Decode(bytes, longestSide);
    }
    std::future<std::optional<Bitmap>> DecodeInBackground(std::string bytes, int longestSide) override;

private:
    std::filesystem::path FileOf(std::string_view name) const;

    std::filesystem::path artFolder_;
    std::map<std::string, std::optional<Vec2>, std::less<>> sizes_;
    std::shared_ptr<Fonts> fonts_ = std::make_shared<Fonts>();  ///< Kept by a line that is still being drawn.
    std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace shop::desktop
