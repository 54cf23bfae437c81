/*
 * Runs a group of child steps one at a time. Play resets the run, PlayNext disables the current
 * step and plays the one after it, and moving past the last step leads to Finish. A step reports
 * back through NextStep, which looks for the manager among its parents. The run's state is
 * currentIndex and isFinish: the index is -1 before a run and the number of steps after it, and
 * isPlaying is false at both ends.
 */
#include "interaction/steps/ui_interactive_manager.h"

#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "interaction/effects/reward_stars.h"
#include "ui/my_ugui.h"
#include "ui/pointer_relays.h"

namespace shop {
namespace {

constexpr int kMarkStars = 3;
constexpr float kStarFlightTime = 2;
constexpr float kFinishEffectLife = 5;

}  // namespace

Ref<SceneObject> UIInteractiveItem::This() {
    if (!InteractiveItem) {
        const Ref<SceneObject> parent = Object()->Parent();
        const bool actsOnParent =
            parent && (Object()->Get<UIInteractiveManager>() || parent->Get<UIInteractiveManager>());
        // The answer is kept, so an object assigned beforehand wins and later calls skip the
        // search.
        InteractiveItem = actsOnParent ? parent : Object();
    }
    return InteractiveItem;
}

void UIInteractiveItem::NextStep() {
    if (const auto manager = Object()->GetInParents<UIInteractiveManager>()) manager->PlayNext();
}

void UIInteractiveManager::OnStart() {
    // Read before Prepare sets the flag. If Play already ran, starting it again here would throw
    // the child back to the first step.
    const bool playedAlready = *prepared_;
    Prepare();
    if (AutoPlayFirst && !playedAlready) Play();
}

// A game may switch its task on and play it in one frame, so this cannot wait for the start hook.
void UIInteractiveManager::Prepare() {
    if (std::exchange(*prepared_, true)) return;
    items = Object()->GetAllInChildren<UIInteractiveItem>();
    for (const auto& step : items) step->Init();

    const auto group = Object()->GetOrAdd<AlphaGroup>();
    if (HideWhenStart) group->alpha = 0;
    group->blocksTouches = ShakeWhenDisable2;
    if (ShakeWhenDisable2)
        Object()->GetOrAdd<PointerDown>()->trigger.Add({this, &UIInteractiveManager::click});

    if (!UseMark()) return;
    if (mark) {
        mark->SetActive(false);
    } else {
        Log::Error(Object()->name + " 缺少mark");
    }
}

void UIInteractiveManager::Play() {
    Prepare();
    MyUGUI::DisplayTran(Object(), true);
    // Steps are disabled before the state is reset, so whatever a step does to the index while it
    // is switched off is overwritten below.
    DisableSteps();
    isFinish = false;
    currentIndex = -1;
    PlayNext();
}

void UIInteractiveManager::PlayNext() {
    // The index moves before the old step is disabled, so that a nested call from that step shows
    // up as a difference in the check below.
    const int previous = currentIndex++;
    if (HasStep(previous) && items[previous]) items[previous]->SetEnable(false);
    // A step that ends as it is disabled has moved the run on by itself.
    if (currentIndex != previous + 1) return;

    if (HasStep(currentIndex)) {
        items[currentIndex]->Play();
    } else {
        Finish();
    }
}

void UIInteractiveManager::Finish() {
    if (isFinish) return;
    Guarded("UIInteractiveManager", [this] {
        DisableSteps();
        // Disabling a step can lead back into Finish. The inner call then sets the flag first, and
        // the outer one leaves here without a second celebration.
        if (std::exchange(isFinish, true)) return;
        // Finish can be called in the middle of a run; this index makes isPlaying false from then
        // on.
        currentIndex = static_cast<int>(items.size());
        Object()->GetOrAdd<AlphaGroup>()->blocksTouches = true;
        Celebrate();
    });
}

void UIInteractiveManager::DisableSteps() {
    for (const auto& step : items) {
        if (step) step->SetEnable(false);
    }
}

void UIInteractiveManager::Celebrate() {
    if (effectWhenFinish) {
        MyPlaySound::Play("xiaochenggong", 0);
        const auto stars = Resources::Load("Particle/Star")->Copy(Object()->Parent());
        stars->SetPosition({Vec2{Object()->Position()}, -1});
        stars->Destroy(kFinishEffectLife);
    }
    if (MarkWhenFinish) {
        if (mark) {
            ShowMark();
        } else {
            Log::Error("Missing mark:" + Object()->name);
        }
    }
    if (ShowWhenFinish) MyUGUI::Fade(Object(), 1.0f, 0.5f);
}

// Needs mark to be set, since the stars are made under its parent. Celebrate checks that before it
// calls.
void UIInteractiveManager::ShowMark() {
    MarkDisplayEffect::Instance()->Create(mark->Parent(), kMarkStars);
    RevealMarkLater();
}

void UIInteractiveManager::ShowMark(Vec3 startPos) {
    MarkDisplayEffect::Instance()->Create(startPos, mark->Parent(), kMarkStars);
    RevealMarkLater();
}

void UIInteractiveManager::RevealMarkLater() {
    // The mark appears when the two seconds of flight are over. The callback holds its own
    // reference, so a change to the field meanwhile does not alter which object is shown.
    MyPennock::Run(kStarFlightTime, {mark, [shown = mark] { shown->SetActive(true); }});
}

void UIInteractiveManager::click() {
    if (!isPlaying()) Punch(0);
}

void UIInteractiveManager::Punch(float /*delay*/) {
    // Brings a wiggle that is still under way to its end, so that a quick second press does not
    // start from a tilted pose.
    Stop();
    tweener = MyUGUI::PunchRotation(Object());
    MyPlaySound::Play("错误音", 0);
}

void UIInteractiveManager::Stop() {
    tweener.Stop(StopAt::EndAndComplete);
}

}  // namespace shop
