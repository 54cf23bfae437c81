/*
 * Runs a panel's show and hide requests one at a time and plays the animations of its items.
 * Enqueue stores a request, and PlayNextAction passes the newest to RunShow or RunHide, which a
 * derived class supplies. The playing flag then holds back further requests until CurrentActionEnd
 * or ResetQueue clears it, so each run has to report its end. Items animate relative to the rest
 * states held in ItemInfo.
 */
#include "ui/panels/animated_panel.h"

#include <algorithm>

#include "ui/panels/view_display.h"

namespace shop {

ItemInfo::ItemInfo(Ref<SceneObject> item)
    : go(item),
      startPosition(item->AnchoredPosition3D()),
      startRotation(item->LocalAngles()),
      startScale(item->LocalScale()),
      startAlpha(GetCanvasGroup(item)->alpha) {}

void ViewItem::UsePresets(DisplayAnimType type) {
    const auto use = [this](const UIAnimation& in, const UIAnimation& out) {
        inAnim = in;
        outAnim = out;
    };
    using enum DisplayAnimType;
    using Presets = DefaultUIAnim;
    switch (type) {
        // The numbers cross over: Move takes the presets ending in 2, which only slide, and Move2
        // takes those without a number, which flip as well.
        case Move: return use(Presets::MoveInAnim2(), Presets::MoveOutAnim2());
        case Move2: return use(Presets::MoveInAnim(), Presets::MoveOutAnim());
        case MoveUp: return use(Presets::MoveUpInAnim(), Presets::MoveUpOutAnim());
        case MoveDown: return use(Presets::MoveDownInAnim(), Presets::MoveDownOutAnim());
        case MoveRight: return use(Presets::ListMoveInRightAnim(), Presets::ListMoveOutRightAnim());
        case Fade: return use(Presets::FadeInAnim(), Presets::FadeOutAnim());
        case FadeFast: return use(Presets::FadeFastInAnim(), Presets::FadeFastOutAnim());
        case Scale: return use(Presets::ScaleInAnim(), Presets::ScaleOutAnim());
    }
}

// Call this while the items are at rest, since whatever they show now becomes the state that later
// animations return to. Clearing first keeps a second call from listing items twice, and empty
// references are skipped because ItemInfo reads from the object.
void ViewItem::CaptureRestStates() {
    itemInfos.clear();
    for (const Ref<SceneObject>& item : itemGameObjects) {
        if (item) itemInfos.emplace_back(item);
    }
}

void ViewItem::DropDestroyedItems() {
    std::erase_if(itemInfos, [](const ItemInfo& item) { return !item.go; });
}

void ViewItem::SetAlpha(float alpha) const {
    for (const ItemInfo& item : itemInfos) {
        if (item.go) ItemInfo::GetCanvasGroup(item.go)->alpha = alpha;
    }
}

void StartParticles(const Refs<ParticleSystem>& systems) {
    for (const Ref<ParticleSystem>& system : systems) {
        if (!system) continue;
        system->Object()->SetActive(true);
        system->Play();
    }
}

void PutAwayParticles(const Refs<ParticleSystem>& systems) {
    for (const Ref<ParticleSystem>& system : systems) {
        if (!system) continue;
        system->Object()->SetActive(false);
        system->Stop();
    }
}

void AnimatedPanel::PlayNextAction() {
    if (isAnimPlaying || actions.empty()) return;
    // The flag is set before the run starts, because a run may finish at once and clear it through
    // CurrentActionEnd. Set afterwards, it would stay on and block the queue.
    isAnimPlaying = true;
    const Request newest = actions.back();
    // Emptied before the run, so that requests made during it are kept. If Show, Hide and Show
    // were waiting, only the last Show runs.
    actions.clear();
    if (newest == Request::Show) {
        RunShow();
    } else {
        RunHide();
    }
}

void AnimatedPanel::CurrentActionEnd() {
    isAnimPlaying = false;
    PlayNextAction();
}

// The given object itself is not tested for a ViewDisplay, only its descendants are, so a
// ViewDisplay can pass its own object and have its colliders switched.
void AnimatedPanel::ColliderEnable(Ref<SceneObject> parent, bool enable) {
    for (const Ref<Component>& component : parent->Components()) {
        if (component.As<Collider>()) component->SetEnabled(enable);
    }
    for (const Ref<SceneObject>& child : parent->Children()) {
        if (!child->Get<ViewDisplay>()) ColliderEnable(child, enable);
    }
}

Tween AnimatedPanel::PlayAnimation(const ItemInfo& itemInfo, const UIAnimation& animation, float delayTime,
                                   bool instant) {
    const std::vector<Tween> tweens = PlayChannels(itemInfo, animation, delayTime, instant);
    return tweens.empty() ? Tween{} : tweens.back();
}

std::vector<Tween> AnimatedPanel::PlayChannels(const ItemInfo& itemInfo, const UIAnimation& animation,
                                               float delayTime, bool instant) {
    std::vector<Tween> tweens = {
        UIAnimatorSample::Move(itemInfo.go, itemInfo.startPosition, animation, instant),
        UIAnimatorSample::Rotate(itemInfo.go, itemInfo.startRotation, animation, instant),
        UIAnimatorSample::Scale(itemInfo.go, itemInfo.startScale, animation, instant),
        UIAnimatorSample::Fade(itemInfo.go, itemInfo.startAlpha, animation, instant),
    };
    std::erase_if(tweens, [](const Tween& tween) { return !tween; });
    // The swap below needs at least one element, as there is no last tween to swap with in an
    // empty list.
    if (tweens.empty()) return tweens;

    // Added to the channel's own start delay, which the samplers have already set.
    for (const Tween& tween : tweens) tween.SetDelay(tween.Delay() + delayTime);
    const auto end = [](const Tween& tween) { return tween.Delay() + tween.Duration(); };
    // The end counts delay and duration together. With a slide of 1.05 seconds and a turn of 0.7,
    // both without delay, the slide moves from the front to the back. The order of the others
    // carries no meaning.
    std::iter_swap(std::ranges::max_element(tweens, {}, end), tweens.end() - 1);
    return tweens;
}

void AnimatedPanel::Enqueue(Request request) {
    actions.push_back(request);
    PlayNextAction();
}

// This stops no tweens. A CurrentActionEnd arriving from the forgotten run would clear the flag
// for a run started since.
void AnimatedPanel::ResetQueue() {
    actions.clear();
    isAnimPlaying = false;
}

void AnimatedPanel::SetVisible(bool visible) {
    const Ref<AlphaGroup> group = ItemInfo::GetCanvasGroup(Object());
    group->alpha = visible ? 1 : 0;
    group->blocksTouches = visible;
}

}  // namespace shop
