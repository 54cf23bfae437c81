/*
 * Leads through the repair of a display as a chain of stages, in which an event or a timed call
 * starts the next. Screws come out, the old display is slid off and hidden, the new one is dragged
 * into place, and new screws go in. Both screwing stages share OfferScrewdriver and PutAway; at
 * the end the panel is hidden and finEvent raised. Listeners are added as a stage begins, so a
 * stage is meant to begin once.
 */
#include "game/minigames/repairs/screen_repair.h"

#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "game/minigames/cheer.h"
#include "interaction/drag/one_time_drop.h"
#include "interaction/effects/particle_manager.h"

namespace shop {
namespace {

/// Lets a panel arrive or leave.
constexpr float kPanelTime = 0.8f;
constexpr float kMountTime = 1;
constexpr float kCheerTime = 1;

}  // namespace

void PingMuXiuLiGame::Play() {
    Object()->Get<ViewItemDisplay>()->Show();
    totalCtrl1->finEvent.Add({this, &PingMuXiuLiGame::LuoSiDao1End});
    OfferScrewdriver(luoSiDao1);
}

void PingMuXiuLiGame::OfferScrewdriver(Ref<DragItem> screwdriver) {
    // Two waits follow each other: the screwdriver appears after 0.8 s and is set going after 1.6
    // s.
    MyPennock::Run(kPanelTime, {this, [this, screwdriver] {
                                    uiView->Show();
                                    screwdriver->Object()->Get<ViewItemDisplay>()->Show();
                                    MyPennock::Run(kPanelTime, {screwdriver, &DragItem::Play});
                                }});
}

void PingMuXiuLiGame::PutAway(Ref<DragItem> screwdriver) {
    screwdriver->Object()->Get<ViewItemDisplay>()->Hide();
    uiView->Hide();
}

void PingMuXiuLiGame::LuoSiDao1End() {
    PutAway(luoSiDao1);
    MyPennock::Run(kPanelTime, {this, &PingMuXiuLiGame::OfferSlide});
}

void PingMuXiuLiGame::OfferSlide() {
    arrowOrbitBtn1->Play();
    arrowOrbitBtn1->finishEvent.Add({this, &PingMuXiuLiGame::RemoveOldDisplay});
}

void PingMuXiuLiGame::RemoveOldDisplay() {
    pingMuOld->Hide();
    MyPennock::Run(kPanelTime, {this, &PingMuXiuLiGame::PinMuNewShow});
}

void PingMuXiuLiGame::PinMuNewShow() {
    const auto drop = pingMuNew->Object()->Get<DragItemTrigger1Time>();
    drop->triggerEvent.Add({this, &PingMuXiuLiGame::Mount});
    drop->Play();
}

void PingMuXiuLiGame::Mount() {
    pingMuNewDisplay->SetActive(true);
    // Starts from where the dragged display is, so the mounted one seems to take over from it. The
    // zero in the move below is local to pingMuPos, so the parent is set first.
    pingMuNewDisplay->SetPosition(pingMuNew->Object()->Position());
    pingMuNewDisplay->SetParent(pingMuPos);
    Tweens::LocalMove(pingMuNewDisplay, Vec3{0}, kMountTime);
    Tweens::Scale(pingMuNewDisplay, 1.0f, kMountTime);
    MyPlaySound::Play("咔", 0);
    MyPennock::Run(kMountTime, {this, [this] {
                                    ParticleManager::SmallSuccess(pingMuNewDisplay);
                                    MyPlaySound::SmallSuccess();
                                }});
    // Counted from the drop, the stars come at 1 s and the new screws at 2 s.
    MyPennock::Run(kMountTime + kCheerTime, {this, &PingMuXiuLiGame::LuoSi2Start});
}

void PingMuXiuLiGame::LuoSi2Start() {
    luoSiPack2->Show();
    totalCtrl2->finEvent.Add({this, &PingMuXiuLiGame::LuoSi2End});
    OfferScrewdriver(luoSiDao2);
}

void PingMuXiuLiGame::LuoSi2End() {
    PutAway(luoSiDao2);
    Cheer();
    MyPennock::Run(kCheerTime, {this, &PingMuXiuLiGame::Finish});
}

void PingMuXiuLiGame::Finish() {
    Object()->Get<ViewItemDisplay>()->Hide();
    finEvent.Raise();
}

}  // namespace shop
