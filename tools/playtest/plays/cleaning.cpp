/*
 * Tries a slide, a rub and a carry in that order and stops after the first that acts, so that the
 * next move sees the new state of the game. The shelf plays are built from the table of sections,
 * with cases for the saved levels, and carry a check of the cooler that runs beside the moves. The
 * ghost play uses the carry alone, and puts a lesson in slowed time before it when its case has a
 * label.
 */
#include <algorithm>

#include "game/day/sections.h"
#include "game/minigames/cleaning/area_cleaning.h"
#include "game/minigames/cooler/cooler_game.h"
#include "game/minigames/ghosts/ghost_game.h"
#include "playtest/player.h"
#include "playtest/plays/moves.h"

// The shelves' morning tasks, the warehouse and the ghosts, which are made of the same three gestures.

namespace shop::playtest {
namespace {

using Day = SupermarketGameManager;

constexpr double kHintTime = 1.3;

bool TrySlide(Player& player) {
    for (const Ref<ArrowOrbitBtn>& slide : player.FindAll<ArrowOrbitBtn>()) {
        if (slide->btns.empty() || !player.CanTouch(slide->btns.front())) continue;
        ShotAfter(player, slide->Object()->name, kHintTime);
        // The finger passes through the buttons in their stored order, starting at the one just
        // found touchable.
        player.Trace({slide->btns.begin(), slide->btns.end()});
        return true;
    }
    return false;
}

bool TryRub(Player& player) {
    for (const Ref<DragWithFloatValue2>& task : player.FindAll<DragWithFloatValue2>()) {
        if (!task->isPlaying || !player.CanTouch(task->DragItem)) continue;
        const std::string name = task->Object()->Parent()->name;
        ShotAfter(player, name, kHintTime);
        player.Down(*player.Reach(task->DragItem));
        RubPastTheEnd(player, task, 50, name + "-nearly-clean");
        player.Up();
        return true;
    }
    return false;
}

// Goods are told apart by where they are bound: with LaJiTongAnim2 on the target they are stale,
// otherwise fresh. Anything else goes by its own name.
std::string StageOf(Ref<DragItem> item, Ref<SceneObject> target) {
    if (!item->Object()->Get<ReplenishmentGoodsItem>()) return item->Object()->name;
    return target->Get<LaJiTongAnim2>() ? "stale" : "fresh";
}

bool TryCarry(Player& player) {
    for (const Ref<DragItem>& item : player.FindAll<DragItem>()) {
        if (!item->isActive || item->isInAction || !player.CanTouch(item->Object())) continue;
        for (const Ref<SceneObject>& target : item->targetTrans()) {
            // The item goes to the first target that still exists and is on the screen; if it has
            // none, the next item is tried.
            if (!target || !player.IsOnScreen(Spot(target).Pixel())) continue;
            const std::string stage = StageOf(item, target);
            ShotAfter(player, stage, kHintTime);
            // The target may vanish before the drag begins. The move then counts as made, and the
            // next one chooses anew.
            if (!target) return true;
            player.TryDrag(item->Object(), target);
            player.Shot(stage + "-dropped");
            return true;
        }
    }
    return false;
}

void Clean(Player& player) {
    if (TrySlide(player) || TryRub(player) || TryCarry(player)) return;
    const Ref<ReplenishmentGame2> swap = player.Find<ReplenishmentGame2>();
    // Looked at only when no gesture could be made. Without the test for more than zero, a score
    // of 0 out of 0 would pass as a finished swap.
    if (swap && swap->moveInScore > 0 && swap->moveInScore == swap->scoreMax) player.Shot("swapped");
}

/// By the time the cooler counts as clean, nothing in play may be untidy or open.
void CheckCooler(Player& player) {
    const Ref<YinLiaoZhengLiGameManager> game = player.Find<YinLiaoZhengLiGameManager>();
    // Once is asked last, so that the single check is not used up while the cooler still needs
    // cleaning.
    if (!game || Day::Instance()->isDaSaoYinLiao || !player.Once("the cooler's check")) return;
    const std::array doors{game->door1, game->door2, game->door3};
    const std::array spots{game->zhengLiBtnArray1, game->zhengLiBtnArray2, game->zhengLiBtnArray3};
    for (int door = 0; door < std::ssize(doors); ++door) {
        const bool tidy =
            std::ranges::all_of(spots[door], [](Ref<ZhengLiBtn> spot) { return spot->isZhengQi; });
        // Doors count from zero here, so level 0 expects only the first door to be tidy, level 1
        // the first two and level 2 all three. A door beyond the level must still be untidy, or it
        // was never a task waiting for a later level.
        if (tidy != (door <= Day::Instance()->LvYinLiao))
            Log::Error(Format("Behind door {} it is {}", door + 1, tidy ? "tidy already" : "still untidy"));
        // A closed door's right side points along x. The limit allows a turn of about 2.5 degrees;
        // a door turned by 10 gives about 0.985 and is reported.
        if (doors[door]->Right().x < 0.999f) Log::Error(Format("Door {} was left open", door + 1));
    }
}

Play CleaningOf(const Section& section) {
    Play play{.scene = std::string{section.scene},
              .when = [](Player&) { return Day::Instance()->currentGameType == GameType::QingJie; },
              .move = Clean,
              .watch = CheckCooler,
              .cases = {}};
    // Being back on the map is not enough: the section's flag must have been cleared as well. The
    // section is held by reference, so the table must outlive the cases.
    const auto isClean = [&section](Player&) {
        return Scene::Name() == "Map" && !(*Day::Instance().*section.needsCleaning);
    };
    for (int level = 0; level <= Section::kTopLevel; ++level) {
        // Only the cooler's game changes with every level.
        if (level == 1 && section.key != MyConst::yinLiaoKey) continue;
        play.cases.push_back({.mode = "QingJie",
                              .label = Format("level{}", level),
                              .prefs = {{std::string{section.levelKey}, level}},
                              .finished = isClean});
    }
    return play;
}

// The map is open at other times too, so the day must also have come to its preparation.
bool IsNextMorning(Player&) {
    return Scene::Name() == "Map" && Day::Instance()->currentPartIndex == Day::kPreparation;
}

/// The menu folds out at its usual pace, although the lesson has slowed time almost to a stop.
void LeaveByTheMenu(Player& player) {
    player.TryTap("Menu/OpenBtn");
    player.Wait(0.5);
    const Ref<SceneObject> exit = player.Touchable("Menu/FairgroundBtn");
    const Vec2 close = Sight::ScreenRect(*player.Find("Menu/CloseBtn")).Centre();
    // An exit that still covers the middle of the close button has not moved clear of it, and the
    // menu counts as folded.
    if (!exit || Sight::ScreenRect(*exit).Contains(close)) throw Stuck("the menu has not folded out");
    player.Shot("menu");
    player.TryTap(exit);
}

/// The lesson's hand slides from the swatter to a ghost over bare wall, so that it seems to point at nothing
/// else. Its picture is taken with the hand half way.
void WatchTheLesson(Player& player) {
    constexpr int kShotFrame = 18;
    constexpr int kSlideFrames = 45;
    const Rect horse = Sight::ScreenRect(*player.Find("Horse"));
    int frames = 0;
    // The condition does the work: each time it is asked it looks for the hand over the horse and
    // counts a frame, takes the picture at 18 and ends the wait at 45. Counting frames keeps the
    // slowed clock out of it, and the patience is only an outer limit.
    player.WaitFor(
        [&] {
            const Ref<SceneObject> hand = player.Find("Guide/Hand/Finger");
            // Once comes last, so a hand that stays over the horse for many frames is reported a
            // single time.
            if (hand && player.Sees(hand) && !Sight::ScreenRect(*hand).Overlap(horse).IsEmpty() &&
                player.Once("a hand on the horse"))
                Log::Error("the lesson's hand passes over the rocking horse");
            if (++frames == kShotFrame) player.Shot("lesson");
            return frames == kSlideFrames;
        },
        Player::kPatience);
}

void SwatGhosts(Player& player) {
    const std::string& label = player.CurrentCase().label;
    // A case without a label goes straight to the ghosts; both labelled ones go through the
    // lesson, once in a visit.
    if (!label.empty() && player.Once("the lesson")) {
        // A time scale below 1 is the sign that the lesson has begun.
        player.WaitUntil("the lesson", [] { return Time::Scale() < 1; });
        WatchTheLesson(player);
        if (label == "leaves") return LeaveByTheMenu(player);
        // A swatter that is let go must be back in reach, however slowly time runs.
        const Ref<SceneObject> swatter = GhostGame::Instance()->dragItem->Object();
        player.Drag(swatter, Spot(swatter->Parent(), {-150, -100}));
    }
    // After the lesson's drag, TryCarry passes over the swatter until it is out of action and can
    // be touched again.
    if (!LeaveByVictory(player)) TryCarry(player);
}

// Leaving must also give the clock back: the level map with time still slowed does not count as
// finished.
bool HasLeftAtFullSpeed(Player&) {
    return Scene::Name() == "LevelMap" && Time::Scale() == 1;
}

std::vector<Play> MakePlays() {
    std::vector<Play> plays;
    for (const Section& section : Section::All()) {
        // A section without this flag has no morning task, and the finishing test of CleaningOf
        // reads the flag through it, so such a section must not get that far.
        if (section.needsCleaning) plays.push_back(CleaningOf(section));
    }
    plays.push_back({.scene = "仓库", .move = Clean, .cases = {{.finished = IsNextMorning}}});
    plays.push_back(
        {.scene = "Ghosts",
         .move = SwatGhosts,
         .cases = {{}, {.label = "taught"}, {.label = "leaves", .finished = HasLeftAtFullSpeed}}});
    return plays;
}

const Registration kCleaning(MakePlays());

}  // namespace
}  // namespace shop::playtest
