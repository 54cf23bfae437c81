#pragma once

#include "content/kit/node.h"
#include "game/hall/supermarket_display_ctrl.h"

// The pieces of the hall, from back to front. Each hands what it makes to the hall's controller.

namespace shop::content::hall {

using Control = SupermarketDisplayCtrl;

/// The room, its furniture and its people.
void AddShopFloor(Node canvas, Control& hall);
void AddChores(Node canvas, Control& hall);
void AddButtons(Node canvas, Control& hall);
/// The customer's thought, which holds the buttons that serve it.
void AddThought(Node customer, Control& hall);
void AddBadges(Node canvas, Control& hall);
void AddSummary(Node canvas, Control& hall);
void AddUpgradeOffer(Node canvas);
void AddRateUsPrompt(Node canvas);

/// A layer whose middle rises when the banner shows.
Node AddBannerAwareLayer(Node parent, std::string name);
/// Gives a button a grey, locked face for whenever it cannot be pressed, and beckons otherwise.
void BeckonUnlessLocked(Node button, std::string_view greyFace);

}  // namespace shop::content::hall
