#pragma once

#include "playtest/player.h"

namespace shop::playtest {

/// Does one wild thing, as a small child would: a tap, a flurry, a drag that may go nowhere, a key, a pause.
void MakeWildMove(Player& player);

}  // namespace shop::playtest
