#pragma once

#include <filesystem>
#include <memory>

#include "platform/draw/graphics_device.h"

namespace shop::desktop {

/// Real drawing with no window, for `Display::Capture`. It starts no renderer until something is drawn.
std::shared_ptr<GraphicsDevice> MakeHeadlessGraphics(const std::filesystem::path& assetFolder);

}  // namespace shop::desktop
