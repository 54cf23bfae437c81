#pragma once

#include <SDL_ttf.h>

#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "desktop/sdl_handles.h"

namespace shop::desktop {

struct FontFiles {
    std::string main = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
    std::string fallback = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
};

/// The game's lettering: one font, and another for each character that the first lacks. A font is opened when
/// first needed; a missing one logs an error that names its file, once.
class Fonts {
    struct Face;

public:
    /// A line in pieces, each in one font.
    struct Lettering {
        struct Run {
            Face* face;
            std::string text;
        };
        std::vector<Run> runs;
    };

    explicit Fonts(FontFiles files = {});
    ~Fonts();

    /// As a share of the font size.
    float Width(std::string_view line);
    Bitmap Rasterise(std::string_view line, int fontPixels) { return Draw(Cut(line), fontPixels); }
    /// On the thread that measures.
    Lettering Cut(std::string_view line);
    /// On any thread, one at a time.
    Bitmap Draw(const Lettering& lettering, int fontPixels);

private:
    struct Face {
        std::string file;
        SdlHandle<TTF_Font, TTF_CloseFont> measuring = {};
        SdlHandle<TTF_Font, TTF_CloseFont> drawing = {};  ///< Only while `drawing_` is locked.
        bool tried = false;
        int pixels = 0;  ///< The drawing font's size.

        /// Opens both fonts the first time. Null when the file cannot be read.
        TTF_Font* Measuring();
    };
    struct Glyph {
        Face* face = nullptr;
        float advance = 0;
    };

    const Glyph& GlyphFor(char32_t character);

    Face main_;
    Face fallback_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::mutex drawing_;
};

}  // namespace shop::desktop
