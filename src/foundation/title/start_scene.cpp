/*
 * Runs the title scene: the button pulses, music and title start at once, and the details follow
 * 1.5 seconds later. A press plays a sound and an effect, then loads the next scene. A second
 * component clears away a shop day that is still around.
 */
#include "foundation/title/start_scene.h"

#include "foundation/sound/my_play_sound.h"
#include "game/day/supermarket_game_manager.h"
#include "ui/animation/looping_anims.h"
#include "ui/panels/view_display.h"
#include "ui/panels/view_item_display.h"
#include "ui/story/title_display.h"

namespace shop {
namespace {

constexpr float kDetailDelay = 1.5f;
constexpr float kLeaveDelay = 0.5f;

}  // namespace

void StartSceneTemplate::OnStart() {
    startBtn->GetOrAdd<Button>()->onClick.Add({this, &StartSceneTemplate::StartBtnClick});
    // A pulse already placed on the button is reused, but its settings are overwritten here.
    const Ref<UIScaleAnim> pulse = startBtn->GetOrAdd<UIScaleAnim>();
    pulse->scaleMin = {0.9f, 0.9f, 0};
    pulse->scaleMax = {1.2f, 1.2f, 0};
    pulse->durationMin = 1;
    pulse->durationMax = 1;
    pulse->autoStart = true;

    Music::Play(BGMusic);
    TitleDisplay();
    CallLater(kDetailDelay, &StartSceneTemplate::DetailDisplay);
}

void StartSceneTemplate::TitleDisplay() {
    title->Play();
}

void StartSceneTemplate::DetailDisplay() {
    if (detailView) detailView->Show();
    if (detailView2) detailView2->Show();
    if (EffectAfterShow) EffectAfterShow->Show();
}

void StartSceneTemplate::StartBtnClick() {
    MyPlaySound::Play(StartBtnClickSound, 0);
    // The half second lets the sound and the effect start before the scene changes.
    CallLater(kLeaveDelay, &StartSceneTemplate::ToMap);
    EffectPrefab->Copy(startBtn)->SetPosition(startBtn->Position());
}

void StartGameManager2::OnStart() {
    if (const auto day = SupermarketGameManager::Instance()) day->Object()->Destroy();
}

}  // namespace shop
