/*
 * Runs the fly hunt: the flies start with the panel, the swatter follows, and the score decides
 * the end. Counting stays in SwattingGame, and AddScore here only adds what happens at the full
 * score.
 */
#include "game/minigames/cleaning/fly_game.h"

#include "foundation/my_pennock.h"
#include "ui/panels/view_item_display.h"
#include "ui/progress_bar.h"

namespace shop {
namespace {

constexpr float kPanelTime = 0.8f;
constexpr float kEndDelay = 1;

}  // namespace

void CangYingItem::AnimStop() {
    Swattable::AnimStop();
    movePath->Stop();
}

void CangYingGame::Play() {
    Object()->Get<ViewItemDisplay>()->Show();
    for (const Ref<CangYingItem>& fly : cangYingItems) fly->Play();
    // The swatter's panel comes after 0.8 seconds and it can be dragged after another 0.8, so
    // swatting starts 1.6 seconds in.
    MyPennock::Run(kPanelTime, {this, &CangYingGame::BringSwatter});
}

void CangYingGame::BringSwatter() {
    dragItem->Object()->Get<ViewItemDisplay>()->Show();
    MyPennock::Run(kPanelTime, {dragItem, &DragItem::Play});
}

void CangYingGame::AddScore() {
    SwattingGame::AddScore();
    // Tests for the exact score, so a count beyond scoreMax does not schedule a second ending.
    if (score != scoreMax) return;
    MyPennock::Run(kEndDelay, {this, [this] {
                                   ProgressBar::Instance()->Hide(false);
                                   Finish();
                               }});
}

void CangYingGame::Finish() {
    Object()->Get<ViewItemDisplay>()->Hide();
    finEvent.Raise();
}

}  // namespace shop
