/*
 * Covers the screen with a temporary black image and swaps two views behind it. Play builds the
 * cover and starts its fade; the end of the fade-in triggers the swap, and a separate timer sends
 * the closing message.
 */
#include "foundation/title/black_view_transition.h"

#include "foundation/my_pennock.h"
#include "foundation/scene_helpers.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

constexpr float kFadeTime = 0.5f;
constexpr float kWholeTime = 2 * kFadeTime;
/// In front of whatever a scene lifts out of its hierarchy: dragged items, hints and effects.
constexpr int kBlackOrder = 200;

}  // namespace

Ref<BlackViewTransition> BlackViewTransition::GetActiveBlackView() {
    if (const auto found = Scene::Find<BlackViewTransition>()) return found;
    return SceneObject::Create("BlackView")->Add<BlackViewTransition>();
}

void BlackViewTransition::Play() {
    const Ref<SceneObject> black = MakeBlackView();
    MyUGUI::FadeImmediate(black, 0);
    MyUGUI::Fade(black, 1, kFadeTime).OnComplete({this, [this, black] {
                                                      MyUGUI::Fade(black, 0, kFadeTime);
                                                      SwitchViews();
                                                  }});
    CallLater(kWholeTime, {this, [this] { afterOpenMsg.SendMessage(); }});
}

// Both actions run on timers of their own, at 0.5 and 1 second, so neither should count on running
// before or after the view switch or afterOpenMsg.
void BlackViewTransition::Play(Callback centerAction, Callback finAction) {
    Play();
    MyPennock::Run(kFadeTime, std::move(centerAction));
    MyPennock::Run(kWholeTime, std::move(finAction));
}

// The fields are read when each step runs, not when Play is called. Clearing them before the
// half-second mark therefore also empties a transition under way, though not its two callbacks.
void BlackViewTransition::Clear() {
    canvasOld = nullptr;
    canvasNew = nullptr;
    beforeOpenMsg = {};
    afterOpenMsg = {};
}

Ref<SceneObject> BlackViewTransition::MakeBlackView() const {
    const Ref<Canvas> above = (canvasOld ? canvasOld : Object())->GetInParents<Canvas>();
    // With no canvas to live in, it is a root canvas itself, and fills the screen as one.
    const Ref<SceneObject> black = SceneObject::Create("blackGO", above ? above->Object() : nullptr);
    if (above) MyUGUI::ToFullScreen(black);
    const Ref<Canvas> sorting = black->Add<Canvas>();
    sorting->overrideSorting = true;
    sorting->sortingOrder = kBlackOrder;
    black->Add<Image>()->color = kBlack;
    // Replaces the default of 1.5 seconds, so that the cover goes as its fade-out ends.
    black->Add<DestroyByTime>()->time = kWholeTime;
    return black;
}

void BlackViewTransition::SwitchViews() {
    beforeOpenMsg.SendMessage();
    if (canvasOld) {
        canvasOld->SetActive(false);
        MyUGUI::DisplayTran(canvasOld, false);
        // The old view has just been deactivated, so the search must include inactive objects to
        // find its particles.
        for (const auto& particles : canvasOld->GetAllInChildren<ParticleSystem>(Inactive::Include)) {
            particles->Stop();
        }
    }
    if (canvasNew) {
        canvasNew->SetActive(true);
        MyUGUI::DisplayTran(canvasNew, true);
    }
}

}  // namespace shop
