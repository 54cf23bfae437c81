#pragma once

#include <string>
#include <string_view>

#include "playtest/player.h"

// Moves that several plays make.

namespace shop::playtest {

/// Takes the picture of a stage `seconds` after it is first seen, which gives its hint time to show.
void ShotAfter(Player& player, const std::string& stage, double seconds);

/// Presses on `path` unless the finger is down already, since a lost focus lifts whatever a stroke holds.
/// Says whether it pressed.
bool TakeUp(Player& player, std::string_view path);

/// Once the victory panel is up, takes its picture and taps its button. Says whether it did.
bool LeaveByVictory(Player& player);

}  // namespace shop::playtest
