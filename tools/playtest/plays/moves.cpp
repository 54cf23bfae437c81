/*
 * Carries out touches and pictures that plays of several scenes share. ShotAfter goes through
 * Once, so a stage costs its wait and picture a single time however often a play comes by. The
 * strokes differ in how they end: DropAsAChildWould lifts the finger itself, while TakeUp and
 * RubPastTheEnd leave it down for the caller.
 */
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

void RubPastTheEnd(Player& player, Ref<DragWithFloatValue2> task, float radius, const std::string& stage) {
    constexpr float kNearlyClean = 0.8f;
    constexpr double kTurn = 0.5;
    constexpr int kMostTurns = 20;
    constexpr double kRubbingOn = 3;
    player.MoveTo(task->triggerActivation);
    // Twenty turns of 0.5 make 10 seconds at most, so a task that stays below 0.8 cannot hold the
    // play up. The picture is then taken all the same.
    for (int turn = 0; turn < kMostTurns && task->floatValue < kNearlyClean; ++turn)
        player.Circle(task->triggerActivation, radius, kTurn);
    player.Shot(stage);
    player.Circle(task->triggerActivation, radius, kRubbingOn);
}

bool IsAtRest(const DragItem& item) {
    return item.isActive && !item.isPickUp && !item.isInAction && !item.isBackHomeAniming;
}

void DropAsAChildWould(Player& player, Ref<SceneObject> item, const Spot& place, const std::string& placeName,
                       const std::function<bool()>& taken) {
    const std::optional<Spot> from = player.Reach(item);
    if (!from) return;
    const std::string itemName = item->name;
    // Taken before the press, so it shows the item where it lay.
    player.Shot("child-" + placeName);
    // In one swift move, which passes over nothing on the way.
    player.Down(*from);
    player.JumpTo(place);
    player.Wait(0.1);
    player.Up();
    if (!player.WaitFor(taken, 1)) throw Stuck(Format("{} dropped on {} is sent back", itemName, placeName));
}

bool LeaveByVictory(Player& player) {
    if (!player.Touchable("NextBtn")) return false;
    ShotAfter(player, "victory", 1.5);
    return player.TryTap("NextBtn");
}

}  // namespace shop::playtest
