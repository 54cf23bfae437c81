/*
 * Refills a shelf either kind by kind, for the purchase price, or all at once as the reward for a
 * video. `Init` works out which kinds are missing and lays out one restock item and price tag for
 * each, and `Play` opens the panel and starts them. Both ways of refilling clear `isUsed` on the
 * pieces and store the result at once under `saveKey`, so leaving early loses nothing.
 * `freeRefillDue_` covers the time between earning the reward and seeing it. Each frame,
 * `RestockHint` reads the same items and pages to choose where the hand points.
 */
#include "game/minigames/restocking/replenishment_game.h"

#include <algorithm>

#include "foundation/helpers/activation.h"
#include "foundation/helpers/game_object_tools.h"
#include "foundation/limit_exec.h"
#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "game/day/coins.h"
#include "game/day/sections.h"
#include "game/day/supermarket_game_manager.h"
#include "game/minigames/cheer.h"
#include "game/minigames/goods_rows/goods_rows.h"
#include "interaction/drag/drag_guides.h"
#include "interaction/effects/floating_words.h"
#include "interaction/effects/particle_manager.h"
#include "interaction/hints/guide.h"
#include "services/adverts/my_ad_manager.h"
#include "ui/lists/paged_table.h"

namespace shop {
namespace {

constexpr float kPanelTime = 0.8f;
constexpr float kEffectInterval = 1;

// A piece with `isUsed` set is sold, and so a gap. The list comes in by value, so erasing leaves
// the caller's list whole.
Refs<ShoppingDragItem> SoldAmong(Refs<ShoppingDragItem> pieces) {
    std::erase_if(pieces, [](const Ref<ShoppingDragItem>& piece) { return !piece->isUsed; });
    return pieces;
}

}  // namespace

void ReplenishmentGame::OnStart() {
    nextBtn->onClick.Add({this, &ReplenishmentGame::Finish});
    guangGaoCancelBtn->onClick.Add({this, &ReplenishmentGame::CloseAction});
    guangGaoCommitBtn->onClick.Add({this, &ReplenishmentGame::CommitClick});
}

void ReplenishmentGame::Init() {
    shoppingDragItems = goodsParent->GetAllInChildren<ShoppingDragItem>();
    // The pieces of a kind share a parent at their middle, and that is where its restock item is dropped.
    for (const Ref<ShoppingDragItem>& piece : shoppingDragItems) {
        const Ref<ItemActionTrigger> trigger = piece->Object()->Get<DragItem>()->Trigger();
        if (!trigger->guidePos) trigger->guidePos = piece->Object()->Parent();
    }

    // Each kind is listed once, in the order it is first met: pieces named A, A and B give two
    // kinds, and a `scoreMax` of 2.
    std::vector<std::string> kinds;
    for (const Ref<ShoppingDragItem>& piece : TakenGoods::Among(shoppingDragItems, saveKey)) {
        if (std::ranges::count(kinds, piece->Object()->name) == 0) kinds.push_back(piece->Object()->name);
    }
    scoreMax = static_cast<int>(kinds.size());
    SetAllActive(queHuoGuideList, false);
    dragItems.clear();
    for (const std::string& kind : kinds) AddRestockItem(kind);
    table->Init();
}

void ReplenishmentGame::AddRestockItem(const std::string& kind) {
    // Tested before the item is added, so items 0 and 4 each open a page: six kinds fill one page
    // with four tags and put two on the next.
    if (dragItems.size() % kTagsToAPage == 0) {
        const Ref<SceneObject> page = GameObjectTools::CreateEntity(tablePrefab, tableSlotParent);
        slotParent = page->Get<ScrollRectTableItem>()->content;
    }
    // The sample's object has to bear the name of the kind, because `ResetItem` and `Play` look up
    // its gaps and marker by that name.
    const Ref<SceneObject> sample = PiecesOf(kind).front()->MakeSample(Object());
    const Ref<DragItem> item = sample->Get<DragItem>();
    dragItems.push_back(item);
    ResetItem(item);
    sample->GetOrAdd<DragItemGuide3>();
    item->playForever = true;

    const Ref<SceneObject> tag = GameObjectTools::CreateEntity(prefab, slotParent);
    tag->Get<ReplenishmentDisplayItems>()->Init("", sample, ShoppingItemInfo::GetPurchasePrice(kind));
    // Each new tag goes in front of the earlier ones, so a page holds its tags in reverse order of
    // adding.
    tag->SetAsFirstSibling();
}

void ReplenishmentGame::Play() {
    uiView->Show();
    for (const Ref<DragItem>& item : dragItems) ShowMarker(item->Object()->name, true);
    MyPennock::Run(kPanelTime, {this, [this] {
                                    for (const Ref<DragItem>& item : dragItems) item->Play();
                                    // No drop can end the visit to a full shelf.
                                    if (dragItems.empty()) CloseAction();
                                }});
}

void ReplenishmentGame::ResetItem(Ref<DragItem> dragItem) {
    Refs<SceneObject> gaps;
    for (const Ref<ShoppingDragItem>& piece : GapsOf(dragItem->Object()->name))
        gaps.push_back(piece->Object());
    dragItem->ChangeTarget(gaps);
    const Ref<ItemActionTrigger> trigger = dragItem->Trigger();
    trigger->ShowGuide = trigger->guideTypeIsHand = trigger->IsTriggerInOrder = true;
}

void ReplenishmentGame::ShowItems(const std::string& itemName) {
    const Refs<ShoppingDragItem> gaps = GapsOf(itemName);
    // A kind that is already full is neither charged nor counted again.
    if (gaps.empty()) return;

    MyPlaySound::Play("shouyin", 0);
    for (const Ref<ShoppingDragItem>& piece : gaps) piece->SetUsed(false);
    if (LimitExec::Instance()->IsUsable("Effect", kEffectInterval, this))
        ParticleManager::SmallSuccess(Object());
    ShowMarker(itemName, false);
    MyPlaySound::SmallSuccess();

    // `gaps` was gathered before the flags were cleared, so it still holds every piece just
    // refilled. Three gaps at a price of 5 cost 15, which is shown as "-15".
    const std::int64_t cost = std::ssize(gaps) * ShoppingItemInfo::GetPurchasePrice(itemName);
    AddCoins(SupermarketGameManager::Instance()->ReplenishmentGoldCoins, cost);
    WordFlowEffectManager::Instance()->ShowWordUp(gaps.front()->Object()->Parent(), Format("-{}", cost));

    // What is paid for stays on the shelf, even if the child now leaves by the menu or has pressed Next.
    Save();
    // The score counts kinds, not pieces, to match `scoreMax`.
    if (++score >= scoreMax) Finish();
}

void ReplenishmentGame::Finish() {
    // Both the next button and the last refill lead here, and `exchange` lets just the first of
    // them through.
    if (std::exchange(finished_, true)) return;
    // The next button can be pressed before a reward has reached the shelf.
    RefillForFree();
    Save();
    finEvent.Raise();
}

// A free delivery on its way fills every gap.
void ReplenishmentGame::Save() {
    // While the gift is due, the pieces still have `isUsed` set, and listing them would store gaps
    // that have already been filled for the child.
    Prefs::SetText(saveKey, freeRefillDue_ ? "" : TakenGoods::ListOf(SoldAmong(shoppingDragItems)));
}

int ReplenishmentGame::GetTotalPrice(const std::string& itemName) const {
    // Counts every piece of the kind, sold or not, whereas `ShowItems` charges for the gaps alone.
    return static_cast<int>(PiecesOf(itemName).size()) * ShoppingItemInfo::GetPurchasePrice(itemName);
}

void ReplenishmentGame::CommitClick() {
    // Without an advert manager, or once the visit has ended, the press does nothing.
    if (const Ref<MyADManager> adverts = MyADManager::Instance(); adverts && !finished_) {
        adverts->ShowRewardVideo({this, &ReplenishmentGame::FinishAction},
                                 {this, &ReplenishmentGame::CloseAction});
    }
}

void ReplenishmentGame::FinishAction() {
    guangGaoView->Hide(true);
    // Has to be set before `Save`, which looks at it.
    freeRefillDue_ = true;
    // The gift stays on the shelf, as a paid refill does, even if the child leaves by the menu before it has
    // arrived: nothing is left for the hall to ask for.
    Save();
    // `needsRestock` is a pointer to a member of the manager, so this clears the flag of this one
    // section.
    if (const Section* section = Section::WithKeyInAnyCase(saveKey))
        *SupermarketGameManager::Instance().*section->needsRestock = false;
    MyPennock::Run(kPanelTime, {this, &ReplenishmentGame::RefillForFree});
}

void ReplenishmentGame::RefillForFree() {
    // `Finish` may have delivered the gift before the timer calls this. Clearing the flag in the
    // same step as reading it makes the later call return at once, without a second cheer.
    if (!std::exchange(freeRefillDue_, false)) return;
    for (const Ref<ShoppingDragItem>& piece : SoldAmong(shoppingDragItems)) piece->SetUsed(false);
    // With no gap left to aim at, the items stop asking to be picked up.
    for (const Ref<DragItem>& item : dragItems) ResetItem(item);
    SetAllActive(queHuoGuideList, false);
    Cheer();
}

// Reached from the cancel button, from the video's second callback, and from `Play` when nothing
// is missing. It does not end the visit but brings up the next button, which does.
void ReplenishmentGame::CloseAction() {
    nextBtn->Object()->Get<ViewItemDisplay>()->Show(true);
    guangGaoView->Hide(true);
}

Refs<ShoppingDragItem> ReplenishmentGame::PiecesOf(const std::string& kind) const {
    Refs<ShoppingDragItem> pieces = shoppingDragItems;
    std::erase_if(pieces, [&](const Ref<ShoppingDragItem>& piece) { return piece->Object()->name != kind; });
    return pieces;
}

Refs<ShoppingDragItem> ReplenishmentGame::GapsOf(const std::string& kind) const {
    return SoldAmong(PiecesOf(kind));
}

void ReplenishmentGame::ShowMarker(const std::string& kind, bool shown) {
    const auto marker = std::ranges::find_if(
        queHuoGuideList, [&](const Ref<SceneObject>& entry) { return entry && entry->name == kind; });
    if (marker != queHuoGuideList.end()) (*marker)->SetActive(shown);
}

void RestockHint::OnFrame() {
    const Ref<ReplenishmentGame> game = Object()->Get<ReplenishmentGame>();
    const Ref<ScrollRectTable> table = game->table;
    bool isWorkInView = false;
    Ref<Button> wayOn;
    for (int index = 0; index < std::ssize(game->dragItems); ++index) {
        const Ref<DragItem> item = game->dragItems[index];
        // Relies on `dragItems` keeping the order in which the pages were filled: item 5 is on
        // page 1.
        const int page = index / ReplenishmentGame::kTagsToAPage;
        // Each goes to a gap on the shelf, so the hand slides there rather than tap it.
        item->Object()->Get<DragItemGuide3>()->SetEnabled(false);
        item->Object()->GetOrAdd<DragItemLineGuide>()->SetEnabled(page == table->currentIndex);
        // An item with no gap left to aim at gives no reason to turn to its page.
        if (item->targetTrans().empty()) continue;
        isWorkInView |= page == table->currentIndex;
        // The last item with work decides: with page 1 open and work on pages 0 and 2, the hand
        // points right. An item on the open page also sets this, but then `isWorkInView` overrules
        // it below.
        wayOn = page < table->currentIndex ? table->leftBtn : table->rightBtn;
    }
    // Still null only if no item has a gap left, so the next button is pointed at last of all.
    if (!wayOn && game->nextBtn->Object()->Get<ViewItemDisplay>()->isShowing()) wayOn = game->nextBtn;
    PointAt(isWorkInView || Input::PointerHeld() ? nullptr : wayOn);
}

void RestockHint::PointAt(Ref<Button> button) {
    // Called every frame, so it acts only on a change. Otherwise the guide would be created anew
    // each frame, or ended when this hint had not started one.
    if (std::exchange(pointedAt_, button) == button) return;
    if (button) {
        Guide::instance()->CreateAt(button->Object());
    } else {
        Guide::instance()->End();
    }
}

}  // namespace shop
