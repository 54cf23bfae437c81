#pragma once

#include "content/kit/node.h"
#include "ui/victory/victory_view.h"

namespace shop::content {

/// The scene's `VictoryView`: a trophy over the dimmed scene, confetti, and a button "NextBtn". Further
/// buttons go into its child "group_buttons".
Ref<VictoryView> AddVictoryOverlay(Node canvas);

}  // namespace shop::content
