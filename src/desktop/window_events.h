#pragma once

#include <SDL.h>

#include "platform/core/math.h"

namespace shop::desktop {

/// Passes a touch, mouse, key or focus event on to `Input`. The mouse reports in the units of `windowSize`,
/// which on a high-density display are larger than the screen's pixels.
void FeedInput(const SDL_Event& event, glm::ivec2 windowSize);

}  // namespace shop::desktop
