#pragma once

#include "content/kit/node.h"
#include "game/minigames/ghosts/swatting.h"

namespace shop::content {

/// Makes `root` the panel of `game`, with a swatter that rests at `home` and stars that fly to the bar.
void AddSwatter(Node root, Ref<SwattingGame> game, Vec2 home);

/// The spot on a fly's or a ghost's `body` that the swatter hits.
Node AddSwatTarget(Node body);

}  // namespace shop::content
