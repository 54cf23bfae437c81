#pragma once

#include "content/scenes/shelves/shelf.h"
#include "game/minigames/goods_swap/replenishment_game2.h"
#include "interaction/drag/one_time_drop.h"
#include "interaction/gestures/arrow_orbit_btn.h"

namespace shop::content {

/// The swap of the shelf's goods, and the progress bar that all its cleaning uses.
Ref<ReplenishmentGame2> AddShelfSwap(const Shelf& shelf);

/// A layer of `parent` that is there only while the shelf is being cleaned.
Node AddCleaningLayer(const Shelf& shelf, Node parent, std::string name);

/// An arrow slide along which a hand keeps showing the way.
Ref<ArrowOrbitBtn> AddShownSlide(Node parent, std::string name, Vec2 from, Vec2 to);

struct LoosePlug {
    Ref<DragItemTrigger1Time> drop;
    Node pluggedIn;  ///< For the game to fade in.
};

/// The furniture's plug, lying on the floor at the end of its cable.
LoosePlug AddLoosePlug(const Shelf& shelf);

/// An action that fades `mess` away.
Callback Vanishing(Node mess);

}  // namespace shop::content
