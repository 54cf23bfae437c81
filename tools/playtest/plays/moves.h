#pragma once

#include <string>
#include <string_view>

#include "interaction/rubbing/rub_task.h"
#include "playtest/player.h"

// Moves that several plays make.

namespace shop::playtest {

/// Takes the picture of a stage `seconds` after it is first seen, which gives its hint time to show.
void ShotAfter(Player& player, const std::string& stage, double seconds);

/// Presses on `path` unless the finger is down already, since a lost focus lifts whatever a stroke holds.
/// Says whether it pressed.
bool TakeUp(Player& player, std::string_view path);

/// With the task's tool in hand, rubs its area until it is nearly clean, takes the picture of `stage`, and
/// rubs on well past the end, as a child does.
void RubPastTheEnd(Player& player, Ref<DragWithFloatValue2> task, float radius, const std::string& stage);

/// Once the victory panel is up, takes its picture and taps its button. Says whether it did.
bool LeaveByVictory(Player& player);

}  // namespace shop::playtest
