/*
 * Arms the old goods so that they can be dragged to `moveTarget`, and ends the game when enough
 * are thrown. `Play` shows `laJiTongView`, and `ArmItems` follows after `kPanelTime`.
 * `LaJiTongAnim` counts the throws and picks whose `Finish` to call.
 */
#include "game/minigames/goods_swap/move_out_games.h"

#include "foundation/my_pennock.h"
#include "ui/progress_bar.h"

namespace shop {
namespace {

using namespace goods_swap;

constexpr float kFullBarTime = 1;

}  // namespace

void OldGoodsItem::OnStart() {
    for (const Ref<SceneObject>& child : Object()->Children()) {
        // A picture set beforehand is kept; otherwise the first child with an `Image` is taken.
        if (!displayImg && child->Get<Image>()) displayImg = child;
    }
    SetOutlined(false);
}

void OldGoodsItem::SetOutlined(bool outlined) {
    if (displayImg) displayImg->GetOrAdd<Outline>()->SetEnabled(outlined);
}

void MoveOutGame::Play() {
    laJiTongView->Show();
    MyPennock::Run(kPanelTime, {this, &MoveOutGame::ArmItems});
}

void MoveOutGame::ArmItems() {
    for (const Ref<DragItem>& item : dragItems) {
        item->ChangeTarget(moveTarget);
        item->Play();
        if (const Ref<OldGoodsItem> goods = item->Object()->Get<OldGoodsItem>()) goods->ShowOutLine();
    }
}

void MoveOutGame::AllItemHide() {
    for (const Ref<DragItem>& item : dragItems) item->Object()->SetActive(false);
}

void OldGoodsMoveOutGame2::OnStart() {
    // The list is rebuilt from `oldGoodsItems`, so entries that were in it before are dropped.
    dragItems.clear();
    for (const Ref<OldGoodsItem>& goods : oldGoodsItems) dragItems.push_back(MakeDraggable(goods->Object()));
}

void LaJiTongAnim::AddScore() {
    if (!CountThrow(score, scoreMax)) return;
    // The bar lingers for a second, but the end is not held up for it.
    MyPennock::Run(kFullBarTime, {this, [] { ProgressBar::Instance()->Hide(false); }});
    if (const Ref<OldGoodsMoveOutGame> game = Scene::Find<OldGoodsMoveOutGame>()) {
        game->Finish();
    } else {
        Finish();
    }
}

}  // namespace shop
