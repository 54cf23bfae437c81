/*
 * Brings hidden objects into view with movement, particles and sound, and melts one picture into
 * another. The display classes set their starting look in `OnCreate`; `Show`, called directly or
 * through the base's `AnimPlay` and `PlayAnim`, then starts the movement and leaves the closing
 * effects to one delayed call. That call runs on its own clock and is not chained to the tweens,
 * so a changed duration must be changed in both places. `Show` does not raise `finEvent`, which is
 * left to `Finish`.
 */
#include "ui/animation/item_reveals.h"

#include "foundation/helpers/game_object_tools.h"
#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "interaction/effects/particle_manager.h"
#include "interaction/hints/guide.h"
#include "ui/animation/looping_anims.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

constexpr float kFadeInTime = 1;
constexpr float kOutlineFadeTime = 0.25f;
constexpr float kArrivalTime = 1;
constexpr float kCrossFadeTime = 0.5f;

}  // namespace

void ItemDisplayAnimBase::ShowGuide() {
    Log::Info("ShowGuide");
    Guide::Instance()->CreateArrowAt(Object());
}

void ItemDisplayAnimBase::AnimPlay() {
    Show();
    Log::Info("AnimPlay 11");
}

void ItemDisplayAnimBase::PlayAnim() {
    Show();
    Log::Info("PlayAnim 11");
}

void ItemDisplayAnim::OnCreate() {
    MyUGUI::FadeWithRay(Object(), defAlpha, 0);
}

// Listeners of `showEvent` run first, before anything about the object has changed. Fade, spin and
// growth are independent switches that run side by side.
void ItemDisplayAnim::Show() {
    showEvent.Raise();
    if (topLayerWhenAnim) MyUGUI::ToTop(Object());
    MyUGUI::FadeWithRay(Object(), 1, IsFade ? kFadeInTime : 0);
    if (IsRotate) {
        Tweens::Rotate(Object(), Object()->Angles() + Vec3{0, 0, 360}, time, Turn::Full)
            .SetEasing(Easing::Linear);
    }
    if (IsScale) {
        // Growth takes two halves of `time`. With the defaults it goes from 0.01 to 1.1 in 0.5
        // seconds, then back to 1 in another 0.5, which is when `settle` is due.
        Object()->SetLocalScale(scaleStart);
        const auto shrinkBack = [this] { Tweens::Scale(Object(), 1.0f, time / 2); };
        Tweens::Scale(Object(), scaleEnd, time / 2).OnComplete({this, shrinkBack});
    }
    if (AutoParticle) ParticleManager::SmallSuccess(Object());
    MyPlaySound::Play(soundName, 0);
    const auto settle = [this] {
        MyPlaySound::SmallSuccess();
        MethodExtensionForOmbrel::RemoveComponentTry<Canvas>(Object());
    };
    MyPennock::Run(time, {this, settle});
}

void ItemDisplayAnimWithGuide::ShowGuide() {
    Log::Info("ShowGuide");
    if (xuXian) MyUGUI::Fade(xuXian, 1.0f, kOutlineFadeTime);
}

void ItemDisplayAnimWithGuide::HideGuide() {
    Log::Info("HideGuide");
    if (xuXian) MyUGUI::Fade(xuXian, 0.0f, kOutlineFadeTime);
}

void ItemDisplayAnim2::OnCreate() {
    MyUGUI::DisplayTran(Object(), false);
    // Waits at the first waypoint, so the object does not jump when the path starts. `GetFirstPos`
    // gives the origin for an empty path, and `movePath` itself must be set.
    Object()->SetPosition(movePath->GetFirstPos());
}

void ItemDisplayAnim2::Show() {
    MyUGUI::FadeImmediate(Object(), 1);
    movePath->Move();
    const auto arrive = [this] {
        if (AutoParticle) ParticleManager::SmallSuccess(Object());
        MyPlaySound::Play(soundName, 0);
    };
    MyPennock::Run(kArrivalTime, {this, arrive});
}

void ItemDisplayAnim3::OnCreate() {
    MyUGUI::DisplayTran(Object(), false);
}

void ItemDisplayAnim3::Show() {
    MyUGUI::ToTop(Object());
    MyUGUI::FadeImmediate(Object(), 1);
    Tweens::Scale(Object(), scaleEndValue, time);
    const auto settle = [this] {
        if (AutoParticle) ParticleManager::SmallSuccess(Object());
        MyPlaySound::Play("huanyifu", 0);
        MethodExtensionForOmbrel::RemoveComponentTry<Canvas>(Object());
    };
    MyPennock::Run(time, {this, settle});
}

void ItemFadeChange::Play() {
    MyUGUI::Fade(itemOld, 0.0f, kCrossFadeTime);
    MyUGUI::Fade(itemNew, 1.0f, kCrossFadeTime);
}

// If either picture is missing, both are looked up again, which also replaces one that was set by
// hand. Unless both are then found, no alpha is touched.
void ItemFadeChange::EditorInit() {
    if (!itemNew || !itemOld) {
        itemNew = Object()->Find("new");
        itemOld = Object()->Find("old");
    }
    if (!itemNew || !itemOld) return;
    MyUGUI::FadeImmediate(itemOld, 1);
    MyUGUI::FadeImmediate(itemNew, 0);
}

void ItemShowAnim::Show() {
    constexpr float kAppearTime = 0.2f;
    constexpr Vec3 kTopOfLeap{0, 150, 0};
    constexpr float kRiseTime = 0.5f;
    constexpr float kFallTime = 1.5f;

    MyUGUI::Fade(Object(), 1.0f, kAppearTime);
    Object()->Get<UIRotate>()->PlayAnim();
    // The fall ends at the local origin wherever `image` began, so its resting place has to be
    // local zero.
    const auto fall = [this] { Tweens::LocalMove(image, Vec3{0}, kFallTime); };
    Tweens::LocalMove(image, kTopOfLeap, kRiseTime).OnComplete({this, fall});
    const auto land = [this] {
        // The spin loops for ever and needs this explicit stop. It is due after 0.5 + 1.5 = 2
        // seconds, as the fall ends.
        Object()->Get<UIRotate>()->Stop();
        MyPlaySound::Play("小升级", 0);
    };
    MyPennock::Run(kRiseTime + kFallTime, {this, land});
}

}  // namespace shop
