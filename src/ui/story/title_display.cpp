/*
 * Fills the title from empty behind a moving effect; both take 2 seconds, but the fill starts 0.3
 * later and so trails it.
 */
#include "ui/story/title_display.h"

#include "foundation/sound/my_play_sound.h"

namespace shop {
namespace {

constexpr float kSweepTime = 2;
constexpr float kLetteringLag = 0.3f;

}  // namespace

void TitleDisplay::Play() {
    title->fillAmount = 0;
    Tweens::Fill(title, 1, kSweepTime).SetDelay(kLetteringLag);
    Tweens::MoveX(effect, movePos->Position().x, kSweepTime);
    MyPlaySound::Play("开场", 0);
}

}  // namespace shop
