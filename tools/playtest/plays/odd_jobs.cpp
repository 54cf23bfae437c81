/*
 * Plays five small scenes with one and the same move. Each call rubs a touch pad if one can be
 * touched, else carries one item to its target, and only when neither is possible looks for the
 * victory button. Nothing is remembered between calls except the stages already pictured.
 */
#include "game/minigames/cleaning/cloth.h"
#include "playtest/player.h"
#include "playtest/plays/moves.h"

namespace shop::playtest {
namespace {

bool Rub(Player& player) {
    const Ref<MyTouchPad> pad = player.Touchable<MyTouchPad>();
    if (!pad) return false;
    ShotAfter(player, "rub", 0.6);
    player.Down(pad->Object());
    player.Circle(pad->Object(), 60, 1.5);
    player.Shot("rubbing");
    player.Up();
    return true;
}

// Takes the first item that is active, has a target and can be touched, and leaves the others to
// later calls. Stages are named after the type of the target's launcher, so several items of one
// type share one pair of pictures.
bool Carry(Player& player) {
    for (const Ref<DragItem>& item : player.FindAll<DragItem>()) {
        const Refs<SceneObject> targets = item->targetTrans();
        if (!item->isActive || targets.empty() || !player.CanTouch(item->Object())) continue;
        const std::string stage = targets.front()->Get<DragItemAnimLauncher>()->Type().name;
        ShotAfter(player, stage, 1.6);
        player.TryDrag(item->Object(), targets.front());
        ShotAfter(player, stage + "-dropped", 0.8);
        return true;
    }
    return false;
}

void Move(Player& player) {
    if (!Rub(player) && !Carry(player)) LeaveByVictory(player);
}

// One play per scene, since a Play names a single scene.
std::vector<Play> MakePlays() {
    std::vector<Play> plays;
    for (const char* scene : {"Sweeping", "WindowWiping", "VanWash", "FruitSwap", "VegetableSwap"})
        plays.push_back({.scene = scene, .move = Move});
    return plays;
}

const Registration kOddJobs(MakePlays());

}  // namespace
}  // namespace shop::playtest
