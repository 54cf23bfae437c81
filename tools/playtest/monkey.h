#pragma once

#include <map>
#include <string>

#include "playtest/player.h"

namespace shop::playtest {

/// Game seconds, by scene and mode.
using TimeSpent = std::map<std::string, double>;

/// A saved game with some coins and upgrades, so that there is something to buy and every level is met.
Case SomeSavedGame(std::uint32_t seed);

/// Plays as a small child would, with taps, flurries, drags that go nowhere, the menu and the back key, for
/// `seconds` in all. Wild moves alone would seldom get past a scene's first step, so they come in spells,
/// between which the steady player takes the day further.
void GoWild(Player& player, double seconds, TimeSpent& spent);

}  // namespace shop::playtest
