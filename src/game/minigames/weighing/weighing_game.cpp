/*
 * Takes the bought goods over the scale one at a time. `ShowNext` offers the next goods, the pan's
 * event brings up the matching key, and the right key prints a label that the child drags onto the
 * goods. The labelled goods slide to the bag, and the circle closes with `ShowNext`, which raises
 * `finEvent` when none are left. `shangPinDragItem` and `commodityItemCtrl` stand for the current
 * goods in all these steps.
 */
#include "game/minigames/weighing/weighing_game.h"

#include "foundation/helpers/game_object_tools.h"
#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "game/day/supermarket_game_manager.h"
#include "interaction/drag/one_time_drop.h"

namespace shop {
namespace {

constexpr float kAdmireTime = 1;
constexpr float kSlideTime = 0.8f;

// This is handed to `LayOutGoods` as a function, not as a value, so a new random place can be
// drawn at each call.
Vec2 SparePlace() {
    const int x = Random::Game().Int(-45, 34);
    return {x, Random::Game().Int(-40, 49)};
}

}  // namespace

void ChengZhongGameManager::OnStart() {
    HideKeys();
    vegetablesBtn->onClick.Add({this, &ChengZhongGameManager::VegetablesBtnClick});
    fruitBtn->onClick.Add({this, &ChengZhongGameManager::FruitBtnClick});
    chengZhongChu->Get<ChengZhongChuCtrl>()->chengZhongStandbyEvent.Add(
        {this, &ChengZhongGameManager::ChengZhongStandby});
}

void ChengZhongGameManager::Init() {
    dragItems = LayOutGoods(SupermarketGameManager::Instance()->fruitsShoppingItems, dragItemPrefab,
                            dragItemParent, dragItemPosArray, SparePlace);
}

void ChengZhongGameManager::ShowNext() {
    if (index >= std::ssize(dragItems)) {
        Finish();
        return;
    }
    // The index is already one ahead while goods are weighed. With two goods it is 1 during the
    // first and 2 during the second, and the third call finishes.
    shangPinDragItem = dragItems[index++];
    commodityItemCtrl = shangPinDragItem->Object()->Get<CommodityItemCtrl>();
    shangPinDragItem->ChangeTarget(chengZhongChu);
    shangPinDragItem->Play();
}

void ChengZhongGameManager::ChengZhongStandby() {
    const bool isFruit = commodityItemCtrl->commodityType == CommodityType::fruit;
    fruitBtn->Object()->SetActive(isFruit);
    vegetablesBtn->Object()->SetActive(!isFruit);
    // The price is added when the goods settle, before a key is pressed, so a wrong key does not
    // change the total.
    commodityItemCtrl->AddPriceTo(coinSpendTotal);
    coinSpendTotalTxt->text = Format("${}", coinSpendTotal);
}

void ChengZhongGameManager::PressKey(CommodityType key) {
    // Before the first goods are offered there is no current item, and a press then counts as
    // wrong. After a wrong key the keys stay up for another try.
    if (!commodityItemCtrl || commodityItemCtrl->commodityType != key) {
        MyPlaySound::Play("错误音", 0);
        return;
    }
    ShowTiaoXingMa();
    // With the keys gone, a second press cannot print another label for the same goods.
    HideKeys();
}

void ChengZhongGameManager::HideKeys() {
    vegetablesBtn->Object()->SetActive(false);
    fruitBtn->Object()->SetActive(false);
}

void ChengZhongGameManager::ShowTiaoXingMa() {
    tiaoXingMaCreater->Play();
    MyPennock::Run(TiaoXingMaCreater::kPrintTime, {this, &ChengZhongGameManager::OfferLabel});
}

void ChengZhongGameManager::OfferLabel() {
    // The printed label gives way to a new one that can be dragged, just when its slide out of the
    // printer ends.
    tiaoXingMaCreater->HideItem();
    const auto label =
        GameObjectTools::CreateEntity(tiaoXingMaDragPrefab, tiaoXingMaParent)->Get<DragItemTrigger1Time>();
    label->triggerEvent.Add({this, &ChengZhongGameManager::StickLabel});
    label->Play();
}

void ChengZhongGameManager::StickLabel() {
    commodityItemCtrl->ShowTiaoXingMa();
    MyPennock::Run(kAdmireTime, {this, &ChengZhongGameManager::SlideToBag});
}

void ChengZhongGameManager::SlideToBag() {
    MyPlaySound::Play("daojuchuxian", 0);
    // Only x changes, so the goods keep the height they had on the pan.
    Tweens::MoveX(shangPinDragItem->Object(), gouWuDaiPos->Position().x, kSlideTime)
        .OnComplete({this, &ChengZhongGameManager::LeaveInBag});
}

// Left in the pan's slot, the goods would leap out of the bag whenever the pan caught the next ones.
void ChengZhongGameManager::LeaveInBag() {
    shangPinDragItem->Object()->SetParent(gouWuDaiPos->Parent());
    Finish1Time();
}

}  // namespace shop
