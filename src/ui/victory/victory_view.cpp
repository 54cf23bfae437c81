/*
 * Celebrates the end of a game, either at once or by way of screenshot mode. Victory shows the
 * panel, sound and particles itself, while the other route opens the mode and leaves the panel to
 * DisplayWithSS. That class reacts to events only after a victory has set its IsActive.
 */
#include "ui/victory/victory_view.h"

#include "foundation/sound/my_play_sound.h"
#include "services/photos/screenshot_manager.h"
#include "ui/panels/view_display.h"
#include "ui/panels/view_item_display.h"

namespace shop {
namespace {

constexpr char kFanfare[] = "成功通关";

}  // namespace

void VictoryView::OnStart() {
    PutAwayParticles();
    nextBtn->onClick.Add({this, &VictoryView::ToMap});
}

void VictoryView::Victory() {
    FollowScreenshotMode();
    Object()->Get<ViewDisplay>()->Show();
    PlaySound();
    for (const Ref<SceneObject>& effect : particles) {
        effect->SetActive(true);
        // An effect without a particle system of its own is just switched on.
        if (const auto system = effect->Get<ParticleSystem>()) system->Play();
    }
}

void VictoryView::VictoryWithSrceenShotModel() {
    // Has to come before the mode opens, since an inactive follower ignores its events.
    FollowScreenshotMode();
    ScreenShotManager::Instance()->Show();
}

void VictoryView::Stop() {
    Object()->Get<ViewDisplay>()->Hide();
    MyPlaySound::Stop(kFanfare);
    PutAwayParticles();
}

void VictoryView::PlaySound() {
    MyPlaySound::Play(kFanfare, 0);
}

void VictoryView::ToMap() {
    SceneLoader::Load(nextSceneName);
}

void VictoryView::FollowScreenshotMode() {
    if (const auto follower = Object()->Get<DisplayWithSS>()) follower->IsActive = true;
}

void VictoryView::PutAwayParticles() {
    for (const Ref<SceneObject>& effect : particles) effect->SetActive(false);
}

void DisplayWithSS::OnEvent(const ScreenShotEvent& event) {
    const bool opens = event.EventName == ScreenShotEvent::kOpen;
    // Other event names must stop here, or they would be handled as a close.
    if (!IsActive || (!opens && event.EventName != ScreenShotEvent::kClose)) return;
    // With IsSameDisplay false, opening hides the panel and closing shows it; with true it is the
    // other way round.
    const bool show = opens == IsSameDisplay;
    if (const auto panel = Object()->Get<ViewItemDisplay>()) show ? panel->Show() : panel->Hide();
    if (const auto panel = Object()->Get<ViewDisplay>()) show ? panel->Show() : panel->Hide();
}

}  // namespace shop
