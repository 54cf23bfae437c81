#include "platform/draw/text.h"

#include <algorithm>
#include <limits>

#include "platform/devices.h"
#include "platform/draw/line_breaks.h"
#include "platform/scene/scene_object.h"

namespace shop {

/// Lengths are shares of the font size.
struct Text::Layout {
    std::string text;
    float room = 0;
    std::vector<std::string> lines;
    std::vector<float> widths;
};

const Text::Layout& Text::CurrentLayout() const {
    // A rectangle that was sized to its text must hold it, however the sums were rounded.
    constexpr float kSlack = 0.01f;
    const float room = wrap ? Object()->Size().x / static_cast<float>(std::max(fontSize, 1)) + kSlack
                            : std::numeric_limits<float>::infinity();
    if (layout_ && layout_->room == room && layout_->text == text) return *layout_;

    GraphicsDevice& device = *Devices::Current().graphics;
    const auto fits = [&](std::string_view line) { return !wrap || device.TextWidth(line) <= room; };
    Layout layout{text, room, BreakLines(text, fits), {}};
    for (const std::string& line : layout.lines) layout.widths.push_back(device.TextWidth(line));
    layout_ = std::make_shared<Layout>(std::move(layout));
    return *layout_;
}

Vec2 Text::PreferredSize() const {
    const Layout& layout = CurrentLayout();
    const float height = static_cast<float>(layout.lines.size()) * GraphicsDevice::kLineHeight;
    return Vec2{std::ranges::max(layout.widths), height} * static_cast<float>(fontSize);
}

void Text::Draw(Painter&) const {}

}  // namespace shop
