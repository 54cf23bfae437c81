/*
 * Makes up the state of a shop day for a scene that is entered without one. PrepareDayFor turns
 * the scene into a place, starts a quiet morning, and then lets one of the Prepare functions move
 * the day on to cleaning, shopping, restocking or evening. They all write to the one Day manager,
 * and TakeGoods also writes to Prefs. OpenShop comes before TakeGoods, so that the goods are added
 * to a day that is already set up.
 */
#include "content/opening_day.h"

#include <algorithm>

#include "content/kit/shop_day.h"
#include "game/day/sections.h"

namespace shop::content {
namespace {

using Day = SupermarketGameManager;
using Action = Day::CustomerActionTypeEnum;

// The key must belong to a section, since the result is dereferenced at once.
const Section& SectionWithKey(std::string_view key) {
    return *Section::WithKey(key);
}

/// The key of the shelf or desk that `scene` shows; empty for any other scene.
std::string_view PlaceOf(std::string_view scene) {
    for (const Section& section : Section::All()) {
        if (section.scene == scene) return section.key;
    }
    for (const std::string_view desk : {MyConst::chengZhongTaiKey, MyConst::shouYinTaiKey}) {
        if (SceneOfPlace(desk) == scene) return desk;
    }
    return {};
}

/// The customer has taken two pieces of the section's first goods and one of its second.
void TakeGoods(Day& day, const Section& section) {
    // Lists each missing piece as name, underscore and number. With goods "a" and "b" the text
    // becomes "a_0,a_1,b_0,". The section needs at least two kinds of goods.
    std::string gone;
    for (const auto& [kind, count] : {std::pair{0, 2}, std::pair{1, 1}}) {
        const ShoppingItemInfo taken{std::string(section.Goods()[kind]), count};
        day.allShoppingItems.push_back(taken);
        if (section.IsWeighed()) day.fruitsShoppingItems.push_back(taken);
        for (int piece = 0; piece < count; ++piece) gone += Format("{}_{},", taken.itemName, piece);
    }
    Prefs::SetText(section.key, gone);
    // Each section points to its own flag in the day, so this marks just the shelf in question.
    day.*section.needsRestock = true;
    day.lastShelfName = section.key;
}

// The mode and action are set last, so they replace whatever CountDay and Part2Init leave there.
void OpenShop(Day& day, GameType mode, Action action) {
    day.CountDay();
    day.Part2Init();
    day.shelfNameList.clear();
    day.currentGameType = mode;
    day.customerActionType = action;
}

/// False for a place that is never cleaned.
bool PrepareCleaning(Day& day, std::string_view place) {
    // Looks the place up before touching the day, so a false result leaves the day unchanged and
    // the caller can prepare something else.
    const auto* const task = std::ranges::find(CleaningTask::All(), place, &CleaningTask::key);
    if (task == CleaningTask::All().end()) return false;
    day.*task->isDue = true;
    day.currentGameType = GameType::QingJie;
    return true;
}

// A shelf becomes the only stop on the list. The weighing desk needs goods taken beforehand, here
// from two sections, and any other place is treated as the till.
void PrepareShopping(Day& day, std::string_view place) {
    if (Section::WithKey(place)) {
        OpenShop(day, GameType::GouWu, Action::Mai);
        day.shelfNameList = {std::string(place)};
    } else if (place == MyConst::chengZhongTaiKey) {
        OpenShop(day, GameType::GouWu, Action::ChengZhong);
        TakeGoods(day, SectionWithKey(MyConst::shuiGuoKey));
        TakeGoods(day, SectionWithKey(MyConst::ShuCaiKey));
    } else {
        OpenShop(day, GameType::GouWu, Action::FuZhang);
        TakeGoods(day, SectionWithKey(MyConst::tangGuoKey));
        TakeGoods(day, SectionWithKey(MyConst::shuiGuoKey));
        // TakeGoods also lists goods from weighed sections here. The till starts with this list
        // empty, while allShoppingItems keeps everything to be paid for.
        day.fruitsShoppingItems.clear();
    }
}

void PrepareRestocking(Day& day, const Section& section) {
    OpenShop(day, GameType::BuHuo, Action::BuHuo);
    TakeGoods(day, section);
    day.MoveOutCustomer();
}

void PrepareEvening(Day& day) {
    OpenShop(day, GameType::BuHuo, Action::BuHuoEnd);
    day.customersNum = 0;
    day.Part3Init();
}

}  // namespace

Ref<Day> BeginQuietMorning() {
    const Ref<Day> day = Day::mInstance() ? Day::mInstance() : AddShopDayManager();
    day->StartNow();
    day->Part1Init();
    // Done after Part1Init, so that cleaning it may have made due is dropped as well. The
    // expression reads as (*day).*(task.isDue).
    for (const CleaningTask& task : CleaningTask::All()) *day.*task.isDue = false;
    return day;
}

void PrepareDayFor(std::string_view scene, std::string_view mode) {
    if (Day::mInstance()) return;
    const bool isTrading = mode == "GouWu" || mode == "BuHuo";
    // The hall makes its own morning; while trading, it is opened on the way to the sweets.
    const std::string_view place = scene == "Map" && isTrading ? MyConst::tangGuoKey : PlaceOf(scene);
    // "Map" has a place here only while trading; in another mode it normally ends at this line,
    // with no manager made.
    if (place.empty() && scene != "仓库" && scene != "装扮") return;

    Day& day = *BeginQuietMorning();
    if (scene == "仓库") PrepareEvening(day);
    // Without a place the day stays as it now is: evening for "仓库", otherwise morning. A place
    // that is never cleaned falls through to shopping, and so does a desk in mode "BuHuo", as it
    // has no section.
    if (place.empty() || (mode == "QingJie" && PrepareCleaning(day, place))) return;
    if (const Section* section = Section::WithKey(place); section && mode == "BuHuo") {
        PrepareRestocking(day, *section);
    } else {
        PrepareShopping(day, place);
    }
}

}  // namespace shop::content
