#include "platform/draw/rim.h"

#include <algorithm>
#include <cmath>

namespace shop {
namespace {

/// Fainter pixels, such as a soft shadow's, are no part of the shape.
constexpr int kSolidAlpha = 128;

int AlphaAt(const Bitmap& shape, int x, int row) {
    return x >= 0 && row >= 0 && x < shape.width && row < shape.height ? shape.At(x, row).a : 0;
}

bool IsDeepInside(const Bitmap& shape, int x, int row) {
    return std::min({AlphaAt(shape, x, row), AlphaAt(shape, x - 1, row), AlphaAt(shape, x + 1, row),
                     AlphaAt(shape, x, row - 1), AlphaAt(shape, x, row + 1)}) >= kSolidAlpha;
}

/// Brightens a disc with a smooth edge.
void Dab(Bitmap& rim, int centreX, int centreRow, float radius) {
    const int reach = static_cast<int>(std::lround(radius));
    for (int row = std::max(centreRow - reach, 0); row <= std::min(centreRow + reach, rim.height - 1);
         ++row) {
        for (int x = std::max(centreX - reach, 0); x <= std::min(centreX + reach, rim.width - 1); ++x) {
            std::uint8_t& alpha = rim.At(x, row).a;
            if (alpha == 255) continue;
            const int squared = (x - centreX) * (x - centreX) + (row - centreRow) * (row - centreRow);
            const float cover =
                std::clamp(radius + 0.5f - std::sqrt(static_cast<float>(squared)), 0.0f, 1.0f);
            alpha = std::max(alpha, static_cast<std::uint8_t>(cover * 255));
        }
    }
}

}  // namespace

Bitmap MakeRim(const Bitmap& shape, float width, int margin) {
    Bitmap rim(shape.width + 2 * margin, shape.height + 2 * margin, {255, 255, 255, 0});
    for (int row = 0; row < shape.height; ++row) {
        for (int x = 0; x < shape.width; ++x) {
            const int alpha = shape.At(x, row).a;
            if (alpha < kSolidAlpha || IsDeepInside(shape, x, row)) continue;
            // How much of an edge pixel is covered tells how far past its middle the edge lies.
            Dab(rim, x + margin, row + margin, width + static_cast<float>(alpha) / 255 - 0.5f);
        }
    }
    for (int row = 0; row < shape.height; ++row) {
        for (int x = 0; x < shape.width; ++x) {
            if (IsDeepInside(shape, x, row)) rim.At(x + margin, row + margin).a = 0;
        }
    }
    return rim;
}

}  // namespace shop
