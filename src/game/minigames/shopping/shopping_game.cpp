/*
 * Runs one customer's visit, from drawing a random wish list to storing what was bought. `Init`
 * marks the sold pieces and draws the list, then `Play` shows the customer, the list and at last
 * arms the goods, each step on a timer. Drops come in through `ItemCheck` and `BuyItem`, which
 * count `ShoppingListDic` down. When no count is above zero, `Finish` records the pieces found in
 * the rows' slots, saves the gaps and raises `finEvent`. `WishListHint` reads the same counts to
 * help an idle child.
 */
#include "game/minigames/shopping/shopping_game.h"

#include <algorithm>

#include "foundation/helpers/array_tools.h"
#include "foundation/my_pennock.h"
#include "game/day/sections.h"
#include "interaction/hints/guide.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

constexpr float kPanelTime = 0.8f;
constexpr float kLastPieceTime = 1;
constexpr double kHintInterval = 2;

Ref<DragItem> DragItemOf(Ref<ShoppingDragItem> piece) {
    return piece->Object()->Get<DragItem>();
}

}  // namespace

void ShoppingGame::Init() {
    shoppingDragItems = shoppingItemParent->GetAllInChildren<ShoppingDragItem>();
    // First, or the customer could wish for what an unfinished restock has left missing.
    Load();
    DrawWishList();
    for (const Ref<ShoppingDragItem>& piece : shoppingDragItems) piece->ShowOutLine();
}

void ShoppingGame::Load() {
    // The pieces are collected afresh instead of taken from `shoppingDragItems`, because
    // `GouWuManager` also calls this for restocking, where `Init` has not run.
    const auto pieces = shoppingItemParent->GetAllInChildren<ShoppingDragItem>();
    for (const Ref<ShoppingDragItem>& piece : TakenGoods::Among(pieces, saveKey)) piece->SetUsed(true);
}

void ShoppingGame::DrawWishList() {
    Refs<ShoppingDragItem> onShelf = shoppingDragItems;
    // Only the copy is thinned out; `shoppingDragItems` keeps the sold pieces too.
    std::erase_if(onShelf, [](const Ref<ShoppingDragItem>& piece) { return piece->isUsed; });

    ShoppingListDic.clear();
    Refs<ShoppingDragItem> firstOfEachKind;
    for (const auto& piece : ArrayTools::GetRandomItem(onShelf, Random::Game().Int(buyNumMin, buyNumMax))) {
        const std::string& name = piece->Object()->name;
        if (!ShoppingListDic.contains(name)) {
            // A draw of apple, pear, apple gives apple 2 and pear 1, and so two rows. Once four
            // kinds are listed, a piece of a fifth is passed over, but further pieces of the first
            // four still count.
            if (std::ssize(ShoppingListDic) == kMostKinds) continue;
            firstOfEachKind.push_back(piece);
        }
        ++ShoppingListDic[name];
    }

    // The list may need fewer rows than there are, so they are all hidden before the needed ones
    // are shown.
    for (const auto& row : requirementDisplayItems) row->Object()->SetActive(false);
    for (std::size_t index = 0; index < firstOfEachKind.size(); ++index) {
        const Ref<SceneObject> sample = firstOfEachKind[index]->MakeSample(Object());
        const Ref<RequirementDisplayItem> row = requirementDisplayItems.at(index);
        row->Object()->SetActive(true);
        // The count is looked up by the copy's name, so the copy has to bear the name of its
        // piece. Under another name, `[]` would add a new entry of zero and the row would show 0.
        row->Init(sample, ShoppingListDic[sample->name]);
    }
}

void ShoppingGame::Play() {
    guKeView->Show();
    // At a bare shelf the customer has a look and moves on.
    if (ShoppingListDic.empty()) {
        // Even here the end comes 1.8 s later and not within this call, which gives `GouWuManager`
        // time to add its listener after `Play` returns.
        MyPennock::Run(kPanelTime + kLastPieceTime, {this, &ShoppingGame::Finish});
    } else {
        MyPennock::Run(kPanelTime, {this, &ShoppingGame::ShowWishList});
    }
}

void ShoppingGame::ShowWishList() {
    requirementView->Show();
    MyPennock::Run(kPanelTime, {this, &ShoppingGame::ArmGoods});
}

void ShoppingGame::ArmGoods() {
    shoppingDragItems = shoppingItemParent->GetAllInChildren<ShoppingDragItem>();
    for (const Ref<ShoppingDragItem>& piece : shoppingDragItems) {
        const Ref<DragItem> item = DragItemOf(piece);
        const Ref<RequirementDisplayItem> row = RowOf(piece->Object()->name);
        // A piece whose kind has no row keeps the target it had before. It is started all the
        // same, so it can be dragged and refused.
        if (row) item->ChangeTarget(row->Object());
        // A piece that would be refused is not pointed towards the list.
        item->Trigger()->ShowGuide = static_cast<bool>(row);
        item->Play();
        piece->ShowOutLine();
    }
}

Ref<RequirementDisplayItem> ShoppingGame::RowOf(const std::string& itemName) const {
    for (const Ref<RequirementDisplayItem>& row : requirementDisplayItems) {
        if (row->key == itemName) return row;
    }
    return {};
}

bool ShoppingGame::ItemCheck(const std::string& itemName) const {
    const auto wish = ShoppingListDic.find(itemName);
    return wish != ShoppingListDic.end() && wish->second > 0;
}

// With two apples wanted, the first purchase shows 1 on the row. The second shows 0, ends the
// dragging of apples and starts the timer for the final check. The entry stays in the map at zero,
// and `ItemCheck` refuses the kind from then on.
void ShoppingGame::BuyItem(const std::string& itemName) {
    const auto wish = ShoppingListDic.find(itemName);
    if (wish == ShoppingListDic.end()) return;
    RequirementItemUpdate(itemName, --wish->second);
    // The wait covers the last piece's flight of 0.2 s and its fade of 0.5 s, so the panels do not
    // close on it.
    if (wish->second <= 0) MyPennock::Run(kLastPieceTime, {this, &ShoppingGame::FinishCheck});
}

void ShoppingGame::RequirementItemUpdate(const std::string& key, int value) {
    if (const Ref<RequirementDisplayItem> row = RowOf(key)) row->UpdateNum(value);
    if (value == 0) FinishItem(key);
}

void ShoppingGame::FinishItem(const std::string& itemName) {
    for (const Ref<ShoppingDragItem>& piece : shoppingDragItems) {
        if (piece->Object()->name == itemName) DragItemOf(piece)->PlayNext();
    }
}

void ShoppingGame::FinishCheck() {
    if (std::ranges::all_of(ShoppingListDic, [](const auto& wish) { return wish.second <= 0; })) Finish();
}

void ShoppingGame::Finish() {
    // Two rows filled within a second both find the list complete.
    if (std::exchange(finished_, true)) return;
    for (const Ref<ShoppingDragItem>& piece : shoppingDragItems) DragItemOf(piece)->PlayNext();
    // The records and the saved gaps are written before `finEvent`, since its listener in
    // `GouWuManager` goes on to leave the scene.
    RecordPurchases();
    Save();
    requirementView->Hide();
    MyPennock::Run(kPanelTime, {this, [this] { guKeView->Hide(); }});
    finEvent.Raise();
}

// Pieces are grouped into one record for each kind, in the order in which the rows are searched:
// two apples and a pear become apple 2 and pear 1. These records are what the rest of the day
// works with.
void ShoppingGame::RecordPurchases() const {
    std::vector<ShoppingItemInfo> records;
    for (const Ref<ShoppingDragItem>& piece : BoughtPieces()) {
        const std::string& name = piece->Object()->name;
        const auto record = std::ranges::find(records, name, &ShoppingItemInfo::itemName);
        if (record == records.end()) {
            records.push_back({.itemName = name, .num = 1});
        } else {
            ++record->num;
        }
    }

    const Ref<SupermarketGameManager> day = SupermarketGameManager::Instance();
    std::ranges::copy(records, std::back_inserter(day->allShoppingItems));
    if (day->shelfNameList.empty()) {
        Log::Error("队列已经为空");
    } else {
        day->NextShelf();
    }
    // Goods of a weighed section go on a second list as well, from which
    // `ChengZhongGameManager::Init` lays out the goods for the scale. A key that belongs to no
    // section adds nothing there.
    if (const Section* section = Section::WithKeyInAnyCase(saveKey); section && section->IsWeighed()) {
        std::ranges::copy(records, std::back_inserter(day->fruitsShoppingItems));
    }
}

void ShoppingGame::Save() {
    // The old text is kept behind the new: with "a,b," stored and c bought, the result is
    // "c,a,b,". Writing only the new list would bring back pieces that were sold on earlier
    // visits.
    Prefs::SetText(saveKey, TakenGoods::ListOf(BoughtPieces()) + Prefs::GetText(saveKey));
}

Refs<ShoppingDragItem> ShoppingGame::BoughtPieces() const {
    Refs<ShoppingDragItem> bought;
    for (const Ref<RequirementDisplayItem>& row : requirementDisplayItems) {
        // The wish list's samples are copies of shelf pieces and carry a `ShoppingDragItem` too.
        // The search is therefore limited to the slot, as a sample inside it would count as
        // bought.
        const Ref<SceneObject> slot = row->Object()->Get<ShoppingBasketCtrl>()->slot;
        std::ranges::copy(slot->GetAllInChildren<ShoppingDragItem>(), std::back_inserter(bought));
    }
    return bought;
}

void WishListHint::OnFrame() {
    // Holding the pointer keeps moving the start of the wait, so the 2 s run from the moment of
    // release.
    if (Input::PointerHeld()) waitingSince_ = Time::Now();
    if (Time::Now() - waitingSince_ < kHintInterval) return;

    const Ref<ShoppingGame> game = Object()->Get<ShoppingGame>();
    for (const Ref<ShoppingDragItem>& piece : game->shoppingDragItems) {
        const Ref<DragItem> item = DragItemOf(piece);
        const std::string& name = piece->Object()->name;
        // `ItemCheck` must pass before the next line, which uses the row from `RowOf` without
        // testing it.
        if (piece->isUsed || !item->isActive || item->isInAction || !game->ItemCheck(name)) continue;
        Guide::instance()->CreateAt(piece->Object(), game->RowOf(name)->Object());
        MyUGUI::Spring(piece->Object(), 0.2f);
        // Restarting the wait spaces the hints 2 s apart. If no piece qualifies, the wait is not
        // restarted and the search runs again on the next frame.
        waitingSince_ = Time::Now();
        return;
    }
}

}  // namespace shop
