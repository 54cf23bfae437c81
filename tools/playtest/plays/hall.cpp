/*
 * Plays the hall through a day: cleaning, upgrades and opening before trading, customers and
 * restocking during it, and the summary after it. Move chooses the next step from the state of the
 * hall and the day, and answers what stands in front of the hall first. Watch compares the day
 * with what it saw the time before and keeps the tallies, which the whole-day case needs to know
 * when it is over. The cases each set up a day at some point, and their labels also steer the
 * player, since TryToGoHome reads from them whether and how to leave.
 */
#include <algorithm>

#include "content/opening_day.h"
#include "game/customers/customer_display.h"
#include "game/economy/upgrade_offer.h"
#include "game/hall/chores.h"
#include "game/hall/supermarket_display_ctrl.h"
#include "interaction/drag/one_time_drop.h"
#include "interaction/rubbing/rub_task.h"
#include "playtest/player.h"
#include "playtest/plays/moves.h"
#include "ui/panels/view_item_display.h"

namespace shop::playtest {
namespace {

using Day = SupermarketGameManager;
using Hall = SupermarketDisplayCtrl;

constexpr int kDaysBetweenOutfits = 3;

/// Taps the button if it can, after a picture of the hall once everything has arrived.
bool Press(Player& player, Ref<SceneObject> button, const std::string& stage) {
    if (!player.CanTouch(button)) return false;
    // The wait and the picture belong to the first press under a stage name; later presses go
    // straight to the tap.
    if (player.Once(stage)) {
        player.Wait(1);
        player.Shot(stage);
    }
    player.TryTap(button);
    // True even if the tap itself fails, because time has been spent on the button and the caller
    // should look at the hall afresh.
    return true;
}

/// Only buttons with a face count: the upgrade pack also closes at a tap beside them.
bool PressAnyOf(Player& player, Ref<SceneObject> pack, const std::string& stage) {
    // any_of stops at the first button that Press accepts, so one call presses one button at most.
    return std::ranges::any_of(pack->GetAllInChildren<Button>(), [&](Ref<Button> button) {
        return button->face && Press(player, button->Object(), stage);
    });
}

// Works on the first of the three tasks that is playing and within touch. It returns true once
// such a task is found, even if there is no grip to rub with, and false lets Move try the baskets
// instead.
bool DoToolsChore(Player& player, const QingJieGongJuGame& chore) {
    for (const auto& task : {chore.maBu, chore.tuoBa, chore.xiChenQi}) {
        if (!task->isPlaying || !player.CanTouch(task->UI)) continue;
        const std::string name = task->Object()->Parent()->name;
        player.Wait(1);
        player.Shot(name);
        if (const auto grip = player.Reach(task->UI)) {
            player.Down(*grip);
            // The rubbing is done with the finger already down, so Down must come before it and Up
            // after it.
            RubPastTheEnd(player, task, 35, name + "-nearly-clean");
            player.Up();
        }
        return true;
    }
    return false;
}

bool DoBasketChore(Player& player, const LanZiZhengLiGame& chore) {
    for (const auto& basket : chore.dragItems) {
        if (!basket || !player.CanTouch(basket->Object())) continue;
        player.Wait(0.7);
        player.Shot(Format("baskets{}", chore.index));
        // The basket is tested again because it may have gone during the wait and the picture.
        return basket && player.TryDrag(basket->Object(), basket->triggerPos);
    }
    return false;
}

/// The first section that the balance can raise; null when there is none.
const Section* AffordableUpgrade(const Day& day) {
    // The level is compared with kTopLevel before the cost is looked up, so no cost is read for a
    // section that is already at the top. The order of Section::All() decides between several that
    // can be paid for, not the price.
    for (const Section& section : Section::All()) {
        const int level = day.*section.level;
        if (level < Section::kTopLevel && day.IsGoldCoinsEnough(section.upgradeCosts[level])) return &section;
    }
    return nullptr;
}

// Returns true whenever an offer was showing, whether it was taken or turned down, so that Move
// does nothing else in that call. An offer whose button takes no tap is closed, or it would stay
// in front of the hall.
bool AnswerOffer(Player& player) {
    const Ref<LvUpCheckView> offer = LvUpCheckView::Instance();
    if (!offer->Object()->Get<ViewItemDisplay>()->isShowing()) return false;
    player.Wait(0.8);
    player.Shot(offer->commitBtn->interactable ? "offer" : "offer-too-dear");
    if (player.TryTap(offer->commitBtn->Object())) {
        player.Wait(2);
        player.Shot("upgraded");
    } else {
        player.TryTap("UpgradeOffer/ClearOfBanner/Card/CloseBtn");
        player.Wait(1);
    }
    return true;
}

// True means that the move was spent on upgrades and Prepare must stop there. With the pack closed
// that takes both an affordable section and a tap on the toggle; with the pack open it is true in
// every case, so the day is not opened until the pack has been closed again.
bool Upgrade(Player& player, Hall& hall, const Day& day) {
    const Section* wanted = AffordableUpgrade(day);
    const Ref<SceneObject> toggle = hall.shengJiPackShowBtn->Object();
    if (!hall.shengJiBtnPack->IsActive()) return wanted && player.TryTap(toggle);
    if (wanted) {
        Press(player, hall.UpgradeButton(*wanted)->Object(), "upgrades");
    } else if (!player.Once("window shopping") || !PressAnyOf(player, hall.shengJiBtnPack, "upgrades")) {
        // Closes the pack when nothing can be paid for. Before that, "window shopping" lets the
        // player press one button anyway; Once is used up by asking, even if no button could then
        // be pressed.
        player.TryTap(toggle);
    }
    return true;
}

// The order matters: upgrades, then the buttons of qingJieBtnPack, then dressing up, and opening
// the shop last. Each of the earlier steps ends the call when it succeeds.
void Prepare(Player& player, Hall& hall, const Day& day) {
    if (Upgrade(player, hall, day) || PressAnyOf(player, hall.qingJieBtnPack, "morning")) return;
    if (!player.CanTouch(hall.yunYingBtn->Object())) return;
    const std::vector<std::string>& visited = player.Visited();
    // The last entry is the hall itself, so the scene that the player came from is the one before
    // it.
    const bool justDressed = visited.size() > 1 && visited[visited.size() - 2] == "装扮";
    // With 3 days between outfits, this holds when tianShu is 1, 4 or 7. The number is still the
    // same on coming back from dressing up, and without justDressed the player would go straight
    // in again.
    if (day.tianShu % kDaysBetweenOutfits == 1 && !justDressed && player.TryTap(hall.huanZhuangBtn->Object()))
        return;
    Press(player, hall.yunYingBtn->Object(), "ready");
    player.Wait(1.6);
    player.Shot("new-day");
    player.Wait(2.6);
    player.Shot("welcome");
}

/// Sets out to leave once, by the way that the case's label begins with: "home" for the menu's way to the
/// title, "back" for the back key's out of the game. The game must ask first, unless the label ends in
/// "unasked", and then it must not.
bool TryToGoHome(Player& player) {
    const std::string& label = player.CurrentCase().label;
    const bool byHome = label.starts_with("home-");
    if (!byHome && !label.starts_with("back-")) return false;
    if (!byHome && player.Once("first back key")) {
        player.Press(Key::Back);  // The first press of a run shows the common page, and leaves nothing.
        return true;
    }
    // Allows one attempt. After it this function returns false, and Move plays the hall as usual.
    // In the "back-" cases the attempt comes a call later than the first press of the key.
    if (!player.Once("way out")) return false;
    player.Wait(1);
    if (byHome) {
        player.Tap(player.Find("Menu/OpenBtn"));
        player.Wait(1);
        player.Tap(player.Find("Menu/HomeBtn"));
    } else {
        player.Press(Key::Back);
    }
    const auto isAsked = [&] { return player.CanTouch(player.Find("StayBtn")); };
    // "back-stay" waits for StayBtn to be touchable, while "home-unasked" gives it the same time
    // to appear and throws if it does.
    if (!label.ends_with("unasked")) {
        player.WaitUntil("the question", isAsked, 2);
    } else if (player.WaitFor(isAsked, 2)) {
        throw Stuck("asked, though leaving would lose nothing");
    }
    return true;
}

void Move(Player& player) {
    if (TryToGoHome(player)) return;
    Hall& hall = *Hall::Instance();
    const Day& day = *Day::Instance();
    // Both of these stand in front of the hall, so they are answered before any of its own buttons
    // are tried.
    if (Press(player, player.Find("LaterBtn"), "rate-us") || AnswerOffer(player)) return;
    if (player.TryTap("Menu/CloseBtn")) player.Wait(1);  // Another tap would begin its folding again.
    // Without btnPack the player looks for a chore to work on: tools first, and baskets only when
    // no tools task could be worked on.
    if (!hall.btnPack->IsActive()) {
        if (!DoToolsChore(player, *hall.qingJieGongJuGame)) DoBasketChore(player, *hall.lanZiZhengLiGame);
    } else if (day.currentPartIndex < Day::kTrading) {
        Prepare(player, hall, day);
    } else if (day.currentPartIndex == Day::kTrading) {
        // Names the picture after the parent of the customer display, so that each place where
        // customers stand gets its own.
        const std::string place = CustomerDisplayCtrl::Instance()->Object()->Parent()->name;
        if (!PressAnyOf(player, hall.gouMaiBtnPack, place))
            PressAnyOf(player, hall.buHuoBtnPack, "restocking");
    } else if (day.tianShu % 2 != 0 || !player.Once("video")) {
        // Reached after trading, on odd days at once. On an even day the first call goes to the
        // branch below and waits for doubleGoldBtn; as "video" is then used up, later calls come
        // here, and a button that never appears cannot hold up the day.
        Press(player, hall.kuCunBtn->Object(), "summary");
    } else if (player.WaitFor([&] { return player.CanTouch(hall.doubleGoldBtn->Object()); }, 2)) {
        Press(player, hall.doubleGoldBtn->Object(), "summary");
    }
}

/// What the last frame in the hall showed.
struct LastSeen {
    // Kept to tell whether the numbers below belong to the same day object; after a change of
    // object they are not compared.
    Ref<Day> day;
    int customersLeft = 0;
    bool settled = false;
};

void Watch(Player& player) {
    const Ref<Day> day = Day::Instance();
    if (!day) return;
    // Stores the present state and hands back the one before it in a single step. On the first
    // call the stored day is null, so nothing is counted.
    const LastSeen last = std::exchange(RunState<LastSeen>(), {day, day->customersNum, day->IsSettled()});
    if (last.day == day) {
        if (last.settled && !day->IsSettled()) ++player.tally.days;  // The warehouse has begun the next.
        if (day->customersNum < last.customersLeft) ++player.tally.customers;
    }
    player.tally.gold = day->goldCoin;
    for (const CleaningTask& task : CleaningTask::All()) {
        if (*day.*task.isDue) player.tally.cleaning.emplace(task.key);
    }
}

// The member pointer picks the cleaning job to mark as due, and the case is over once that is done
// and the shop has opened for trading.
Case Chore(std::string label, bool Day::*isDue) {
    return {.mode = "QingJie",
            .label = std::move(label),
            .prefs = {{"goldCoin", 0}},
            .prepare = [isDue] { *content::BeginQuietMorning().*isDue = true; },
            .finished = [](Player&) { return Day::Instance()->currentPartIndex == Day::kTrading; }};
}

/// From a clean shop with every section at `level`, until the first customer is served.
Case Morning(std::string label, int level, int gold) {
    Case morning{.label = std::move(label), .prefs = {{"goldCoin", gold}}, .prepare = [] {
                     content::BeginQuietMorning();
                 }};
    // Every section has its own key, so "level2" stores 2 under each of them, next to the gold.
    for (const Section& section : Section::All()) morning.prefs.emplace(section.levelKey, level);
    return morning;
}

/// The player watches the video on even days.
Case Evening(std::string label, int dayCount) {
    // The day count decides the way through Move: 1 is odd and leads to kuCunBtn, 2 is even and
    // tries doubleGoldBtn first.
    return {.label = std::move(label),
            .prefs = {{"tianShu", dayCount}},
            .prepare =
                [] {
                    const Ref<Day> day = content::BeginQuietMorning();
                    day->customersNumMax = 4;
                    day->EarnGoldCoins = 152;
                    day->ReplenishmentGoldCoins = 68;
                    day->Part3Init();
                },
            .videos = Videos::Watch};
}

/// What the child has done today before setting out to leave.
enum class DoneToday { Nothing, MorningTask, Takings };

/// The player sets out to leave the day (see `TryToGoHome`), and must end up in `destination`; with none, it
/// must stay in the hall until the shop opens.
Case GoingHome(std::string label, DoneToday done, bool leaves, const std::string& destination = "") {
    return {.mode = done == DoneToday::Takings ? "GouWu" : "QingJie",
            .label = std::move(label),
            .prepare =
                [done] {
                    // Takings starts among the customers with 126 earned. The other two start in
                    // the morning, where isDaSaoBingGui is left due for Nothing and cleared for
                    // MorningTask.
                    if (done == DoneToday::Takings) {
                        content::PrepareDayFor("Map", "GouWu");
                        Day::Instance()->EarnGoldAdd(126);
                    } else {
                        content::BeginQuietMorning()->isDaSaoBingGui = done == DoneToday::Nothing;
                    }
                },
            .finished =
                [destination](Player& player) {
                    // The hall is the first entry, so a second one means that the player has left
                    // it, and visited[1] is where it arrived first. Without a destination that is
                    // an error; with one, the case goes on until there is a second entry to
                    // compare.
                    const std::vector<std::string>& visited = player.Visited();
                    if (destination.empty() && visited.size() > 1) throw Stuck("left the hall");
                    if (destination.empty()) return Day::Instance()->currentPartIndex == Day::kTrading;
                    if (visited.size() < 2) return false;
                    if (visited[1] != destination) throw Stuck("expected to reach " + destination);
                    return true;
                },
            .leaves = leaves};
}

// The "stay" cases still name a destination, a scene other than the title, and have leaves as
// false. "wrong-types" stores text for the gold and a fraction for the day count, where other
// cases store whole numbers. The whole-day case ends when Watch has counted one day, which takes a
// settled day and the start of the next.
const Registration kHall(Play{
    .scene = "Map",
    .move = Move,
    .watch = Watch,
    .cases = {Chore("tools", &Day::isDaSaoQingJieGongJu),
              Chore("baskets", &Day::isDaSaoGouWuLan),
              Morning("level0", 0, 0),
              Morning("level1", 1, 0),
              Morning("level2", 2, 0),
              Morning("upgrade", 0, 260),
              {.mode = "GouWu", .label = "rate-us", .prefs = {{"MapLoadTime", 3}}},
              {.mode = "BuHuo"},
              GoingHome("home-unasked", DoneToday::Nothing, true, "Start"),
              GoingHome("home-morning", DoneToday::MorningTask, false),
              GoingHome("home-stay", DoneToday::Takings, false, "糖果架"),
              GoingHome("home-leave", DoneToday::Takings, true, "Start"),
              GoingHome("back-unasked", DoneToday::Nothing, true, "Start"),
              GoingHome("back-stay", DoneToday::Takings, false, "糖果架"),
              GoingHome("back-leave", DoneToday::Takings, true, "Start"),
              Evening("settle", 1),
              Evening("double", 2),
              {.label = "wrong-types", .prefs = {{"goldCoin", "lots"}, {"tianShu", 2.5f}}},
              {.label = kWholeDay, .finished = [](Player& player) { return player.tally.days == 1; }}}});

}  // namespace
}  // namespace shop::playtest
