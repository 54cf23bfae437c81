#pragma once

#include "content/kit/node.h"

namespace shop::content {

/// What a game outside the shop day needs around it: the menu, hints, effects, music, and a victory that
/// leads to the title. Returns what to call when the game is won.
Callback AddSideGameFrame(Node canvas);

}  // namespace shop::content
