#pragma once

#include "content/kit/node.h"

namespace shop::content {

/// The list of other games, the largest of the panels that have links.
inline constexpr Vec2 kGameListSize{1100, 630};
inline constexpr Vec2 kGameListAt{0, -10};

// The panels go on `canvas`. Their buttons go into `buttons`, in a column down the right edge.

/// The customer-service panel.
void AddHelpPanel(Node canvas, Node buttons);

/// The three panels of recommended games; nothing in a run that has no list to ask for.
void AddRecommendedGames(Node canvas, Node buttons);

}  // namespace shop::content
