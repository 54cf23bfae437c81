/*
 * Animates the pan of the scale and its label printer. A drop on the pan runs through a chain of
 * timed steps, in which the slot rises, the goods move into it, both sink, and
 * `chengZhongStandbyEvent` reports that they rest, about 0.71 s after the drop. The printer slides
 * a label from `startPos` to `endPos` until its owner hides it.
 */
#include "game/minigames/weighing/scale_parts.h"

#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

constexpr Vec2 kLift{0, 100};
constexpr float kLiftTime = 0.01f;
constexpr float kCatchTime = 0.2f;
constexpr float kSinkTime = 0.5f;

}  // namespace

void ChengZhongChuCtrl::AnimPlay(Ref<SceneObject> targetGO) {
    TakeItem(targetGO);
    MyUGUI::AnchorMoveToWithDisplay(slot, kLift, kLiftTime);
    MyPennock::Run(kLiftTime, {this, [this, targetGO] { Catch(targetGO); }});
}

void ChengZhongChuCtrl::Catch(Ref<SceneObject> goods) {
    SetInFront(goods, true);
    goods->SetParent(slot);
    // The goods are already the slot's child, so a local position of zero is the slot's own
    // origin, and `Sink` carries them down by moving only the slot.
    Tweens::LocalMove(goods, Vec3{0}, kCatchTime);
    MyPennock::Run(kCatchTime, {this, [this, goods] { Sink(goods); }});
}

void ChengZhongChuCtrl::Sink(Ref<SceneObject> goods) {
    MyPlaySound::Play("食物掉落", 0);
    MyUGUI::AnchorMoveToWithDisplay(slot, -kLift, kSinkTime);
    MyPennock::Run(kSinkTime, {this, [this, goods] { Settle(goods); }});
}

void ChengZhongChuCtrl::Settle(Ref<SceneObject> goods) {
    MyPlaySound::Play("收银2", 0);
    SetInFront(goods, false);
    chengZhongStandbyEvent.Raise();
}

void TiaoXingMaCreater::Play() {
    MyUGUI::FadeImmediate(displayItem, 1);
    // The last print left the label at `endPos`, so it is put back before each slide.
    displayItem->SetPosition(startPos->Position());
    Tweens::Move(displayItem, endPos->Position(), kPrintTime);
    MyPlaySound::Play("打印机", 0);
}

void TiaoXingMaCreater::HideItem() {
    MyUGUI::FadeImmediate(displayItem, 0);
}

}  // namespace shop
