#include "playtest/player.h"

namespace shop::playtest {
namespace {

void Move(Player& player) {
    player.Shot("title");
    player.TryTap("StartButton");
}

const Registration kTitle(Play{.scene = "Start", .move = Move});

}  // namespace
}  // namespace shop::playtest
