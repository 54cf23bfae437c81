#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "interaction/drag/drag_item.h"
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

/// Armed, and neither carried, nor held by a target, nor on its way home.
bool IsAtRest(const DragItem& item);

/// Drops `item` on `place` with a swift move, where a small child would put it first, such as into the
/// customer's basket, and throws `Stuck` unless `taken` holds within a second. Nothing when it is out of
/// reach.
void DropAsAChildWould(Player& player, Ref<SceneObject> item, const Spot& place, const std::string& placeName,
                       const std::function<bool()>& taken);

/// Once the victory panel is up, takes its picture and taps its button. Says whether it did.
bool LeaveByVictory(Player& player);

}  // namespace shop::playtest
