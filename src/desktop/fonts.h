#pragma once

#include <SDL_ttf.h>

#include <string>
#include <string_view>
#include <unordered_map>

#include "desktop/sdl_handles.h"

namespace shop::desktop {

struct FontFiles {
    std::string main = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
    std::string fallback = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
};

/// The game's lettering: one font, and another for each character that the first lacks. A font is opened when
/// first needed; a missing one logs an error that names its file, once.
class Fonts {
public:
    explicit Fonts(FontFiles files = {});
    ~Fonts();

    /// As a share of the font size.
    float Width(std::string_view line);
    Bitmap Rasterise(std::string_view line, int fontPixels);

private:
    struct Face {
        std::string file;
        SdlHandle<TTF_Font, TTF_CloseFont> font = {};
        bool tried = false;
        int pixels = 0;

        /// Null when the file cannot be read.
        TTF_Font* AtSize(int fontPixels);
    };
    struct Glyph {
        Face* face = nullptr;
        float advance = 0;
    };

    const Glyph& GlyphFor(char32_t character);

    Face main_;
    Face fallback_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace shop::desktop
