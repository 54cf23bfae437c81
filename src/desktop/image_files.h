#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/draw/bitmap.h"

/// SVG, PNG and JPEG, on SDL2_image.
namespace shop::desktop::ImageFiles {

/// The size of its view box; nothing for a file that is missing or has none.
std::optional<Vec2> SvgSize(const std::filesystem::path& file);
/// It fills `pixels` exactly. Empty when the file cannot be drawn.
Bitmap RasteriseSvg(const std::filesystem::path& file, glm::ivec2 pixels);

std::string EncodePng(const Bitmap& bitmap);
/// Safe for bytes from the web: what a file may cost is checked before anything is unpacked.
std::optional<Bitmap> Decode(std::string_view bytes, int longestSide);

}  // namespace shop::desktop::ImageFiles
