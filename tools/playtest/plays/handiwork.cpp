/*
 * Plays four scenes of work done by hand: three in which arrows are followed with the finger, and
 * a bath in which beetles are dragged to a jar and a puppy is showered. FollowArrows makes one
 * trace a call and Bathe moves one beetle a call, so both look at the scene afresh each time.
 * Stage names asked of player.Once keep count of the traces.
 */
#include "game/minigames/pet_bath/chong_move.h"
#include "game/minigames/pet_bath/shower.h"
#include "interaction/drag/drag_item.h"
#include "interaction/gestures/arrow_orbit_btn.h"
#include "playtest/player.h"
#include "playtest/plays/moves.h"

namespace shop::playtest {
namespace {

constexpr int kMostTraces = 20;

/// Numbers the traces of a visit. The numbers run out, so that tracing in vain counts as being stuck.
std::string NextStage(Player& player) {
    // Gives "trace1" to "trace19", each one once; after that every trace gets the same plain
    // "trace".
    for (int cut = 1; cut < kMostTraces; ++cut) {
        if (std::string name = Format("trace{}", cut); player.Once(name)) return name;
    }
    return "trace";
}

/// The paper heart has its face, or the biscuit its last chocolate.
bool IsDecorated(const Player& player) {
    const Refs<SceneObject> chocolates = player.FindAll("Chocolate");
    // The test for an empty list must come before back(), which needs at least one element.
    return player.Sees("Heart/Face") || (!chocolates.empty() && chocolates.back()->LocalPosition().x < 1);
}

void FollowArrows(Player& player) {
    if (LeaveByVictory(player)) return;
    for (const Ref<ArrowOrbitBtn>& arrows : player.FindAll<ArrowOrbitBtn>()) {
        // The first button stands for the whole set: if it cannot be touched, these arrows are not
        // open to be followed now.
        if (arrows->btns.empty() || !player.CanTouch(arrows->btns.front())) continue;
        const std::string stage = NextStage(player);
        player.Wait(0.8);
        player.Shot(stage);
        player.Trace({arrows->btns.begin(), arrows->btns.end()});
        player.Wait(0.6);
        player.Shot(stage + "-working");
        player.Wait(0.75);
        player.Shot(stage + "-done");
        return;
    }
    // Reached only when no arrows could be followed in this call.
    if (IsDecorated(player)) {
        player.Wait(0.5);
        player.Shot("finished");
    }
}

void Bathe(Player& player) {
    if (LeaveByVictory(player)) return;
    if (const auto beetle = player.Touchable<DragItem>(); beetle && beetle->isActive) {
        player.Wait(1.5);
        player.Shot(Format("beetles{}", player.FindAll<ChongMove>().size()));
        // The first one is dropped on the way, and must crawl on.
        const Spot goal(player.Find("Jar"), player.Once("drop") ? Vec2{700, 0} : Vec2{0});
        // The goal is 700 to the side for the first drag only; later ones end at the jar itself.
        player.TryDrag(beetle->Object(), goal);
        player.Wait(0.6);
        return;
    }
    // The shower's turn comes only when the beetle found is not active, or there is none to touch.
    const Ref<DragWithFloatValue2> shower = player.Find<PetShowerCtrl>()->huaSa;
    if (shower->isPlaying && player.CanTouch(shower->DragItem)) {
        player.Wait(1);
        player.Shot("shower");
        player.Down(shower->DragItem);
        player.MoveTo(player.Find("Puppy"));
        player.Circle(player.Find("Puppy"), 90, 3, 1);
        // Taken before the finger lifts, while the shower is still held over the puppy.
        player.Shot("washing");
        player.Up();
    } else if (shower->floatValue >= 1) {
        player.Shot("clean");
    }
}

const Registration kHandiwork(std::vector<Play>{{.scene = "FruitCutting", .move = FollowArrows},
                                                {.scene = "DoughRolling", .move = FollowArrows},
                                                {.scene = "Scissors", .move = FollowArrows},
                                                {.scene = "PetBath", .move = Bathe}});

}  // namespace
}  // namespace shop::playtest
