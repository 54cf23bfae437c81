/*
 * Plays the weighing station and the trolley repair by making, on a call of a move function, the
 * first gesture that the screen allows. Both move functions try screws first and dragging second,
 * through the shared TurnScrew and CarryOn. Three of the weighing cases set the day's shopping
 * basket before the scene opens, and IsDone reads that same basket to tell whether the work is
 * over.
 */
#include "content/opening_day.h"
#include "game/day/sections.h"
#include "game/minigames/repairs/screw_anims.h"
#include "game/minigames/weighing/weighing_station.h"
#include "playtest/player.h"
#include "playtest/plays/moves.h"

namespace shop::playtest {
namespace {

constexpr char kScene[] = "称重";
constexpr double kHintTime = 0.6;

/// Carries whatever is armed and waiting to its target. The first goods go straight into the bag, as a small
/// child's do.
bool CarryOn(Player& player) {
    for (const Ref<DragItem>& item : player.FindAll<DragItem>()) {
        const Refs<SceneObject> targets = item->targetTrans();
        // An item that is not armed, has no target or cannot be touched is passed over, so that a
        // later one still gets its turn.
        if (!item->isActive || targets.empty() || !player.CanTouch(item->Object())) continue;
        const Ref<SceneObject> pan = targets.front();
        ShotAfter(player, pan->name, kHintTime);
        // Once is asked last, so goods that are still moving do not reach it.
        if (item->Object()->Get<CommodityItemCtrl>() && IsAtRest(*item) && player.Once("into the bag")) {
            DropAsAChildWould(player, item->Object(), player.Find("Weighing/Bag"), "bag",
                              [goods = item->Object(), pan] { return goods->IsWithin(pan); });
            return true;
        }
        return player.TryDrag(item->Object(), pan);
    }
    return false;
}

bool TurnScrew(Player& player) {
    const Ref<RotatingTouchControl> control = player.Touchable<RotatingTouchControl>();
    if (!control) return false;
    // The picture is named after the type of the ScrewAnim above the control, which keeps
    // different kinds of screw apart.
    ShotAfter(player, std::string{control->Object()->GetInParents<ScrewAnim>()->Type().name}, kHintTime);
    player.Down(control->Object());
    // Well past the end, as a child goes on.
    player.Circle(control->Object(), 50, control->durationTime + 0.8);
    player.Up();
    return true;
}

bool Wipe(Player& player, Ref<DragWithFloatValue2> wipe) {
    if (!wipe->isPlaying || !player.CanTouch(wipe->DragItem)) return false;
    ShotAfter(player, "dirty", kHintTime);
    player.Down(wipe->DragItem);
    RubPastTheEnd(player, wipe, 70, "nearly-clean");
    player.Up();
    return true;
}

bool Slide(Player& player, Ref<ArrowOrbitBtn> slide) {
    if (!slide || slide->btns.empty() || !player.CanTouch(slide->btns.front())) return false;
    ShotAfter(player, "slide", kHintTime);
    // Asked again after the shot, so that a slide which is gone by then is not traced.
    if (slide) player.Trace({slide->btns.begin(), slide->btns.end()});
    return true;
}

void Move(Player& player) {
    const auto station = player.Find<ChengZhongTotalManager>();
    // The order matters: a screw or an armed item is dealt with before a button is tapped, and
    // wiping and sliding come last.
    if (TurnScrew(player) || CarryOn(player)) return;
    for (const char* button : {"FruitBtn", "VegetablesBtn", "RepairBtn"}) {
        if (!player.Touchable(button)) continue;
        ShotAfter(player, button, kHintTime);
        player.TryTap(button);
        return;
    }
    if (Wipe(player, station->maBuGame) || Slide(player, station->pingMuXiuLiGame->arrowOrbitBtn1)) return;

    const auto day = SupermarketGameManager::Instance();
    if (day->fruitsShoppingItems.empty() && !day->isDaSaoChengZhong) ShotAfter(player, "done", kHintTime);
}

/// The customer brings so many kinds of each, three pieces to a kind.
std::function<void()> Bringing(std::size_t fruit, std::size_t vegetables) {
    // Captures by value, because the counts are read long after Bringing has returned.
    return [=] {
        content::PrepareDayFor(kScene, "GouWu");
        auto& basket = SupermarketGameManager::Instance()->fruitsShoppingItems;
        // Cleared after the day is prepared, so that the basket holds just what the case asks for.
        basket.clear();
        for (const auto& [key, kinds] :
             {std::pair{MyConst::shuiGuoKey, fruit}, {MyConst::ShuCaiKey, vegetables}}) {
            // Takes the last goods of the section, so kinds must not exceed their number.
            // Bringing(4, 4) gives eight entries of three, 24 pieces in all; Bringing(0, 0) leaves
            // the basket empty.
            for (const auto name : Section::WithKey(key)->Goods().last(kinds))
                basket.push_back({std::string{name}, 3});
        }
    };
}

/// Leaving is not enough: the hall must have no reason to send the child back.
bool IsDone(Player& player) {
    const auto day = SupermarketGameManager::Instance();
    return player.Visited().back() == "Map" && day->fruitsShoppingItems.empty() && !day->isDaSaoChengZhong;
}

void MendTrolley(Player& player) {
    if (TurnScrew(player) || CarryOn(player)) return;
    if (player.Sees("Happy")) ShotAfter(player, "mended", kHintTime);
    // Reached whenever there is nothing to turn or carry, whether or not the happy picture was
    // seen.
    LeaveByVictory(player);
}

// Built during static initialisation. Bringing then only makes its function; Run calls it once the
// app has been launched.
const Registration kWeighing(Play{
    .scene = kScene,
    .move = Move,
    .cases = {{.mode = "GouWu", .label = "one", .prepare = Bringing(0, 1), .finished = IsDone},
              {.mode = "GouWu", .label = "most", .prepare = Bringing(4, 4), .finished = IsDone},
              {.mode = "GouWu", .label = "nothing", .prepare = Bringing(0, 0), .finished = IsDone},
              {.mode = "QingJie", .finished = IsDone}}});

const Registration kTrolley(Play{.scene = "TrolleyRepair", .move = MendTrolley});

}  // namespace
}  // namespace shop::playtest
