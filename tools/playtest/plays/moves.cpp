#include "playtest/plays/moves.h"

namespace shop::playtest {

void ShotAfter(Player& player, const std::string& stage, double seconds) {
    if (!player.Once(stage)) return;
    player.Wait(seconds);
    player.Shot(stage);
}

bool TakeUp(Player& player, std::string_view path) {
    if (Input::PointerHeld()) return false;
    player.Down(player.Find(path));
    return true;
}

bool LeaveByVictory(Player& player) {
    if (!player.Touchable("NextBtn")) return false;
    ShotAfter(player, "victory", 1.5);
    return player.TryTap("NextBtn");
}

}  // namespace shop::playtest
