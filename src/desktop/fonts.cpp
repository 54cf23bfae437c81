#include "desktop/fonts.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/log.h"
#include "platform/draw/graphics_device.h"
#include "platform/draw/line_breaks.h"

namespace shop::desktop {
namespace {

/// Large, so that whole pixels measure a character closely.
constexpr int kMeasuringPixels = 256;
/// From the top of a line, as a share of the font size. It puts digits and capitals in the middle.
constexpr float kBaseline = 0.975f;

}  // namespace

TTF_Font* Fonts::Face::AtSize(int fontPixels) {
    if (!std::exchange(tried, true)) {
        font.reset(TTF_OpenFont(file.c_str(), fontPixels));
        if (!font) Log::Error(Format("cannot load the font {}", file));
        // Hinting would make a line's width depend on the screen.
        if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    }
    if (font && std::exchange(pixels, fontPixels) != fontPixels) TTF_SetFontSize(font.get(), fontPixels);
    return font.get();
}

Fonts::Fonts(FontFiles files) : main_{std::move(files.main)}, fallback_{std::move(files.fallback)} {
    TTF_Init();
}

Fonts::~Fonts() {
    main_.font.reset();
    fallback_.font.reset();
    TTF_Quit();
}

const Fonts::Glyph& Fonts::GlyphFor(char32_t character) {
    const auto [place, isNew] = glyphs_.try_emplace(character);
    Glyph& glyph = place->second;
    if (!isNew) return glyph;
    for (Face* face : {&main_, &fallback_}) {
        TTF_Font* font = face->AtSize(kMeasuringPixels);
        if (!font || !TTF_GlyphIsProvided32(font, character)) continue;
        int advance = 0;
        TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance);
        glyph = {face, static_cast<float>(advance) / kMeasuringPixels};
        break;
    }
    return glyph;
}

float Fonts::Width(std::string_view line) {
    float width = 0;
    while (!line.empty()) width += GlyphFor(TakeCharacter(line)).advance;
    return width;
}

Bitmap Fonts::Rasterise(std::string_view line, int fontPixels) {
    struct Run {
        Face* face;
        std::string text;
        Bitmap ink = {};
    };
    std::vector<Run> runs;
    while (!line.empty()) {
        const std::string_view before = line;
        Face* face = GlyphFor(TakeCharacter(line)).face;
        if (!face) continue;
        if (runs.empty() || runs.back().face != face) runs.push_back({face, {}});
        runs.back().text += before.substr(0, before.size() - line.size());
    }

    int width = 0;
    for (Run& run : runs) {
        TTF_Font* font = run.face->AtSize(fontPixels);
        run.ink =
            ToBitmap(SurfaceHandle(TTF_RenderUTF8_Blended(font, run.text.c_str(), {255, 255, 255, 255})));
        width += run.ink.width;
    }

    const auto inPixels = [&](float share) { return static_cast<int>(std::lround(share * fontPixels)); };
    Bitmap bitmap(width, inPixels(GraphicsDevice::kLineHeight), {255, 255, 255, 0});
    int left = 0;
    for (const Run& run : runs) {
        const int top = inPixels(kBaseline) - TTF_FontAscent(run.face->font.get());
        for (int row = std::max(-top, 0); row < std::min(run.ink.height, bitmap.height - top); ++row) {
            for (int x = 0; x < run.ink.width; ++x) bitmap.At(left + x, top + row).a = run.ink.At(x, row).a;
        }
        left += run.ink.width;
    }
    return bitmap;
}

}  // namespace shop::desktop
