/*
 * Plays the two baking scenes with at most one drag per move: an item to the bowl, or an icing bag
 * to one of its targets. Each move first tries to leave by the victory screen, then takes the
 * first thing that can be touched.
 */
#include "interaction/pouring/item_fly_in_out.h"
#include "interaction/steps/follow_mouse.h"
#include "playtest/player.h"
#include "playtest/plays/moves.h"

namespace shop::playtest {
namespace {

void Pour(Player& player) {
    if (LeaveByVictory(player)) return;
    if (player.Sees("Cake/Picture") && player.Once("baked")) {
        player.Wait(1.5);
        player.Shot("baked");
    }
    for (const auto& flight : player.FindAll<ItemFlyInOut>()) {
        if (!flight->mainItem->Get<FollowMouse>() || !player.CanTouch(flight->mainItem)) continue;
        player.Wait(0.8);
        player.Shot(flight->Object()->name);
        player.TryDrag(flight->mainItem, player.Find("Bowl"));
        player.Wait(1.7);
        player.Shot(flight->Object()->name + "-poured");
        return;
    }
}

void Ice(Player& player) {
    if (LeaveByVictory(player)) return;
    for (const auto& bag : player.FindAll<FollowMouse>()) {
        for (const auto& icing : bag->targetTriggers) {
            // A target without a Collider is passed over, which brings the bag to the next one.
            if (!icing->Get<Collider>() || !player.CanTouch(bag->This())) continue;
            player.Wait(0.6);
            // The picture is "plain" while the first target is still open and "begun" for any
            // later one.
            player.Shot(icing == bag->targetTriggers.front() ? "plain" : "begun");
            player.TryDrag(bag->This(), icing);
            return;
        }
    }
    if (!player.Sees("Bags")) {
        player.Shot("iced");
    }
}

const Registration kCakeMix(Play{.scene = "CakeMix", .move = Pour});
const Registration kCupcakes(Play{.scene = "Cupcakes", .move = Ice});

}  // namespace
}  // namespace shop::playtest
