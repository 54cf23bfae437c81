/*
 * Plays the checkout scene in both its modes, serving a customer and mending the till. Each move
 * reads the state of the game afresh and makes the gesture that fits it, so the order of the
 * stages comes from the game and not from a script here. While serving, a clumsy drop of the goods
 * and one of the bag are tried once each before the proper carry takes over.
 */
#include <algorithm>

#include "content/opening_day.h"
#include "game/day/supermarket_game_manager.h"
#include "game/minigames/cashier/checkout.h"
#include "game/minigames/repairs/till_repair.h"
#include "playtest/player.h"
#include "playtest/plays/moves.h"

namespace shop::playtest {
namespace {

constexpr char kScene[] = "收银台";

/// Carries an armed item to its target, with a picture on the way. The last is the topmost of a pile.
bool TryCarry(Player& player, const std::string& stage) {
    Refs<DragItem> items = player.FindAll<DragItem>();
    std::ranges::reverse(items);
    for (const Ref<DragItem>& item : items) {
        if (!item->isActive || item->targetTrans().empty() || !player.CanTouch(item->Object())) continue;
        if (player.Once(stage)) player.Wait(1.5);
        // The wait above lets the game go on, so the item may have gone out of reach or lost its
        // targets; both are asked again before the finger goes down.
        const std::optional<Spot> from = player.Reach(item->Object());
        if (!from || item->targetTrans().empty()) return false;
        player.Shot(stage);
        const Spot to = item->targetTrans().front();
        player.Down(*from);
        // The stop half way gives a moment for the picture of a stretched cable: from (100, 200)
        // to (300, 400) the finger pauses at (200, 300).
        player.MoveTo(glm::mix(from->Pixel(), to.Pixel(), 0.5f), 0.2);
        if (stage == "cables") player.Shot("stretching");
        player.MoveTo(to, 0.2);
        player.Wait(0.4);
        player.Up();
        player.Shot(stage + "-dropped");
        return true;
    }
    return false;
}

bool TryPress(Player& player, const std::string& button) {
    // Asked first, so that the wait and the picture are spent only on a button that can be
    // pressed.
    if (!player.Touchable(button)) return false;
    player.Wait(0.7);
    player.Shot(button);
    return player.TryTap(button);
}

/// As a small child would: the first goods go straight into the bag, and the bag onto the customer's face.
bool HandOverAsAChild(Player& player, const ShouYinTaiGameManager& game) {
    const Ref<SceneObject> bag = game.gouWuDai->Object();
    if (bag->Get<DragItem>()->isActive) {
        // Being asked uses Once up, so it comes last: a bag still on the move must not spend the
        // visit's one try. The goods below keep the same order.
        if (!IsAtRest(*bag->Get<DragItem>()) || !player.Once("the bag to the face")) return false;
        DropAsAChildWould(player, bag, game.guKe->Find("Looks"), "customer", [bag] { return !bag; });
        return true;
    }
    const Ref<DragItem> goods = game.shangPinDragItem;
    if (!goods || !IsAtRest(*goods) || !player.CanTouch(goods->Object()) ||
        !player.Once("goods into the bag"))
        return false;
    DropAsAChildWould(player, goods->Object(), bag, "bag",
                      [goods, scanner = game.saoMiaoChu] { return goods->Object()->IsWithin(scanner); });
    return true;
}

void Pay(Player& player) {
    if (TryPress(player, "OpenTill")) return;
    const Ref<ShouYinTaiGameManager> game = player.Find<ShouYinTaiGameManager>();
    // Without a bag there is nothing left to hand over, and the move only waits and takes a
    // picture.
    if (!game->gouWuDai) {
        player.Wait(0.6);
        player.Shot("leaving");
    } else if (HandOverAsAChild(player, *game)) {
        return;
    } else if (game->gouWuDai->Object()->Get<DragItem>()->isActive) {
        // Reached when the clumsy drop has been spent or the bag is not yet at rest.
        TryCarry(player, "bag");
    } else {
        // The stage names the pictures but does not choose the item; TryCarry takes whichever is
        // armed and can be touched.
        TryCarry(player, game->lingQianGuiLeiGame->dragItemCount > 0 ? "notes" : "goods");
    }
}

/// Only the belt is wiped, so no dirt may lie anywhere else, where it would go without being cleaned.
void ExpectDirtOnTheBelt(const DragWithFloatValue2& wipe) {
    const Rect belt = Sight::ScreenRect(*Sight::Find("Belt"));
    for (const Ref<SceneObject>& dirt : wipe.hideItems) {
        for (const Ref<Image>& piece : dirt->GetAllInChildren<Image>()) {
            const Rect at = Sight::ScreenRect(*piece->Object());
            // A piece that sticks out shares less than its whole self with the belt: one from 90
            // to 110, on a belt that begins at 100, overlaps only from 100 to 110 and is reported.
            if (belt.Overlap(at) != at)
                Log::Error(Format("the {} is not on the belt", piece->Object()->name));
        }
    }
}

void Mend(Player& player) {
    const Ref<ShouYinJiXiuLiGameManager> game = player.Find<ShouYinJiXiuLiGameManager>();
    if (game->maBu->isPlaying) {
        player.Wait(1);
        player.Shot("dirty");
        ExpectDirtOnTheBelt(*game->maBu);
        player.Down(game->maBu->DragItem);
        RubPastTheEnd(player, game->maBu, 60, "nearly-clean");
        // Both calls say whether they acted, so the pictures below are considered only when this
        // move has neither pressed the button nor carried a cable.
        player.Up();
    } else if (!TryPress(player, "CableBtn") && !TryCarry(player, "cables")) {
        if (game->dianXianGame->score == DianXianGame::kCables) player.Shot("joined");
        // While both pictures can be seen the change is not over, so the old one must be gone too.
        if (player.Sees(game->xianAfter) && !player.Sees(game->xianBefore)) {
            player.Wait(1);
            player.Shot("mended");
        }
    }
}

void Move(Player& player) {
    if (SupermarketGameManager::Instance()->currentGameType == GameType::QingJie) {
        Mend(player);
    } else {
        Pay(player);
    }
}

Case Buying(std::string label, int customer, std::vector<ShoppingItemInfo> basket) {
    // Customer and basket are set after PrepareDayFor, so that they stand whatever it has put
    // there. The closure keeps its own basket and hands out a copy, so the case can be prepared
    // again.
    return {.mode = "GouWu", .label = std::move(label), .prepare = [customer, basket = std::move(basket)] {
                content::PrepareDayFor(kScene, "GouWu");
                SupermarketGameManager::Instance()->customerId = customer;
                SupermarketGameManager::Instance()->allShoppingItems = basket;
            }};
}

/// Four kinds from each of the three dearest shelves.
std::vector<ShoppingItemInfo> FullestBasket() {
    std::vector<ShoppingItemInfo> basket;
    for (const char* name : {"沐浴液", "洗发露", "护肤霜", "卷纸", "充电宝", "U盘", "鼠标", "耳机", "鸡",
                             "鱼肉", "盒装牛排", "披萨"}) {
        basket.push_back({name, 1});
    }
    return basket;
}

const Registration kCashier(Play{.scene = kScene,
                                 .move = Move,
                                 .cases = {{.mode = "GouWu"},
                                           Buying("fullest", 1, FullestBasket()),
                                           Buying("nothing", 3, {}),
                                           {.mode = "QingJie"}}});

}  // namespace
}  // namespace shop::playtest
