/*
 * Turns a string into lines that fit the object's rectangle and paints each as a stamp.
 * CurrentLayout breaks, shortens and measures the lines in shares of the font size, and keeps the
 * result until the text or its limits change. PreferredSize and Draw both scale that one layout up
 * by the font size, so the size reported and the lines painted agree.
 */
#include "platform/draw/text.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "platform/devices.h"
#include "platform/draw/line_breaks.h"
#include "platform/draw/painter.h"
#include "platform/scene/scene_object.h"

namespace shop {

namespace {

constexpr std::string_view kEllipsis = "…";
/// A line drawn in whole pixels can come out a little wider than it measures. A shortened one leaves room for
/// that, so that nothing cuts its end.
constexpr float kRoomForRounding = 0.95f;

/// Takes the last character off UTF-8 text, and the spaces before it.
void DropLastCharacter(std::string& line) {
    // Continuation bytes look like 10xxxxxx, so popping stops after the byte that begins the
    // character: of E2 80 A6, the bytes of "…", A6 and 80 go first and E2 ends the loop.
    while (!line.empty()) {
        const auto byte = static_cast<unsigned char>(line.back());
        line.pop_back();
        if ((byte & 0xC0) != 0x80) break;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
}

// Needs at least one line and one row, since it works on the last line kept. If not even one
// character fits beside the ellipsis, the ellipsis stands alone.
void Shorten(std::vector<std::string>& lines, std::size_t rows,
             const std::function<bool(std::string_view)>& fits) {
    if (lines.size() <= rows && std::ranges::all_of(lines, fits)) return;
    lines.resize(std::min(lines.size(), rows));
    std::string& last = lines.back();
    while (!last.empty() && !fits(last + std::string(kEllipsis))) DropLastCharacter(last);
    last += kEllipsis;
}

}  // namespace

/// Lengths are shares of the font size.
struct Text::Layout {
    std::string text;
    float room = 0;
    std::size_t rows = 0;
    std::vector<std::string> lines;
    std::vector<float> widths;
};

const Text::Layout& Text::CurrentLayout() const {
    // A rectangle that was sized to its text must hold it, however the sums were rounded.
    constexpr float kSlack = 0.01f;
    const Vec2 size = Object()->Size() / static_cast<float>(std::max(fontSize, 1));
    // A rectangle 320 wide at font size 32 gives 10, which becomes 10 * 0.95 + 0.01 = 9.51 when
    // shortening.
    const float room = wrap || shortens ? size.x * (shortens ? kRoomForRounding : 1) + kSlack
                                        : std::numeric_limits<float>::infinity();
    // At least one row, which Shorten relies on. The slack lets 2.995 rows count as 3.
    const std::size_t rows = shortens ? static_cast<std::size_t>(std::max(
                                            1.0f, std::floor(size.y / GraphicsDevice::kLineHeight + kSlack)))
                                      : std::numeric_limits<std::size_t>::max();
    // Without wrapping or shortening both limits are constant, so a new font size or rectangle
    // reuses the layout.
    if (layout_ && layout_->room == room && layout_->rows == rows && layout_->text == text) return *layout_;

    GraphicsDevice& device = *Devices::Current().graphics;
    const auto fits = [&](std::string_view line) { return device.TextWidth(line) <= room; };
    std::vector<std::string> lines =
        BreakLines(text, [&](std::string_view line) { return !wrap || fits(line); });
    if (shortens && !lines.empty()) Shorten(lines, rows, fits);
    Layout layout{text, room, rows, std::move(lines), {}};
    for (const std::string& line : layout.lines) layout.widths.push_back(device.TextWidth(line));
    layout_ = std::make_shared<Layout>(std::move(layout));
    return *layout_;
}

Vec2 Text::PreferredSize() const {
    const Layout& layout = CurrentLayout();
    const float height = static_cast<float>(layout.lines.size()) * GraphicsDevice::kLineHeight;
    return Vec2{std::ranges::max(layout.widths), height} * static_cast<float>(fontSize);
}

void Text::Draw(Painter& painter) const {
    if (text.empty() || fontSize <= 0) return;
    const Layout& layout = CurrentLayout();
    const Rect room = Object()->LocalRect();
    const auto size = static_cast<float>(fontSize);
    const float lineHeight = size * GraphicsDevice::kLineHeight;
    const float rightward = align == TextAlign::Left ? 0 : align == TextAlign::Centre ? 0.5f : 1;
    const float downward = anchor == TextAnchor::Top ? 0 : anchor == TextAnchor::Middle ? 0.5f : 1;
    // With 100 units of height and 40 of text, Middle starts 30 below the top edge.
    const float top = room.max.y - (room.Size().y - PreferredSize().y) * downward;
    const float alignedAt = glm::mix(room.min.x, room.max.x, rightward);

    const auto drawLines = [&](Color tint, float rim) {
        for (std::size_t index = 0; index < layout.lines.size(); ++index) {
            const auto cornerFor = [&](float width) {
                return Vec2{alignedAt - width * rightward, top - static_cast<float>(index + 1) * lineHeight};
            };
            // The measured box is checked first, so that a line out of view asks for no stamp.
            const Vec2 measured{layout.widths[index] * size, lineHeight};
            if (!painter.Shows({cornerFor(measured.x), cornerFor(measured.x) + measured})) continue;
            const Stamp stamp =
                painter.StampOf({.text = layout.lines[index], .fontSize = fontSize, .rim = rim});
            if (!stamp.texture) continue;
            // Aligned by the stamp's own width, which whole pixels can make differ from the
            // measured one.
            const Vec2 corner = painter.Snapped(cornerFor(stamp.size.x));
            painter.Box(stamp.texture, {corner - stamp.margin, corner + stamp.size + stamp.margin}, tint);
        }
    };
    // The outline goes first, beneath the letters, and fades with them.
    if (outlineWidth > 0) drawLines(outlineColor.WithAlpha(outlineColor.a * color.a), outlineWidth);
    drawLines(color, 0);
}

}  // namespace shop
