/*
 * Plays the tightening or loosening of one screw with a dragged tool. AnimPlay stores the tool and
 * calls TakeTool, where a subclass moves it to the screw and readies the rub control. The
 * control's values then turn the screw step by step until 1 is reached; Complete restores the
 * tool's look and, after a short delay, calls the subclass's Release, which gives the tool back.
 * TurnInOneGo is a second way, with timed turns and no rubbing. Two pictures of the screw,
 * luoSiFuShi for screwed in and luoSiCeShi for out, are faded against each other.
 */
#include "game/minigames/repairs/screw_anims.h"

#include <utility>

#include "foundation/limit_exec.h"
#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "interaction/effects/particle_manager.h"
#include "ui/my_ugui.h"
#include "ui/panels/view_item_display.h"

namespace shop {
namespace {

constexpr float kTakeTime = 0.2f;
constexpr float kFadeTime = 0.5f;
constexpr float kControlDelay = 1;
constexpr float kStepTime = 0.5f;
constexpr float kStepDegrees = 180;
constexpr int kStepsInOneGo = 4;
constexpr float kReleaseDelay = 0.1f;
constexpr Vec3 kRock{0, 0, 25};

}  // namespace

void ScrewAnim::OnStart() {
    // The starting picture is the opposite of the result: a screw to be tightened begins with
    // luoSiCeShi showing.
    MyUGUI::FadeImmediate(luoSiFuShi, !Tightens());
    MyUGUI::FadeImmediate(luoSiCeShi, Tightens());
    MyUGUI::FadeWithRay(rotatingTouchControl, 0, 0);
    rotatingTouchControl->ValueChangeEvent.Add({this, &ScrewAnim::HandleOmbrelAction});
}

void ScrewAnim::AnimPlay(Ref<SceneObject> targetGO) {
    target = targetGO;
    completed_ = false;
    TakeTool();
}

// A control reports every rub past its last as complete too, and the next screw must begin only once.
void ScrewAnim::HandleOmbrelAction(float value) {
    if (value >= 1) {
        if (!std::exchange(completed_, true)) Complete();
    } else if (LimitExec::Instance()->IsUsable("HandleOmbrelAction", kStepTime, this)) {
        // The limit equals the length of a turn, so a new half turn starts once the last has had
        // its 0.5 s; reports in between are dropped.
        TurnOneStep();
    }
}

void ScrewAnim::TurnOneStep() {
    WorkTool();
    MyUGUI::RotateAdd(luoSiFuShi, {0, 0, Tightens() ? -kStepDegrees : kStepDegrees}, kStepTime);
    MyPlaySound::Play("转螺丝", 0);
}

void ScrewAnim::Complete() {
    RestoreTool();
    // Lv2ShuGuiLuoSiAnim2 and WrenchScrewAnim show a screw being tightened as screwed in from the
    // start, so that its turning can be seen; a loosened one changes picture here.
    if (!Tightens()) ShowScrewedIn(false);
    if (Cheers()) {
        ParticleManager::SmallSuccess(Object());
        MyPlaySound::SmallSuccess();
    }
    MyPennock::Run(kReleaseDelay, {this, &ScrewAnim::Release});
}

void ScrewAnim::TurnInOneGo(Callback release) {
    // Four steps of 0.5 s and 180 degrees make two full turns in 2 s, with sounds at 0, 0.5, 1 and
    // 1.5 s; release follows at 2.1 s.
    constexpr float kTime = kStepsInOneGo * kStepTime;
    MyUGUI::Rotate(luoSiFuShi, {0, 0, kStepsInOneGo * kStepDegrees}, kTime);
    for (int step = 0; step < kStepsInOneGo; ++step) {
        MyPlaySound::Play("转螺丝", static_cast<float>(step) * kStepTime);
    }
    MyPennock::Run(kTime, {this, [this] {
                               RestoreTool();
                               ShowScrewedIn(Tightens());
                           }});
    MyPennock::Run(kTime + kReleaseDelay, std::move(release));
}

void ScrewAnim::HoldToolIn(Ref<SceneObject> holder) {
    if (!target) return;
    SetInFront(target, true);
    // Comes before the move, whose zero is local to the holder.
    target->SetParent(holder);
    Tweens::LocalMove(target, Vec3{0}, kTakeTime);
}

void ScrewAnim::ShowControl() {
    MyUGUI::FadeWithRay(rotatingTouchControl, 1, kFadeTime);
}

void ScrewAnim::ShowScrewedIn(bool screwedIn) {
    MyUGUI::Fade(luoSiFuShi, screwedIn, kFadeTime);
    MyUGUI::Fade(luoSiCeShi, !screwedIn, kFadeTime);
}

void ScrewAnim::RestoreTool() {
    if (target) MyUGUI::FadeImmediate(target, 1);
}

void ScrewAnim::ReturnTool() {
    if (const Ref<DragItem> tool = target ? target->Get<DragItem>() : nullptr) tool->ContinueCtrl();
}

void ScrewAnim::HidePanel() {
    if (const Ref<ViewItemDisplay> panel = Object()->Get<ViewItemDisplay>()) panel->Hide();
}

void ScrewdriverScrewAnim::OnStart() {
    ScrewAnim::OnStart();
    MyUGUI::FadeImmediate(luoSiDao, 0);
}

void ScrewdriverScrewAnim::SetToolInScrew() {
    // The dragged tool is made invisible and luoSiDao takes its place; RestoreTool swaps them
    // back.
    if (target) MyUGUI::Fade(target, 0, 0);
    MyUGUI::Fade(luoSiDao, 1, 0);
}

void ScrewdriverScrewAnim::StartControl() {
    rotatingTouchControl->Play();
    MyUGUI::ToTop(rotatingTouchControl->Object());
    if (luoSiDaoAnim) MyUGUI::ToTop(luoSiDaoAnim->Object());
}

void ScrewdriverScrewAnim::WorkTool() {
    if (!luoSiDaoAnim) return;
    luoSiDaoAnim->Play();
    MyPennock::Run(kStepTime, {luoSiDaoAnim, &UIFrameAnim::Stop});
}

void ScrewdriverScrewAnim::RestoreTool() {
    ScrewAnim::RestoreTool();
    if (luoSiDaoAnim) luoSiDaoAnim->Stop();
    MyUGUI::FadeImmediate(luoSiDao, 0);
}

void Lv2ShuGuiLuoSiAnim::TakeTool() {
    Tweens::Move(target, slot->Position(), kTakeTime);
    // The swap comes at 0.2 s, and the control starts a second later, at 1.2 s.
    MyPennock::Run(kTakeTime, {this, [this] {
                                   SetToolInScrew();
                                   MyPennock::Run(kControlDelay, {this, [this] { StartControl(); }});
                               }});
}

void Lv2ShuGuiLuoSiAnim::Release() {
    ReturnTool();
    finEvent.Raise();
    MyPlaySound::Play("daojuchuxian", 0);
    HidePanel();
}

void Lv2ShuGuiLuoSiAnim::ArrowOrbitBtnEnd() {
    if (const Ref<UIFrameAnim> frames = luoSiDao->Get<UIFrameAnim>()) frames->Play();
    if (luoSiDaoAnim) luoSiDaoAnim->Play();
    TurnInOneGo({this, [this] {
                     ReturnTool();
                     MyPlaySound::Play("daojuchuxian", 0);
                     HidePanel();
                 }});
}

void Lv2ShuGuiLuoSiAnim2::TakeTool() {
    HoldToolIn(slot);
    MyPennock::Run(kTakeTime, {this, [this] {
                                   StartControl();
                                   SetToolInScrew();
                                   ShowScrewedIn(true);
                               }});
}

void Lv2ShuGuiLuoSiAnim2::Release() {
    ReturnTool();
    Finish();
    if (!HideWhenFinish) return;
    MyPlaySound::Play("daojuchuxian", 0);
    HidePanel();
}

void WrenchScrewAnim::TakeTool() {
    HoldToolIn(dragItemSlot);
    MyPennock::Run(kTakeTime, {this, [this] {
                                   ShowControl();
                                   if (Tightens()) ShowScrewedIn(true);
                               }});
}

void WrenchScrewAnim::WorkTool() {
    const Ref<SceneObject> arm = dragItemRotateSlot;
    // Built from last to first, since each callback starts the one defined before it. The arm goes
    // to 25 degrees in 0.125 s, to -25 in 0.25 s and back to 0 in 0.125 s, which fills one step of
    // 0.5 s.
    const Callback straighten{arm, [arm] { Tweens::Rotate(arm, Vec3{0}, kStepTime / 4); }};
    const Callback swingBack{arm, [=] { Tweens::Rotate(arm, -kRock, kStepTime / 2).OnComplete(straighten); }};
    // A swing still under way would pull against the new one.
    Tween::StopAll(arm);
    Tweens::Rotate(arm, kRock, kStepTime / 4).OnComplete(swingBack);
}

void WrenchScrewAnim::Release() {
    ReturnTool();
    MyPlaySound::Play("daojuchuxian", 0);
    if (HidesAtEnd()) HidePanel();
}

}  // namespace shop
