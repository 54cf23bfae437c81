/*
 * Measures and draws lines of text with SDL_ttf. A character is looked up once, in the main font
 * and then the fallback, and its face and width are stored. Width adds up those widths, while Cut
 * joins neighbours of one face into runs, which Draw renders and sets side by side. The stored
 * glyphs have no lock, so measuring and cutting stay on one thread; Draw uses only the drawing
 * fonts, under its lock.
 */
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

TTF_Font* Fonts::Face::Measuring() {
    if (std::exchange(tried, true)) return measuring.get();
    // The drawing font changes its size, which would empty a measuring font's store of glyphs.
    measuring.reset(TTF_OpenFont(file.c_str(), kMeasuringPixels));
    drawing.reset(TTF_OpenFont(file.c_str(), kMeasuringPixels));
    // Both fonts or neither: a face that GlyphFor hands out has a drawing font too, which Draw
    // relies on.
    if (!measuring || !drawing) {
        Log::Error(Format("cannot load the font {}", file));
        measuring.reset();
        return nullptr;
    }
    // Hinting would make a line's width depend on the screen.
    TTF_SetFontHinting(measuring.get(), TTF_HINTING_NONE);
    TTF_SetFontHinting(drawing.get(), TTF_HINTING_NONE);
    pixels = kMeasuringPixels;
    return measuring.get();
}

Fonts::Fonts(FontFiles files) : main_{std::move(files.main)}, fallback_{std::move(files.fallback)} {
    TTF_Init();
}

Fonts::~Fonts() {
    // The fonts must be closed before TTF_Quit, and the members would be destroyed only after it.
    for (Face* face : {&main_, &fallback_}) {
        face->measuring.reset();
        face->drawing.reset();
    }
    TTF_Quit();
}

const Fonts::Glyph& Fonts::GlyphFor(char32_t character) {
    // A character that neither font has keeps a null face and no width, so it takes no room and
    // Cut skips it. It is stored as well, which saves asking again.
    const auto [place, isNew] = glyphs_.try_emplace(character);
    Glyph& glyph = place->second;
    if (!isNew) return glyph;
    for (Face* face : {&main_, &fallback_}) {
        TTF_Font* font = face->Measuring();
        if (!font || !TTF_GlyphIsProvided32(font, character)) continue;
        int advance = 0;
        TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance);
        // An advance of 128 pixels is stored as 0.5, which is 12 pixels at font size 24.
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

Fonts::Lettering Fonts::Cut(std::string_view line) {
    Lettering lettering;
    std::vector<Lettering::Run>& runs = lettering.runs;
    while (!line.empty()) {
        const std::string_view before = line;
        Face* face = GlyphFor(TakeCharacter(line)).face;
        if (!face) continue;
        if (runs.empty() || runs.back().face != face) runs.push_back({face, {}});
        // TakeCharacter shortens the line, so the difference in length is the bytes of this
        // character.
        runs.back().text += before.substr(0, before.size() - line.size());
    }
    return lettering;
}

Bitmap Fonts::Draw(const Lettering& lettering, int fontPixels) {
    const std::scoped_lock lock(drawing_);
    std::vector<Bitmap> inks;
    int width = 0;
    for (const Lettering::Run& run : lettering.runs) {
        TTF_Font* font = run.face->drawing.get();
        // The size is set only when it changes, since setting it empties the font's store of
        // glyphs.
        if (std::exchange(run.face->pixels, fontPixels) != fontPixels) TTF_SetFontSize(font, fontPixels);
        inks.push_back(
            ToBitmap(SurfaceHandle(TTF_RenderUTF8_Blended(font, run.text.c_str(), {255, 255, 255, 255}))));
        width += inks.back().width;
    }
    const auto inPixels = [&](float share) { return static_cast<int>(std::lround(share * fontPixels)); };
    Bitmap bitmap(width, inPixels(GraphicsDevice::kLineHeight), {255, 255, 255, 0});
    int left = 0;
    for (std::size_t index = 0; index < inks.size(); ++index) {
        const Bitmap& ink = inks[index];
        // Subtracting each font's own ascent puts both on one baseline. At 40 pixels the baseline
        // is 39, so an ascent of 42 gives a top of -3, and the loop starts at row 3.
        const int top = inPixels(kBaseline) - TTF_FontAscent(lettering.runs[index].face->drawing.get());
        for (int row = std::max(-top, 0); row < std::min(ink.height, bitmap.height - top); ++row) {
            for (int x = 0; x < ink.width; ++x) bitmap.At(left + x, top + row).a = ink.At(x, row).a;
        }
        left += ink.width;
    }
    return bitmap;
}

}  // namespace shop::desktop
