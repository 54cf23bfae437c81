/*
 * Checks three motions of the bathing game: an insect that crawls between two points, pieces that
 * slide off as a value grows, and a water drop that falls again and again. The components are
 * driven directly, and positions are sampled after a set time or frame by frame.
 */
#include "game/minigames/pet_bath/chong_move.h"
#include "game/minigames/pet_bath/shower.h"
#include "support/game_test.h"

namespace shop {
namespace {

using PetBathTest = GameTest;

TEST_F(PetBathTest, AnInsectCrawlsToAndFroUntilItIsPickedUp) {
    const Node body = canvas.Child("Insect").At(100, 50);
    const Ref<ChongMove> insect = body.Add<ChongMove>();
    insect->OffsetX = 40;
    insect->StartTop = false;
    insect->ChangeLookAtTop = false;
    // Equal limits take the chance out of the duration, so a leg takes exactly 2 seconds.
    insect->timeMin = insect->timeMax = 2;
    Run(2);
    // The ends lie around the starting point (100, 50): x moves by 40 and y by 25 the other way,
    // giving (140, 25) and then (60, 75).
    EXPECT_TRUE(Near(body->LocalPosition(), {140, 25, 0}, 2));
    EXPECT_LT(body->Right().x, -0.9f);
    Run(2);
    EXPECT_TRUE(Near(body->LocalPosition(), {60, 75, 0}, 2));
    EXPECT_GT(body->Right().x, 0.9f);

    // Put down once too often, it can still be stopped.
    insect->PickDown();
    Run(0.5);
    insect->PickUp();
    const Vec3 held = body->LocalPosition();
    Run(3);
    EXPECT_TRUE(Near(body->LocalPosition(), held));
    insect->PickDown();
    Run(2);
    EXPECT_TRUE(Near(body->LocalPosition(), {140, 25, 0}, 2));
}

TEST_F(PetBathTest, EveryPieceSlidesOffOnceAndInItsTurn) {
    const Ref<PetShowerCtrl> shower = canvas.Add<PetShowerCtrl>();
    for (int piece = 0; piece < 5; ++piece) shower->shuYeArray.push_back(canvas.Child("Leaf"));
    float value = 0;
    // A sum that lands exactly on a threshold has not passed it yet.
    for (const int gone : {0, 0, 1, 1, 2, 2, 3, 4, 4, 5}) {
        // The steps are fifths for five pieces: 0.2 frees none and 0.3 the first. Float addition
        // carries the eighth sum just past 0.8 and the tenth just past 1, so the fourth and fifth
        // leave there already.
        shower->HuaSaValueChange(value += 0.1f);
        Run(2.1);
        for (int piece = 0; piece < 5; ++piece) {
            EXPECT_NEAR(shower->shuYeArray[piece]->LocalPosition().y, piece < gone ? -200 : 0, 0.1f) << value;
        }
    }
}

TEST_F(PetBathTest, ADropAlwaysStartsAgainFromTheTop) {
    const Node drop = canvas.Child("Drop");
    const Node first = drop.Child("Small");
    const Node second = drop.Child("Big");
    canvas.Add<LinYuShuiZhuAnim>()->moveItem = drop;
    int returns = 0;
    float lastY = 0;
    while (Time::Now() < 40) {
        Frame();
        const float y = drop->LocalPosition().y;
        ASSERT_GE(y, -50.1f);
        ASSERT_NE(first->IsActive(), second->IsActive());
        // A rise of more than 40 within one frame can only be the jump back to the top, not
        // falling.
        if (y > lastY + 40) ++returns;
        lastY = y;
    }
    EXPECT_GE(returns, 5);
}

}  // namespace
}  // namespace shop
