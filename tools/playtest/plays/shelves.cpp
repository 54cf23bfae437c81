#include <algorithm>

#include "content/opening_day.h"
#include "game/day/sections.h"
#include "game/minigames/restocking/replenishment_game.h"
#include "game/minigames/shopping/shopping_game.h"
#include "playtest/player.h"
#include "playtest/plays/moves.h"

// Shopping and restocking. A shelf that is being cleaned is left to the plays of the cleaning games.

namespace shop::playtest {
namespace {

/// The child takes the free delivery and then leaves by the menu, not by the next button.
constexpr char kVideoThenMenu[] = "video-then-menu";

/// The first piece goes into the customer's basket and the second onto the customer, as a small child's do.
bool PutInBasket(Player& player, const ShoppingGame& game, Ref<SceneObject> piece) {
    if (!IsAtRest(*piece->Get<DragItem>())) return false;
    const Ref<SceneObject> customer = game.guKeView->Object();
    Ref<SceneObject> place = customer->Find("Looks");
    std::string placeName = "customer";
    if (player.Once("the basket")) {
        for (const Ref<SceneObject>& basket : player.FindAll("Basket")) {
            if (basket->IsWithin(customer)) place = basket;
        }
        placeName = "basket";
    } else if (!player.Once("the customer")) {
        return false;
    }
    const Ref<RequirementDisplayItem> row = game.RowOf(piece->name);
    DropAsAChildWould(player, piece, place, placeName,
                      [row, wanted = row->num] { return row->num < wanted; });
    return true;
}

void Shop(Player& player) {
    const Ref<ShoppingGame> game = player.Find<ShoppingGame>();
    for (const Ref<ShoppingDragItem>& piece : game->shoppingDragItems) {
        const Ref<SceneObject> object = piece->Object();
        if (!object->Get<DragItem>()->isActive || !game->ItemCheck(object->name)) continue;
        if (!player.CanTouch(object)) continue;
        player.Shot("wishes");
        // Long enough for the hand to show which row the piece goes to.
        if (player.Once("a look at the wishes")) return player.Wait(2.3);
        if (!PutInBasket(player, *game, object)) player.TryDrag(object, game->RowOf(object->name)->Object());
        player.Wait(0.6);
        player.Shot("bought");
        return;
    }
}

void Restock(Player& player) {
    const Ref<ReplenishmentGame> game = player.Find<ReplenishmentGame>();
    const std::string& label = player.CurrentCase().label;
    if (label.starts_with("video") && !game->nextBtn->Object()->Get<ViewItemDisplay>()->isShowing()) {
        player.Wait(1);
        player.TryTap(game->guangGaoCommitBtn->Object());
        return;
    }
    if (player.Sees(game->nextBtn->Object()) && player.Once("the offer's end")) {
        player.Wait(1.5);
        player.Shot("offer-over");
    }

    bool gapsLeft = false;
    for (const Ref<DragItem>& item : game->dragItems) {
        if (item->targetTrans().empty()) continue;
        if (!item->isActive) return;
        gapsLeft = true;
        if (!player.CanTouch(item->Object())) continue;
        if (player.Once("a look round")) {
            player.Wait(0.8);
            return;
        }
        player.Shot("gaps");
        player.TryDrag(item->Object(), item->Trigger()->guidePos);
        player.Wait(0.3);
        player.Shot("refilled");
        return;
    }
    if (gapsLeft) {
        player.Shot("next-page");
        player.TryTap(player.Sees("Table/Later") ? "Table/Later" : "Table/Earlier");
        player.Wait(0.7);
    } else if (label == kVideoThenMenu) {
        if (!player.TryTap("Menu/MapBtn")) player.TryTap("Menu/OpenBtn");
        player.Wait(1);
    } else {
        player.TryTap(game->nextBtn->Object());
    }
}

Case Visit(const Section& section, std::string mode, int level) {
    return {.mode = std::move(mode),
            .label = Format("level{}", level),
            .prefs = {{std::string{section.levelKey}, level}}};
}

/// The newest kinds of the level have been sold: at the top level, more than one page of the table holds.
Case RestockVisit(const Section& section, int level) {
    Case visit = Visit(section, "BuHuo", level);
    visit.prepare = [&section, level] {
        content::PrepareDayFor(section.scene, "BuHuo");
        const auto kinds = section.Goods();
        const std::size_t onSale = std::min(kinds.size(), (kinds.size() + 2) / 3 * (level + 1));
        std::string sold;
        for (std::size_t kind = onSale - (level + 3); kind < onSale; ++kind) {
            sold += Format("{}_1,", kinds[kind]);
            if (kind % 2 == 0) sold += Format("{}_0,", kinds[kind]);
        }
        Prefs::SetText(section.key, sold);
    };
    return visit;
}

/// Back in the hall, what the video brought is still on the shelf, and the hall does not ask for it again.
bool KeptFreeDelivery(Player& player) {
    if (player.Visited().back() != "Map") return false;
    const Section& section = *std::ranges::find(Section::All(), player.Visited().front(), &Section::scene);
    if (!Prefs::GetText(section.key).empty() || *SupermarketGameManager::Instance().*section.needsRestock)
        throw Stuck("the hall asks again for the restock that a video has brought");
    return true;
}

std::vector<Play> MakePlays() {
    std::vector<Play> plays;
    for (const Section& section : Section::All()) {
        Play shopping{.scene = std::string{section.scene},
                      .when = [](Player& player) { return static_cast<bool>(player.Find<ShoppingGame>()); },
                      .move = Shop,
                      .cases = {}};
        Play restocking{
            .scene = shopping.scene,
            .when = [](Player& player) { return static_cast<bool>(player.Find<ReplenishmentGame>()); },
            .move = Restock,
            .cases = {}};
        for (int level = 0; level <= Section::kTopLevel; ++level) {
            shopping.cases.push_back(Visit(section, "GouWu", level));
            restocking.cases.push_back(RestockVisit(section, level));
        }
        plays.push_back(std::move(shopping));
        plays.push_back(std::move(restocking));
    }
    // The offer of a free delivery, with the video watched and with it closed early.
    for (const auto& [label, videos] :
         {std::pair{"video", Videos::Watch}, {"video-closed", Videos::CloseEarly}}) {
        plays.back().cases.push_back({.mode = "BuHuo", .label = label, .videos = videos});
    }
    plays.back().cases.push_back(
        {.mode = "BuHuo", .label = kVideoThenMenu, .finished = KeptFreeDelivery, .videos = Videos::Watch});
    return plays;
}

const Registration kShelves(MakePlays());

}  // namespace
}  // namespace shop::playtest
