#include "interaction/effects/display_with_smoke.h"

#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "interaction/effects/particle_manager.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

constexpr float kChangeAt = 1;
constexpr float kChangeTime = 0.2f;
constexpr float kDoneAt = 2;

}  // namespace

void DisplayWithSmoke::ShowSmokeParticle() {
    MyPlaySound::Play("光魔法", 0);
    // Switching it off clears the last puff, so that it starts from the beginning.
    smokeParticle->Object()->SetActive(false);
    ParticleManager::Play(smokeParticle);
}

void DisplayWithSmoke::Conjure(bool shown) {
    ShowSmokeParticle();
    MyPennock::Run(kChangeAt, {this, [this, shown] { MyUGUI::Fade(targetTran, shown, kChangeTime); }});
    MyPennock::Run(kDoneAt, {this, [this] { finMsg.SendMessage(); }});
}

}  // namespace shop
