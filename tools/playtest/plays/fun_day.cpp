/*
 * Moves a player through three scenes: a fruit race, a juice party and a picnic story. Each move
 * function looks at what can be touched or seen at that moment, takes the steps that are open, and
 * keeps nothing between calls, so a scene is got through by calling its function again and again.
 * LeaveByVictory comes first in each, and ends the call when it returns true.
 */
#include "interaction/ambient/lively_props.h"
#include "playtest/player.h"
#include "playtest/plays/moves.h"
#include "ui/scores/timers.h"
#include "ui/story/dialogue.h"
#include "ui/story/slide_projector.h"

namespace shop::playtest {
namespace {

constexpr double kSettleTime = 0.8;

// Checks before the settling time and taps after it, so the result can still be false if the thing
// has gone in between.
bool TapOn(Player& player, const std::string& name) {
    if (!player.Touchable(name)) return false;
    ShotAfter(player, name, kSettleTime);
    return player.TryTap(name);
}

void Race(Player& player) {
    if (LeaveByVictory(player)) return;
    if (TapOn(player, "Go")) ShotAfter(player, "countdown", 1.6);
    // In the case labelled "idle" the player presses Go but picks nothing, and the race runs on
    // without it.
    if (player.Find<CountDown2>()->isPlaying && player.CurrentCase().label != "idle") {
        if (player.FindAll("Fruit").size() < 8) player.Shot("picking");
        if (TapOn(player, "Fruit")) player.Wait(0.3);
    }
    if (player.Sees("Clock")) ShotAfter(player, "clock", 1.8);
    if (player.Sees("Tally")) ShotAfter(player, "tally", 4.2);
    if (player.Sees("ReportCard")) ShotAfter(player, "report", 5.9);
}

void MakeJuice(Player& player) {
    if (LeaveByVictory(player)) return;
    if (const auto scissors = player.Touchable("Scissors")) {
        ShotAfter(player, "present", kSettleTime);
        player.TryDrag(scissors, player.Find("Present"));
        ShotAfter(player, "cutting", 0.3);
        ShotAfter(player, "opening", 1.1);
    }
    if (TapOn(player, "Tongs")) ShotAfter(player, "carrying", 0.6);
    if (TapOn(player, "Blend")) ShotAfter(player, "blending", 1.4);
    // One bubble a call: those already triggered or out of reach are passed over, and the rest are
    // left to a fresh search.
    for (const auto& bubble : player.FindAll<ClickBoom>()) {
        if (bubble->isTrigger || !player.CanTouch(bubble->Object())) continue;
        ShotAfter(player, "bubble", kSettleTime);
        player.TryTap(bubble->Object());
        return;
    }
}

void ReadStory(Player& player) {
    if (LeaveByVictory(player)) return;
    if (player.Touchable("Comic/nextBtn")) {
        ShotAfter(player, "comic", 1.5);
        player.TryTap("Comic/nextBtn");
    }
    if (player.Touchable("Dialogue/nextBtn")) {
        // The index in the name gives each speech a picture of its own, such as "speech3".
        ShotAfter(player, Format("speech{}", player.Find<PlotDialogueDisplayCreater>()->index), kSettleTime);
        player.TryTap("Dialogue/nextBtn");
    }
    const auto show = player.Find<SlideProjector>();
    if (show->isShowing) ShotAfter(player, Format("slide{}", show->currentIndex), 2.6);
}

const Registration kRace(Play{.scene = "FruitRace", .move = Race, .cases = {{}, {.label = "idle"}}});
const Registration kJuice(Play{.scene = "JuiceParty", .move = MakeJuice});
const Registration kStory(Play{.scene = "PicnicStory", .move = ReadStory});

}  // namespace
}  // namespace shop::playtest
