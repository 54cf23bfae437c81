#include "playtest/player.h"

namespace shop::playtest {
namespace {

void Move(Player& player) {
    player.Shot("hall");
    player.TryTap("HomeButton");
}

const Registration kHall(Play{.scene = "Map", .move = Move});

}  // namespace
}  // namespace shop::playtest
