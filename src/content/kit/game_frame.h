#pragma once

#include <string>

#include "content/kit/node.h"
#include "ui/victory/victory_view.h"

// What goes round a game, and how it is started. A side game is one that is no part of the shop day: it has
// a tent on the fairground, and leads back there.

namespace shop::content {

/// The menu, hints, effects and tune of a place in the shop. The back key leads to the hall.
void AddShopGameFrame(Node canvas);

struct SideGameStyle {
    std::string tune = "games";
};

/// The ways out, hints, effects and tune of a side game, and the victory panel that ends it.
Ref<VictoryView> AddSideGameFrame(Node canvas, const SideGameStyle& style = {});

/// An action that opens the victory panel once the child has had `seconds` to admire the finished work.
Callback VictorySoon(Ref<VictoryView> victory, float seconds = 1.5f);

/// Runs `action` once the scene has faded in.
void StartSoon(Callback action);
/// Sends `message` to `target`, `delay` seconds after it starts.
void SendAtStart(Node target, std::string message, float delay = 0);

}  // namespace shop::content
