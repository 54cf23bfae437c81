/*
 * Plays the map by sending the avatar to the end farther from its last level. Move takes one step
 * per call: it does nothing once a level is clicked, closes an open menu, or goes Back if other
 * scenes were visited. Otherwise it looks around once, drags the map until the far tent can be
 * seen, and taps it.
 */
#include "game/level_map/level_map.h"

#include "foundation/saving/player_save_data.h"
#include "playtest/player.h"

namespace shop::playtest {
namespace {

void Move(Player& player) {
    const Ref<MapSceneTemplate> map = player.Find<MapSceneTemplate>();
    if (map->LevelBtnIsClicked || player.TryTap("Menu/CloseBtn")) return;
    // Every small game leads back here, and the shop's day is waiting.
    if (player.Visited().size() > 1) return player.Press(Key::Back);
    if (player.Once("look around")) {
        player.Wait(1);
        player.Shot("open");
        // Read before the tap, since the wait below needs exactly one coin more than this.
        const int coins = PlayerSaveDataEx::GetCoin();
        if (player.TryTap("Chest"))
            player.WaitUntil("a coin", [&] { return PlayerSaveDataEx::GetCoin() == coins + 1; });
    }

    // The far end from where the avatar stands.
    const bool onwards = PlayerSaveData::GetLastLevel() < std::ssize(map->buttons) / 2;
    // With 20 buttons, a last level of 9 picks the last tent and 10 the first.
    const Ref<SceneObject> tent = (onwards ? map->buttons.back() : map->buttons.front())->Object();
    // Tests a spot 120 beyond the tent, so a tent at the very edge is still dragged further in.
    // Each call drags once and the next tests again.
    if (!player.IsOnScreen(Spot(tent, {onwards ? 120 : -120, 0}).Pixel())) {
        const float reach = onwards ? 300 : -300;
        player.Drag({map->targetTran, {reach, 0}}, {map->targetTran, {-reach, 0}});
        player.Wait(1);
        return player.Shot(onwards ? "onwards" : "back");
    }
    player.TryTap(tent);
    player.Wait(2.2);
    player.Shot("arrived");
}

const Registration kLevelMap(Play{
    .scene = "LevelMap", .move = Move, .cases = {{}, {.label = "back", .prefs = {{"LastLevel", 50}}}}});

}  // namespace
}  // namespace shop::playtest
