#include "content/adverts/advert_card.h"
#include "game/day/day_guard.h"
#include "playtest/player.h"

namespace shop::playtest {
namespace {

/// An advert card lies in front of this one, and is answered first.
bool IsAsked(Player& player) {
    const Ref<DayGuard> guard = player.Find<DayGuard>();
    return guard && guard->question->isShowing() && !player.Find<content::AdvertCard>();
}

/// The player stays, unless its case is about leaving. The small button leads to the title or out of the
/// game.
void Answer(Player& player) {
    player.Wait(0.8);
    player.Shot("stay-or-leave");
    const bool answered = player.CurrentCase().leaves ? player.TryTap("LeaveBtn") || player.TryTap("QuitBtn")
                                                      : player.TryTap("StayBtn");
    if (answered) player.Wait(1);
}

const Registration kLeaveCard(Play{.when = IsAsked, .move = Answer, .cases = {}});

}  // namespace
}  // namespace shop::playtest
