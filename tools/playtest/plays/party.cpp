/*
 * Goes through the party by tapping whatever can be touched, one step per call, with the victory
 * button tried first and the cake last.
 */
#include "playtest/player.h"

namespace shop::playtest {
namespace {

void Move(Player& player) {
    player.Wait(1.5);
    if (player.Touchable("NextBtn")) {
        player.Wait(1.5);
        player.Shot("victory");
        // The first time round this visits the camera, and after that it moves on.
        player.TryTap(player.Once("camera") ? "CameraBtn" : "NextBtn");
    } else if (player.Touchable("ThanksBtn")) {
        player.Shot("greeting");
        player.TryTap("ThanksBtn");
    } else if (player.Touchable("Present")) {
        player.Shot("present");
        player.TryTap("Present");
    } else if (player.Find("TapAnywhere")) {
        player.Shot("cake");
        player.Tap(player.Find("Cake"));
    }
}

const Registration kParty(Play{.scene = "VictoryParty", .move = Move});

}  // namespace
}  // namespace shop::playtest
