/*
 * Plays the pouring itself for four kinds of tool: new pieces, pieces already in the tool, powder
 * and liquid. At its start each one writes its length into the `PlayingTime` of the `ItemFlyInOut`
 * above it, which decides when the tool flies out. `Play` then starts sound, tweens and messages
 * together, or leads through a delayed step, `Land` or `Flow`, once the content has had
 * `kFallTime` to come down. Pictures, heaps and streams are mostly optional, and the helpers skip
 * those that are not set.
 */
#include "interaction/pouring/pours.h"

#include <algorithm>

#include "foundation/helpers/array_tools.h"
#include "foundation/helpers/game_object_tools.h"
#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "interaction/effects/particle_manager.h"
#include "interaction/pouring/item_fly_in_out.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

/// From the tool's mouth to where it lands.
constexpr float kFallTime = 0.5f;
constexpr float kPieceFadeTime = 0.2f;

void SetPlayingTime(Ref<SceneObject> tool, float seconds) {
    // A tool without an `ItemFlyInOut` above it still pours, but nothing is told how long to wait.
    if (const auto flight = tool->GetInParents<ItemFlyInOut>()) flight->PlayingTime = seconds;
}

void PlayIfNamed(const std::string& sound) {
    if (!sound.empty()) MyPlaySound::Play(sound, 0);
}

void FadeIfThere(Ref<SceneObject> picture, float alpha, float seconds) {
    if (picture) MyUGUI::Fade(picture, alpha, seconds);
}

Tween Fall(Ref<SceneObject> piece, Ref<SceneObject> place, float scatter, float delay) {
    // Each axis is drawn separately, so the pieces land in a square around the place, not a
    // circle.
    const Vec3 offset{Random::Game().Float(-scatter, scatter), Random::Game().Float(-scatter, scatter), 0};
    return Tweens::Move(piece, place->Position() + offset, kFallTime).SetDelay(delay);
}

void RevealHeap(Ref<SceneObject> heap, float seconds) {
    if (!heap) return;
    MyUGUI::Fade(heap, 1, seconds).OnComplete({heap, [heap] {
                                                   ParticleManager::SmallSuccess(heap, true, true);
                                               }});
}

/// The idle picture comes last, for a tool that has one picture for both.
void ShowAtRest(Ref<SceneObject> idle, Ref<SceneObject> pouring) {
    if (pouring) MyUGUI::FadeImmediate(pouring, 0);
    if (idle) MyUGUI::FadeImmediate(idle, 1);
}

void ShowTipped(Ref<SceneObject> idle, Ref<SceneObject> pouring) {
    FadeIfThere(idle, 0, kFallTime);
    FadeIfThere(pouring, 1, kFallTime);
}

}  // namespace

void DaoGuTi::OnStart() {
    prefsbParent->SetActive(false);
    prefabs = prefsbParent->Children();
    // With 10 pieces 0.1 s apart this gives 1 + 0.5 = 1.5 s. The last piece sets off at 0.9 s and
    // lands at 1.4 s.
    SetPlayingTime(Object(), PourTime() + kFallTime);
}

void DaoGuTi::Play() {
    startMsg.SendMessage();
    startEvent.Raise();
    PlayIfNamed(soundName);
    for (int i = 0; i < count; ++i) {
        const auto piece = GameObjectTools::CreateEntity(ArrayTools::GetRandomItem(prefabs), Export);
        const auto vanish = [piece] {
            MyUGUI::Fade(piece, 0, kPieceFadeTime).OnComplete({piece, [piece] { piece->Destroy(); }});
        };
        Fall(piece, movePos, flyOffset, delay * static_cast<float>(i)).OnComplete({piece, vanish});
    }
    RevealHeap(showItem, PourTime());
}

void DaoGuTi2::OnStart() {
    SetPlayingTime(Object(), PlayingTime);
}

void DaoGuTi2::Play() {
    startMsg.SendMessage();
    PlayIfNamed(soundName);
    // The last fall has to fit inside `PlayingTime`. At the default of 0.5 nothing is left to
    // spread over, so all the pieces fall together.
    const float pourTime = std::max(PlayingTime - kFallTime, 0.0f);
    const Refs<SceneObject> pieces = moveItemParent->Children();
    for (const auto& piece : pieces) {
        // Spreads the starts by place in the parent. With four pieces and a `PlayingTime` of 2,
        // the pour lasts 1.5 s and they start at 0, 0.375, 0.75 and 1.125 s. The indices are read
        // before any piece lands, since settling moves it to another parent and would shift the
        // rest.
        const float share = static_cast<float>(piece->SiblingIndex()) / static_cast<float>(pieces.size());
        const auto settle = [this, piece] { piece->SetParent(moveTargetParent); };
        Fall(piece, moveTargetParent, flyOffset, pourTime * share).OnComplete({this, settle});
    }
    RevealHeap(showItem, pourTime);
}

void DaoLiZi::OnStart() {
    if (OutsideParticle) OutsideParticle->Object()->SetActive(false);
    SetPlayingTime(Object(), pourTotalTime);
    ShowAtRest(InsideIdleImage, InsidePouringImage);
}

void DaoLiZi::Play() {
    PlayIfNamed(soundName);
    if (OutsideParticle) ParticleManager::Play(OutsideParticle);
    ShowTipped(InsideIdleImage, InsidePouringImage);
    MyPennock::Run(kFallTime, {this, &DaoLiZi::Land});
}

void DaoLiZi::Land() {
    // An `AlphaChange` of 0.3 leaves the content at alpha 0.7, and 1 empties the tool.
    FadeIfThere(InsidePouringImage, 1 - AlphaChange, pourTotalTime);
    startMsg.SendMessage();
    startEvent.Raise();
    if (showItem) ParticleManager::SmallSuccess(showItem, true, true);
    FadeIfThere(hideItem, 0, kFallTime);
}

void DaoLiZi::Finish() {
    finMsg.SendMessage();
    finEvent.Raise();
}

void DaoYeTi::OnStart() {
    if (waterOutsideImage) waterOutsideImage->fillAmount = 0;
    SetPlayingTime(Object(), pourTotalTime);
    ShowAtRest(waterInsideIdleImage, waterInsidePouringImage);
}

void DaoYeTi::Play() {
    PlayIfNamed(soundName);
    ShowTipped(waterInsideIdleImage, waterInsidePouringImage);
    EditorInit();  // An earlier pour leaves the stream filling from the bottom.
    FillStream(1, 0, &DaoYeTi::Flow);
}

void DaoYeTi::Flow() {
    // Takes off one fall for the stream to come down and one for it to run out. With a
    // `pourTotalTime` of 2, the stream is full at 0.5 s, holds for 1 s, drains from 1.5 s and
    // reaches `Finish` at 2 s. A total below 1 s still takes 1 s.
    const float pourTime = std::max(pourTotalTime - 2 * kFallTime, 0.0f);
    FadeIfThere(waterInsidePouringImage, 1 - waterAlphaChange, pourTime);
    startMsg.SendMessage();
    startEvent.Raise();
    // Anchored at the bottom, the shrinking stream empties from its top, as if the last of the
    // liquid were falling.
    if (waterOutsideImage) waterOutsideImage->fillFrom = FillFrom::Bottom;
    FillStream(0, pourTime, &DaoYeTi::Finish);
}

void DaoYeTi::FillStream(float to, float delay, void (DaoYeTi::*then)()) {
    if (waterOutsideImage) {
        Tweens::Fill(waterOutsideImage, to, kFallTime).SetDelay(delay).OnComplete({this, then});
    } else {
        // Without a stream picture the next step still comes after the same time.
        CallLater(delay + kFallTime, then);
    }
}

void DaoYeTi::EditorInit() {
    if (!waterOutsideImage) return;
    waterOutsideImage->fillFrom = FillFrom::Top;
    waterOutsideImage->fillAmount = 0;
}

}  // namespace shop
