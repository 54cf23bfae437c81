/*
 * Follows a finger along a row of arrows through their pointer triggers, with `currentIndex` as
 * the main state. `Init` wires the triggers and resets the path through `Cancel`. A press moves
 * the index from -1 to 0, and each arrow reached calls `DisplaySelf`, which lights the path so far
 * and has `ActiveNext` arm the next arrow. Passing the last one calls `Finish`, which starts the
 * fade-out, tells the listeners, and afterwards has the object destroyed or reset.
 */
#include "interaction/gestures/arrow_orbit_btn.h"

#include <algorithm>
#include <cmath>

#include "foundation/limit_exec.h"
#include "foundation/sound/my_play_sound.h"
#include "ui/my_ugui.h"
#include "ui/pointer_relays.h"

namespace shop {
namespace {

constexpr int kSortingOrder = 90;
constexpr float kFadeTime = 0.5f;
constexpr float kArrowFadeTime = 0.1f;
constexpr double kBlinkPeriod = 0.5;

Ref<ArrowOrbitBtn> CreateFrom(std::string_view resource, Vec3 position, Ref<SceneObject> parent) {
    const Ref<SceneObject> object = Resources::Load(resource)->Copy(parent);
    object->SetPosition(position);
    return object->Get<ArrowOrbitBtn>();
}

void FadeArrow(Ref<SceneObject> arrow, float alpha) {
    Tween::StopAll(arrow);
    Tween::StopAll(arrow->GetOrAdd<AlphaGroup>());
    MyUGUI::Fade(arrow, alpha, kArrowFadeTime);
}

// `Init` can run again for a replay. Without the clearing an arrow would hold `DisplaySelf` twice,
// and one touch would advance two steps.
void Rewire(Event<>& event, const Callback& listener) {
    event.RemoveAll();
    event.Add(listener);
}

}  // namespace

Ref<ArrowOrbitBtn> ArrowOrbitBtn::Create(Vec3 position, Ref<SceneObject> parent) {
    return CreateFrom("ArrowOrbitBtn", position, parent);
}

Ref<ArrowOrbitBtn> ArrowOrbitBtn::CreateRound(Vec3 position, Ref<SceneObject> parent) {
    return CreateFrom("ArrowOrbitRoundBtn", position, parent);
}

// One that was played in the frame it was made must not be hidden again.
void ArrowOrbitBtn::OnStart() {
    if (!*wired_) Init();
}

void ArrowOrbitBtn::Init() {
    *wired_ = true;
    if (btns.empty()) btns = btnParent->Children();
    const Callback reached{this, &ArrowOrbitBtn::DisplaySelf};
    for (const Ref<SceneObject>& arrow : btns) Rewire(arrow->GetOrAdd<PointerEnter>()->trigger, reached);
    if (!btns.empty()) Rewire(btns.front()->GetOrAdd<PointerDown>()->trigger, reached);
    if (autoHide) MyUGUI::FadeWithRay(Object(), 0, 0);
    Cancel();
}

void ArrowOrbitBtn::Play() {
    if (!destoryWhenFinish) fadeOut_.Stop();
    // Has to precede the fade-in, as `Init` hides the object when `autoHide` is set.
    if (!destoryWhenFinish || !*wired_) Init();
    const Ref<Canvas> canvas = Object()->GetOrAdd<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kSortingOrder;
    MyUGUI::FadeWithRay(Object(), 1, kFadeTime);
}

void ArrowOrbitBtn::OnFrame() {
    // At `Count()` the trace is complete, so lifting the finger no longer puts the arrows out.
    if (currentIndex < Count()) {
        if (Input::PointerWentDown()) ActiveNext();
        if (Input::PointerWentUp()) Cancel();
    }
    if (isFlicker && !btns.empty()) {
        // Dark in the first half of each period, then lit: a time of 1.1 leaves 0.1 and is dark,
        // 1.3 leaves 0.3 and is lit.
        const bool lit = std::fmod(Time::Now(), kBlinkPeriod) > kBlinkPeriod / 2;
        MyUGUI::FadeImmediate(btns.front(), lit ? 1.0f : 0.0f);
    }
}

void ArrowOrbitBtn::Cancel() {
    for (const Ref<SceneObject>& arrow : btns) {
        // The press trigger is left alone, so a press on the first arrow can begin the next trace.
        arrow->GetOrAdd<PointerEnter>()->SetEnabled(false);
        FadeArrow(arrow, 0);
    }
    currentIndex = -1;
    isFlicker = true;
}

// With three arrows the index runs from -1 up to 3, and 3 finishes. `SetEnable` ignores both of
// these ends.
void ArrowOrbitBtn::ActiveNext() {
    SetEnable(currentIndex, false);
    SetEnable(++currentIndex, true);
    if (currentIndex >= Count()) Finish();
}

void ArrowOrbitBtn::SetEnable(int index, bool value) {
    if (index < 0 || index >= Count()) return;
    btns[index]->GetOrAdd<PointerEnter>()->SetEnabled(value || index == 0);
    if (index == 0) btns[index]->GetOrAdd<PointerDown>()->SetEnabled(true);
}

void ArrowOrbitBtn::DisplaySelf() {
    // The blink writes the first arrow's alpha each frame, and would override its fade to lit.
    isFlicker = false;
    MyPlaySound::Play(soundName, 0);
    // A press on the first arrow arrives before the frame counts it, and may catch its blink dark.
    const int lit = std::min(std::max(currentIndex + 1, 1), Count());
    for (int index = 0; index < lit; ++index) FadeArrow(btns[index], 1);
    ActiveNext();
}

void ArrowOrbitBtn::Finish() {
    if (!LimitExec::Instance()->IsUsable("Finish", 1, this)) {
        // Traced again too soon: left at its end, it would never react to a finger again.
        if (!fadeOut_ && !destoryWhenFinish) Cancel();
        return;
    }
    // Before the listeners, since one of them may play it again.
    Tween::StopAll(Object()->GetOrAdd<AlphaGroup>());
    fadeOut_ = MyUGUI::FadeWithRay(Object(), 0, kFadeTime).OnComplete({this, &ArrowOrbitBtn::AfterFadeOut});
    finishMessage.SendMessage();
    finishEvent.Raise();
    finishEvent.RemoveAll();
}

void ArrowOrbitBtn::AfterFadeOut() {
    if (destoryWhenFinish) {
        Object()->Destroy();
    } else {
        Init();
    }
}

}  // namespace shop
