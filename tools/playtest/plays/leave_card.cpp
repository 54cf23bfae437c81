#include "content/adverts/advert_card.h"
#include "game/day/takings_guard.h"
#include "playtest/player.h"

namespace shop::playtest {
namespace {

/// An advert card lies in front of this one, and is answered first.
bool IsAsked(Player& player) {
    const Ref<TakingsGuard> guard = player.Find<TakingsGuard>();
    return guard && guard->question->isShowing() && !player.Find<content::AdvertCard>();
}

/// The player stays, unless its case is about leaving.
void Answer(Player& player) {
    player.Wait(0.8);
    player.Shot("stay-or-leave");
    if (player.TryTap(player.CurrentCase().label == "leave" ? "LeaveBtn" : "StayBtn")) player.Wait(1);
}

const Registration kLeaveCard(Play{.when = IsAsked, .move = Answer, .cases = {}});

}  // namespace
}  // namespace shop::playtest
