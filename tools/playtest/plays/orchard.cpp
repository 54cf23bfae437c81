/*
 * Plays the orchard from watering through picking to packing. Move finds the current stage by
 * which tool can be touched, and Fetch makes the same stroke for each: down on the tool, over to
 * the source, on to a target if there is one, and up. Each call fetches once, so a stage repeats
 * until its tool is gone or its source runs out.
 */
#include "interaction/carrying/counted_carry.h"
#include "playtest/player.h"
#include "playtest/plays/moves.h"

namespace shop::playtest {
namespace {

// Objects of that name without a TriggerActivation are passed over. When none is left the result
// is null, and Fetch then does nothing.
Ref<SceneObject> StillThere(std::string_view name) {
    for (const auto& object : Sight::FindAll(name)) {
        if (object->Get<TriggerActivation>()) return object;
    }
    return nullptr;
}

/// Takes the tool from the stump to `from`, and on to `to` if there is one.
void Fetch(Player& player, const std::string& stage, Ref<SceneObject> tool, Ref<SceneObject> from,
           Ref<SceneObject> to = {}) {
    if (!from) return;
    player.Wait(0.8);
    player.Shot(stage);
    player.Down(tool);
    player.MoveTo(Spot(from).Pixel(), 0.15);
    player.Wait(0.3);
    player.Shot(stage + "-reached");
    // Watering gives no target, so the can is let go where it reached the blossom.
    if (to) player.MoveTo(to, 0.5);
    player.Wait(0.5);
    player.Up();
}

void Move(Player& player) {
    if (LeaveByVictory(player)) return;
    if (const auto can = player.Touchable("Watering/StartBtn")) {
        Fetch(player, "watering", can, StillThere("Blossom"));
    } else if (const auto glove = player.Touchable("Picking/StartBtn")) {
        Fetch(player, "picking", glove, StillThere("Apple"), player.Find("AppleBasket"));
    } else if (const auto packer = player.Touchable<ItemCarry2>()) {
        const auto basket = player.Find("AppleBasket");
        // Packing goes on one call at a time for as long as the basket holds something.
        if (basket->Get<ItemInventory>()->HaveItem()) {
            Fetch(player, "packing", packer->Object(), basket, player.Find("Box"));
        } else {
            player.Shot("packed");
        }
    }
}

const Registration kOrchard(Play{.scene = "Orchard", .move = Move});

}  // namespace
}  // namespace shop::playtest
