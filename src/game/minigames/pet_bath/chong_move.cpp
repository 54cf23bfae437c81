/*
 * Keeps an insect crawling between two ends, vertically, horizontally or both at once. `Play`
 * works out the ends and facings, and `StartMove` begins a leg whose completion starts the
 * opposite one. `tweener1` and `tweener2` hold the running legs, so stopping them breaks the
 * chain.
 */
#include "game/minigames/pet_bath/chong_move.h"

#include "foundation/sound/my_play_sound.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

constexpr float kTurnTime = 0.2f;

}  // namespace

void ChongMove::Play() {
    const Vec3 place = Object()->LocalPosition();
    if (OffsetY != 0) {
        // From a y of 100 with an offset of 25 the ends are 125 and 75. The first leg covers 25,
        // later ones 50.
        startY = place.y + OffsetY;
        endY = place.y - OffsetY;
        // The leg that goes first gets the half turn; the other keeps the pose the insect was
        // placed in.
        rotateTop = rotateDown = Object()->LocalAngles();
        (StartTop ? rotateTop : rotateDown).x += 180;
    }
    if (OffsetX != 0) {
        startX = place.x + OffsetX;
        endX = place.x - OffsetX;
        rotateLeft = rotateRight = Object()->LocalAngles();
        (StartLeft ? rotateLeft : rotateRight).y += 180;
    }
    StartMove();
}

void ChongMove::StartMove() {
    // Legs left running would go on for ever, out of the reach of `Stop`.
    Stop();
    if (OffsetY != 0) StartTop ? FlowTop() : FlowDown();
    if (OffsetX != 0) StartLeft ? FlowLeft() : FlowRight();
}

void ChongMove::CrawlToY(float y, Vec3 facing, Leg next) {
    // Each leg draws its own time, so the pace varies from one to the next.
    tweener1 = Tweens::LocalMoveY(Object(), y, LegTime()).SetEasing(Easing::Linear).OnComplete({this, next});
    if (ChangeLookAtTop) Tweens::LocalRotate(Object(), facing, kTurnTime);
}

void ChongMove::CrawlToX(float x, Vec3 facing, Leg next) {
    tweener2 = Tweens::LocalMoveX(Object(), x, LegTime()).SetEasing(Easing::Linear).OnComplete({this, next});
    if (ChangeLookAtLeft) Tweens::LocalRotate(Object(), facing, kTurnTime);
}

void ChongMove::Stop() {
    tweener1.Stop();
    tweener2.Stop();
}

void ChongMove::PickUp() {
    Stop();
    MyPlaySound::Play("虫子惨叫", 0);
    if (shadow) MyUGUI::FadeImmediate(shadow, 0);
}

void ChongMove::PickDown() {
    // Calls `StartMove` rather than `Play`, so the insect heads back to its old ends instead of
    // laying new ones where it was dropped.
    StartMove();
    if (shadow) MyUGUI::FadeImmediate(shadow, 1);
}

void ChongMove::BeKilled() {
    isDead = true;
    MyUGUI::FadeImmediate(Object(), 0);
    MyPlaySound::Play("蚊子啊", 0);
}

}  // namespace shop
