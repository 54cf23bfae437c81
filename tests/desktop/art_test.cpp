/*
 * Scans the SVG art for features that the rasteriser would not draw, then renders each file to see
 * that something appears. The scan works on plain text and returns the names of what it found, so
 * an empty set means that the drawing may be used. It has a test of its own, because the check of
 * the art relies on it.
 */
#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "desktop/image_files.h"
#include "support/game_test.h"

namespace shop::desktop {
namespace {

using Art = GameTest;
using Words = std::set<std::string, std::less<>>;

const Words kDrawnElements{"svg",     "g",    "defs",           "style",         "title", "desc",
                           "path",    "rect", "circle",         "ellipse",       "line",  "polyline",
                           "polygon", "stop", "linearGradient", "radialGradient"};

/// What the rasteriser would silently leave out of an SVG file, or draw differently from other programs.
Words IgnoredFeatures(const std::string& svg) {
    Words found;
    for (const char* feature : {"clip-path", "mask=", "mask:", "filter=", "filter:", "marker-", "href=",
                                "paint-order", "vector-effect", "transform-origin", "mix-blend-mode"}) {
        // Searches the whole text, so a feature's name counts even inside a comment or a style
        // block.
        if (svg.find(feature) != svg.npos) found.insert(feature);
    }
    for (std::size_t at = svg.find('<'); at != svg.npos; at = svg.find('<', at + 1)) {
        // Keeps the closing bracket, so `<g>` gives `g>`, and the element name ends at the first
        // space, line break, slash or bracket. Comments and closing tags do not start with a
        // letter and are skipped.
        const std::string tag = svg.substr(at + 1, svg.find('>', at) - at);
        if (!std::isalpha(static_cast<unsigned char>(tag.front()))) continue;
        const std::string element = tag.substr(0, tag.find_first_of(" \n/>"));
        if (!kDrawnElements.contains(element)) found.insert(element);
        if (element.ends_with("Gradient") && tag.find("userSpaceOnUse") == tag.npos)
            found.insert("flat gradient");
    }
    return found;
}

TEST_F(Art, TheCheckKnowsWhatTheRasteriserIgnores) {
    EXPECT_EQ(IgnoredFeatures(R"(<svg><!-- a --><text/><g filter="a"><linearGradient id="b"/></g></svg>)"),
              (Words{"text", "filter=", "flat gradient"}));
}

TEST_F(Art, EveryDrawingLoadsShowsSomethingAndUsesOnlyWhatIsDrawn) {
    namespace fs = std::filesystem;
    const fs::path folder = Devices::Current().assetFolder / "art";
    // Without this, an empty folder would let the loop pass without checking a drawing.
    ASSERT_FALSE(fs::is_empty(folder));
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& file = entry.path();
        if (file.extension() != ".svg") continue;
        SCOPED_TRACE(file.string());
        std::ostringstream text;
        text << std::ifstream(file).rdbuf();
        EXPECT_EQ(IgnoredFeatures(text.str()), Words{});

        // A file whose size cannot be read counts as 0 by 0, so it normally fails the comparison
        // below instead of stopping the loop.
        const Vec2 size = ImageFiles::SvgSize(file).value_or(Vec2{0});
        EXPECT_NE(text.str().find(Format(R"(width="{}" height="{}")", size.x, size.y)), std::string::npos)
            << "its width and height must match its viewBox";
        const Bitmap bitmap = ImageFiles::RasteriseSvg(file, {96, 96});
        EXPECT_TRUE(std::ranges::any_of(bitmap.pixels, [](Pixel pixel) { return pixel.a > 0; }));
    }
}

}  // namespace
}  // namespace shop::desktop
