// The player's own books. After every frame, in every scene, each coin must be accounted for, and at a shelf
// each piece of goods. What is saved is checked too, and since a frame's changes are saved together, that is
// what a kill would leave behind.

#include <algorithm>

#include "content/adverts/advert_card.h"
#include "content/kit/shopkeeper.h"
#include "game/day/sections.h"
#include "game/minigames/shopping/shopping_game.h"
#include "playtest/player.h"

namespace shop::playtest {
namespace {

using Day = SupermarketGameManager;
using Coins = std::int64_t;

constexpr int kStartingGold = 100;

/// One day, as of the last frame.
struct Books {
    Ref<Day> day;
    int customersLeft = 0;
    int takings = 0;
    bool settled = false;
    bool atTheTill = false;
    bool customerPaid = false;
    bool videoShown = false;
    Coins restockingDue = 0;  ///< For all that has been sold.
};

int SavedGold() {
    return Prefs::GetInt("goldCoin", kStartingGold);
}

/// The saved balance, and the price of every saved upgrade and garment.
Coins SavedWorth() {
    Coins worth = SavedGold();
    for (const Section& section : Section::All()) {
        const int level = std::min(Prefs::GetInt(section.levelKey), Section::kTopLevel);
        for (int step = 0; step < level; ++step) worth += section.upgradeCosts[step];
    }
    const std::string bought = Prefs::GetText("dressUpSaveKey");
    if (bought.empty()) return worth;
    for (const auto& kind : content::GarmentKinds()) {
        for (const auto& garment : kind.garments) {
            if (garment.price > 0 && bought.find(kind.name + '/' + garment.name + ',') != std::string::npos)
                worth += garment.price;
        }
    }
    return worth;
}

Coins BasketAt(const Day& day, int (*priceOf)(std::string_view)) {
    Coins sum = 0;
    for (const ShoppingItemInfo& taken : day.allShoppingItems)
        sum += Coins{taken.num} * priceOf(taken.itemName);
    return sum;
}

/// A run may begin in the middle of a day, and what went before is taken on trust.
Books Open(Ref<Day> day) {
    const bool restocking = day->customerActionType == Day::CustomerActionTypeEnum::BuHuo;
    return {.day = day,
            .customersLeft = day->customersNum,
            .takings = day->EarnGoldCoins,
            .settled = day->IsSettled(),
            .restockingDue = day->ReplenishmentGoldCoins +
                             (restocking ? BasketAt(*day, ShoppingItemInfo::GetPurchasePrice) : 0)};
}

void AuditCustomer(Books& books, const Day& day) {
    if (const int paid = day.EarnGoldCoins - std::exchange(books.takings, day.EarnGoldCoins)) {
        const Coins due =
            books.atTheTill && !books.customerPaid ? BasketAt(day, ShoppingItemInfo::GetPrice) : 0;
        if (paid != due) Log::Error(Format("a customer who owed {} paid {}", due, paid));
        books.customerPaid = true;
    }
    if (day.customersNum < std::exchange(books.customersLeft, day.customersNum)) {
        if (!std::exchange(books.customerPaid, false) && !day.allShoppingItems.empty())
            Log::Error("a customer left without paying");
        books.restockingDue += BasketAt(day, ShoppingItemInfo::GetPurchasePrice);
    }
    books.atTheTill = day.customerActionType == Day::CustomerActionTypeEnum::FuZhang;
}

/// What the day's settlement may add to the balance, given what it seems to have added.
Coins Settlement(const Books& books, const Day& day, Coins added, bool restocksAll) {
    const Coins cost = day.ReplenishmentGoldCoins;
    if (cost > books.restockingDue || (restocksAll && cost != books.restockingDue))
        Log::Error(Format("restocking goods worth {} cost {}", books.restockingDue, cost));
    const Coins plain = day.EarnGoldCoins - cost;
    return books.videoShown && added == plain + day.EarnGoldCoins ? added : plain;
}

/// A row of a wish list, with how many pieces it was drawn with.
struct WishedRow {
    Ref<RequirementDisplayItem> row;
    int pieces = 0;  ///< Those still wanted and those bought, which always come to the same.
};

/// The wish list of the open shelf, as first seen, and the piece carried in the frame before.
struct ShelfBooks {
    Ref<ShoppingGame> game;
    std::vector<WishedRow> rows;
    Ref<ShoppingDragItem> carried;
    glm::ivec2 screenThen{0};  ///< A piece is seen elsewhere after a resize, and may rightly miss its row.
};

Ref<SceneObject> SlotOf(const RequirementDisplayItem& row) {
    return row.Object()->Get<ShoppingBasketCtrl>()->slot;
}

/// Logs an error for a row whose number does not fit what it has been given. Gives the slots of the rows.
Refs<SceneObject> AuditRows(Player& player, Ref<ShoppingGame> game) {
    ShelfBooks& books = RunState<ShelfBooks>();
    if (books.game != game) books = {.game = game, .rows = {}, .carried = {}, .screenThen = {}};
    Refs<SceneObject> slots;
    for (const Ref<RequirementDisplayItem>& row : game->requirementDisplayItems) {
        if (row->key.empty()) continue;
        const Ref<SceneObject> slot = SlotOf(*row);
        slots.push_back(slot);
        const Refs<ShoppingDragItem> bought = slot->GetAllInChildren<ShoppingDragItem>(Inactive::Include);
        const int given = static_cast<int>(bought.size());
        auto wished = std::ranges::find(books.rows, row, &WishedRow::row);
        if (wished == books.rows.end()) wished = books.rows.insert(wished, {row, row->num + given});
        const bool ofItsKind = std::ranges::all_of(
            bought, [&row](const Ref<ShoppingDragItem>& piece) { return piece->Object()->name == row->key; });
        if ((given + row->num != wished->pieces || !ofItsKind) && player.Once("row " + row->key)) {
            Log::Error(Format("the row of {} wished for {} shows {} and holds {}", row->key, wished->pieces,
                              row->num, given));
        }
    }
    return slots;
}

/// Where a piece of the shelf is, or nothing when it is nowhere that it may be.
std::optional<std::string_view> PlaceOf(const ShoppingDragItem& piece, const Refs<SceneObject>& slots) {
    const Ref<SceneObject> object = piece.Object();
    const DragItem& item = *object->Get<DragItem>();
    const Ref<AlphaGroup> group = object->Get<AlphaGroup>();
    const bool shown = !group || group->alpha == 1;
    const bool touchable = !group || group->blocksTouches;
    if (std::ranges::count(slots, object->Parent()) > 0) return "bought";
    if (piece.isUsed) return group && group->alpha == 0 && !touchable ? std::optional("sold") : std::nullopt;
    if (item.isPickUp && !item.isInAction && Input::PointerHeld()) return "carried";
    if (object->Parent() != item.oldParent) return std::nullopt;
    if (item.isBackHomeAniming) return "on its way home";
    const bool atHome = glm::distance(object->LocalPosition(), item.defPos) < 0.01f;
    if (!item.isPickUp && !item.isInAction && atHome && shown && touchable) return "on its shelf";
    return std::nullopt;
}

/// Well within the reach of the row that still wants it, so that it should have been taken there.
bool IsOverItsRow(const ShoppingGame& game, const ShoppingDragItem& piece, Vec2 pixel) {
    constexpr float kWellWithin = 0.8f;
    constexpr float kMargin = 0.1f;  ///< World units.
    const std::string& name = piece.Object()->name;
    const Ref<RequirementDisplayItem> row = game.RowOf(name);
    if (!row || !game.ItemCheck(name)) return false;
    const Vec2 point = Screen::ToWorld(pixel);
    const float reach = piece.Object()->Get<DragItem>()->Trigger()->distance * Screen::kWorldPerCanvasUnit;
    if (glm::distance(point, Vec2{row->Object()->Position()}) < kWellWithin * reach) return true;
    const Ref<DropAreas> areas = row->Object()->Get<DropAreas>();
    return areas && std::ranges::all_of(std::array{Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}},
                                        [&](Vec2 side) { return areas->Covers(point + kMargin * side); });
}

/// A piece let go on its row is taken, however quickly the finger moved before it lifted.
void AuditLettingGo(Player& player, const ShoppingGame& game, const Refs<SceneObject>& slots) {
    ShelfBooks& books = RunState<ShelfBooks>();
    const Ref<ShoppingDragItem> was = std::exchange(books.carried, nullptr);
    const bool resized = std::exchange(books.screenThen, Screen::Size()) != Screen::Size();
    for (const Ref<ShoppingDragItem>& piece : game.shoppingDragItems) {
        if (PlaceOf(*piece, slots) == "carried") books.carried = piece;
    }
    if (!was || resized || !Input::PointerWentUp() || PlaceOf(*was, slots) != "on its way home") return;
    if (IsOverItsRow(game, *was, Input::PointerPosition()) && player.Once("let go " + was->saveKey))
        Log::Error(Format("the piece {} was let go on its row and went home", was->saveKey));
}

void AuditShelf(Player& player) {
    const Ref<ShoppingGame> game = player.Find<ShoppingGame>();
    if (!game) return;
    const Refs<SceneObject> slots = AuditRows(player, game);
    for (const Ref<ShoppingDragItem>& piece : game->shoppingDragItems) {
        if (PlaceOf(*piece, slots) || !player.Once("piece " + piece->saveKey)) continue;
        const Ref<SceneObject> object = piece->Object();
        const DragItem& item = *object->Get<DragItem>();
        const Vec3 place = object->LocalPosition();
        Log::Error(
            Format("the piece {} is lost: under {} at {}, {}; picked up {}, handed over {}, going home {}",
                   piece->saveKey, object->Parent() ? object->Parent()->name : "nothing", place.x, place.y,
                   item.isPickUp, item.isInAction, item.isBackHomeAniming));
    }
    AuditLettingGo(player, *game, slots);
}

void Watch(Player& player) {
    AuditShelf(player);
    const Coins worth = SavedWorth();
    Coins expected = std::exchange(player.tally.worth, worth).value_or(worth);
    if (const Ref<Day> day = Day::mInstance()) {
        Books& books = RunState<Books>();
        if (books.day != day || (books.settled && !day->IsSettled())) books = Open(day);
        AuditCustomer(books, *day);
        if (day->currentPartIndex == Day::kSummary && !books.videoShown) {
            const auto advert = player.Find<content::AdvertCard>();
            books.videoShown = advert && advert->Object()->name == "RewardVideo";
        }
        if (!std::exchange(books.settled, day->IsSettled()) && books.settled)
            expected += Settlement(books, *day, worth - expected, player.CurrentCase().label == kWholeDay);
        if (day->goldCoin != SavedGold() && player.Once("unsaved balance"))
            Log::Error(Format("the balance is {}, but {} is saved", day->goldCoin, SavedGold()));
    }
    if (worth != expected)
        Log::Error(Format("the saved coins and purchases come to {} instead of {}", worth, expected));
}

const Registration kBooks(Play{.watch = Watch, .cases = {}});

}  // namespace
}  // namespace shop::playtest
