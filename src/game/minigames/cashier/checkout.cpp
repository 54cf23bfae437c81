/*
 * Chains the stages of a checkout through events and timed calls. Init lays out the goods and has
 * to run before Play. ShowNext offers one item at a time, and its finEvent leads to Finish1Time,
 * which adds the price and calls ShowNext again. When none are left, the zoom, the till button,
 * the sorting of notes, the bag and the customer's farewell follow in turn. SaoMiaoYiAnim receives
 * a dropped item, flashes and then calls PlayNext on it.
 */
#include "game/minigames/cashier/checkout.h"

#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "game/day/supermarket_game_manager.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

constexpr float kSettleTime = 0.2f;
constexpr float kFlashFade = 0.1f;
constexpr float kFlashTime = 0.5f;
constexpr float kScanTime = 1;
constexpr float kSlideToBagTime = 0.5f;
constexpr float kZoomTime = 1;
constexpr float kFarewellTime = 0.5f;
constexpr float kWalkOutTime = 4;
constexpr float kReturnDelay = 2;

// Gives a random position for goods that have no entry in dragItemPosArray; LayOutGoods calls it
// once for each of them.
Vec2 SparePlace() {
    return {Random::Game().Float(-100, 100), Random::Game().Int(-30, 49)};
}

void MarkCustomerPaid() {
    SupermarketGameManager::Instance()->customerActionType =
        SupermarketGameManager::CustomerActionTypeEnum::FuZhangEnd;
}

}  // namespace

void ShouYinTaiGameManager::OnStart() {
    part2StartBtn->Object()->SetActive(false);
}

void ShouYinTaiGameManager::Init() {
    dragItems = LayOutGoods(SupermarketGameManager::Instance()->allShoppingItems, dragItemPrefab,
                            dragItemParent, dragItemPosArray, SparePlace);
    // LayOutGoods merges entries of the same name, so this size counts kinds and not pieces: five
    // apples are one item.
    if (dragItems.size() > roomAtFullSize) dragItemParent->SetLocalScale({crowdedScale, crowdedScale, 1});
    for (const Ref<DragItem>& item : dragItems) {
        item->Object()->Get<CommodityItemCtrl>()->ShowTiaoXingMaImmediate();
        item->ChildActionStartEvent.Add({this, [] { MyPlaySound::Play("click_btn", 0); }});
    }
    guKe->SetActive(true);
}

void ShouYinTaiGameManager::Play() {
    coinSpendTotal = index = 0;
    ShowNext();
}

void ShouYinTaiGameManager::ShowNext() {
    // An empty basket ends up here on the first call from Play and goes straight on to the till.
    if (index >= std::ssize(dragItems)) {
        Part2Standby();
        return;
    }
    // From here on index points past the item on offer: with three goods it is already 3 while the
    // last one is being scanned.
    shangPinDragItem = dragItems[index++];
    shangPinDragItem->ChangeTarget(saoMiaoChu);
    shangPinDragItem->Play();
    shangPinDragItem->finEvent.Add({this, &ShouYinTaiGameManager::Finish1Time});
    commodityItemCtrl = shangPinDragItem->Object()->Get<CommodityItemCtrl>();
}

void ShouYinTaiGameManager::Finish1Time() {
    commodityItemCtrl->AddPriceTo(coinSpendTotal);
    coinSpendTotalTxt->text = Format("${}", coinSpendTotal);
    MyPlaySound::Play("click_btn", 0);
    // The slide outlives this call, and ShowNext below may replace shangPinDragItem meanwhile. The
    // callback therefore holds on to these goods, or it would hide the next ones.
    const Ref<SceneObject> goods = shangPinDragItem->Object();
    Tweens::MoveX(goods, gouWuDaiPos->Position().x, kSlideToBagTime).OnComplete({goods, [goods] {
                                                                                     goods->SetActive(false);
                                                                                 }});
    ShowNext();
}

void ShouYinTaiGameManager::Part2Standby() {
    scaleController1->ToZoom();
    scaleController1_2->ToZoom();
    MyPennock::Run(kZoomTime, {this, &ShouYinTaiGameManager::OfferTillButton});
}

void ShouYinTaiGameManager::OfferTillButton() {
    part2StartBtn->Object()->SetActive(true);
    part2StartBtn->onClick.Add({this, [this] {
                                    // Hiding the button first keeps a second press from starting
                                    // the sorting again and adding GouWuDaiStart as a listener
                                    // twice.
                                    part2StartBtn->Object()->SetActive(false);
                                    ShouYinGameStart();
                                }});
}

void ShouYinTaiGameManager::ShouYinGameStart() {
    // Play splits this amount into notes and the sorting later credits the same amount, so it must
    // be set before Play is called.
    lingQianGuiLeiGame->golds = coinSpendTotal;
    // Listening comes first: with nothing to pay, the sorting is over at once.
    lingQianGuiLeiGame->finEvent.Add({this, &ShouYinTaiGameManager::GouWuDaiStart});
    lingQianGuiLeiGame->Play();
}

void ShouYinTaiGameManager::GouWuDaiStart() {
    // The takings were credited this very frame. If the child leaves now, the hall must not ask for them
    // again.
    MarkCustomerPaid();
    gouWuDai->Play();
    gouWuDai->triggerEvent.Add({this, &ShouYinTaiGameManager::Anim2Start});
}

void ShouYinTaiGameManager::Anim2Start() {
    MyPlaySound::SmallSuccess();
    customerDisplayCtrl2->ShowAnim2();
    MyPennock::Run(kFarewellTime, {this, [this] {
                                       Tweens::Move(guKe, outScreenPos->Position(), kWalkOutTime);
                                       MyPlaySound::Play("daojuchuxian", 0);
                                   }});
    // The return delay runs alongside the farewell: the walk begins after 0.5 seconds and the map
    // is loaded after 2, which is 1.5 seconds into the walk.
    Finish();
}

void ShouYinTaiGameManager::Finish() {
    // Repeats what GouWuDaiStart has done, so that a direct call of Finish leaves the customer
    // marked as well.
    MarkCustomerPaid();
    finEvent.Raise();
    MyPennock::Run(kReturnDelay, {this, [] { SceneLoader::Load("Map"); }});
}

void SaoMiaoYiAnim::OnStart() {
    if (rotate) rotate->SetActive(false);
    MyUGUI::FadeImmediate(image, 0);
}

void SaoMiaoYiAnim::AnimPlay(Ref<SceneObject> targetGO) {
    TakeItem(targetGO);
    SetInFront(targetGO, false);
    targetGO->SetParent(slot);
    Tweens::LocalMove(targetGO, Vec3{0}, kSettleTime);
    MyPennock::Run(kSettleTime, {this, &SaoMiaoYiAnim::Play});
    // The item moves on 1.2 seconds after the drop. The flash starts at 0.2, begins to fade at 0.7
    // and is gone by about 0.8, so it is over by then. An object without a DragItem only gets the
    // flash.
    if (const Ref<DragItem> item = targetGO->Get<DragItem>())
        MyPennock::Run(kSettleTime + kScanTime, {item, &DragItem::PlayNext});
}

void SaoMiaoYiAnim::Play() {
    MyPlaySound::Play("扫描", 0);
    MyUGUI::Fade(image, 1, kFlashFade);
    MyPennock::Run(kFlashTime, {this, [this] { MyUGUI::Fade(image, 0, kFlashFade); }});
}

}  // namespace shop
