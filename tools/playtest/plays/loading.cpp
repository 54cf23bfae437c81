#include "playtest/player.h"

namespace shop::playtest {
namespace {

void Move(Player& player) {
    player.Wait(0.3);
    player.Shot("rolling");
}

// Opened by itself it has nowhere to go, so it is enough that the trolley rolls.
bool HasRolled(Player& player) {
    return player.Sees("Trolley") && player.Find("Trolley")->LocalPosition().x > 0;
}

const Registration kLoading(Play{.scene = "Loading", .move = Move, .cases = {{.finished = HasRolled}}});

}  // namespace
}  // namespace shop::playtest
