/*
 * Gets an advert card out of the way: the move gives the card a moment to vanish by itself, then
 * takes its picture and either sits out a reward video or taps a button.
 */
#include "content/adverts/advert_card.h"
#include "playtest/player.h"

namespace shop::playtest {
namespace {

using content::AdvertCard;

bool WillWatch(Player& player) {
    const Videos habit = player.CurrentCase().videos;
    // The generator is drawn from only for ByChance, so a fixed habit leaves its sequence alone.
    return habit == Videos::ByChance ? player.Chance().Int(0, 1) == 0 : habit == Videos::Watch;
}

void Move(Player& player) {
    const Ref<AdvertCard> advert = player.Find<AdvertCard>();
    const std::string name = advert->Object()->name;
    const auto isGone = [&] { return !advert; };
    if (player.WaitFor(isGone, 0.6)) return;
    player.Shot(name);
    if (name == "RewardVideo" && WillWatch(player)) {
        player.WaitUntil("the video to end", isGone);
    } else {
        // Only the Exit card has a second answer, Quit, for a case that leaves; a video that is
        // not watched is closed too.
        player.TryTap(advert->card->Find(name == "Exit" && player.CurrentCase().leaves ? "Quit" : "Close"));
    }
}

bool IsCardOpen(Player& player) {
    return static_cast<bool>(player.Find<AdvertCard>());
}

// Having no scene, this comes before every scene's own play.
const Registration kAdvertCards(Play{.when = IsCardOpen, .move = Move, .cases = {}});

}  // namespace
}  // namespace shop::playtest
