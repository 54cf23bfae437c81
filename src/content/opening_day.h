#pragma once

#include <string_view>

#include "game/day/supermarket_game_manager.h"

namespace shop::content {

/// The kept manager, made and loaded now if there is none, on the morning of a day with nothing to clean.
Ref<SupermarketGameManager> BeginQuietMorning();

/// For a shop scene that is opened directly: makes the day that would have led to it in `mode`, so that the
/// hall can carry on afterwards. Other scenes need none. A day that has begun already is left as it is.
void PrepareDayFor(std::string_view scene, std::string_view mode);

}  // namespace shop::content
