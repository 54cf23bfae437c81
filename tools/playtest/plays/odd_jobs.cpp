#include "game/minigames/cleaning/cloth.h"
#include "playtest/player.h"

namespace shop::playtest {
namespace {

/// Waits for the hint before a stage's picture is taken.
void Look(Player& player, const std::string& stage, double seconds) {
    if (!player.Once(stage)) return;
    player.Wait(seconds);
    player.Shot(stage);
}

bool Rub(Player& player) {
    const Ref<MyTouchPad> pad = player.Touchable<MyTouchPad>();
    if (!pad) return false;
    Look(player, "rub", 0.6);
    player.Down(pad->Object());
    player.Circle(pad->Object(), 60, 1.5);
    player.Shot("rubbing");
    player.Up();
    return true;
}

bool Carry(Player& player) {
    for (const Ref<DragItem>& item : player.FindAll<DragItem>()) {
        const Refs<SceneObject> targets = item->targetTrans();
        if (!item->isActive || targets.empty() || !player.CanTouch(item->Object())) continue;
        const std::string stage = targets.front()->Get<DragItemAnimLauncher>()->Type().name;
        Look(player, stage, 1.6);
        player.TryDrag(item->Object(), targets.front());
        Look(player, stage + "-dropped", 0.8);
        return true;
    }
    return false;
}

void Move(Player& player) {
    if (Rub(player) || Carry(player) || !player.Touchable("NextBtn")) return;
    Look(player, "victory", 0.6);
    player.TryTap("NextBtn");
}

std::vector<Play> MakePlays() {
    std::vector<Play> plays;
    for (const char* scene : {"Sweeping", "WindowWiping", "VanWash", "FruitSwap", "VegetableSwap"})
        plays.push_back({.scene = scene, .move = Move});
    return plays;
}

const Registration kOddJobs(MakePlays());

}  // namespace
}  // namespace shop::playtest
