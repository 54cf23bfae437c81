/*
 * Runs a game in which tools change targets, from opening to finish. `Play` lets touches through
 * to tools and targets; a hit reaches `ItemFinish::OnTrigger`, which marks the target and asks
 * `StepFinish` to check them all. While some remain, `checkEvent` goes out and may lead to arrows
 * at the tools. After the last, `Finish` runs with a delay, and its event hides the game or
 * switches its parts off.
 */
#include "interaction/drag_to_change/drag_to_change.h"

#include <algorithm>

#include "foundation/helpers/game_object_tools.h"
#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "interaction/drag/drag_item.h"
#include "interaction/effects/scripted_particles.h"
#include "interaction/hints/guide.h"
#include "interaction/steps/follow_mouse.h"
#include "ui/panels/view_display.h"
#include "ui/panels/view_item_display.h"

namespace shop {
namespace {

/// Time to admire the last change.
constexpr float kFinishDelay = 1.5f;
constexpr float kHideDelay = 1;
constexpr float kGuideDelay = 0.5f;

void CatchTouches(Ref<SceneObject> object) {
    if (const auto group = object->Get<AlphaGroup>()) group->blocksTouches = true;
}

}  // namespace

void ItemFinish::OnStart() {
    Object()->GetOrAdd<TriggerActivation>()->OnTrigger.Add({this, &ItemFinish::OnTrigger});
}

void ItemFinish::OnTrigger(Vec3 /*position*/, Ref<SceneObject> /*tool*/) {
    // The mark must be set before `FinishCheck` runs below, since that reads it from every target.
    isFinish = true;
    TriggerEvent.Raise();
    // With its trigger and collider gone, the target cannot be hit again, which is what keeps the
    // change to a single time.
    MethodExtensionForOmbrel::RemoveComponentTry<TriggerActivation>(Object());
    MethodExtensionForOmbrel::RemoveComponentTry<Collider>(Object());
    Object()->Send({"Show"});
    if (stepFinish) stepFinish->FinishCheck();
}

void StepFinish::OnStart() {
    // The list is taken once, here, so a target added under `TargetParent` later is not counted.
    items = Object()->Get<RepeatedlyDragItemToChange>()->TargetParent->GetAllInChildren<ItemFinish>();
    for (const auto& item : items) item->Init(this);
}

void StepFinish::FinishCheck() {
    // With three targets, the first two hits raise `checkEvent` and the third schedules `Finish`.
    // A null entry counts as done, so it cannot hold up the end.
    if (std::ranges::any_of(items, [](Ref<ItemFinish> item) { return item && !item->isFinish; })) {
        checkEvent.Raise();
    } else {
        MyPennock::Run(kFinishDelay, {this, &StepFinish::Finish});
    }
}

// This can also be called directly, by name or through the game's own `Finish`, and then ends the
// game whatever the state of the targets.
void StepFinish::Finish() {
    MyPlaySound::SmallSuccess();
    finishMessage.SendMessage();
    finishEvent.Raise();
}

void RepeatedlyDragItemToChange::OnStart() {
    // A scene may switch it on and play it in one frame.
    DragItemParent->GetOrAdd<AlphaGroup>()->blocksTouches = *played_;
    if (GuideWhen) Tracker()->checkEvent.Add({this, &RepeatedlyDragItemToChange::ShowGuide});
}

void RepeatedlyDragItemToChange::Play() {
    *played_ = true;
    CatchTouches(DragItemParent);
    for (const auto& tool : DragItemParent->GetAllInChildren<UIInteractiveManager>()) tool->Play();
    if (useAnim) AnimPlay();
    for (const auto& area : TargetParent->GetAllInChildren<Collider>()) {
        area->SetEnabled(true);
        CatchTouches(area->Object());
    }
    if (const auto panel = Object()->Get<ViewDisplay>()) panel->Show();
    if (const auto panel = Object()->Get<ViewItemDisplay>()) panel->Show();

    // The finish event belongs to the tracker, so without one there is nothing to subscribe to.
    if (!Tracker()) return;
    if (closeWhenFinish) GetFinEvent().Add({this, &RepeatedlyDragItemToChange::HideSelf});
    if (unRayWhenFinish) GetFinEvent().Add({this, &RepeatedlyDragItemToChange::UnRaySelf});
}

void RepeatedlyDragItemToChange::HideSelf() {
    // The delay counts from the finish event. After the last target that makes 1.5 + 1 = 2.5
    // seconds in all before the game hides.
    MyPennock::Run(kHideDelay, {this, &UniversalGame::Hide});
}

void RepeatedlyDragItemToChange::UnRaySelf() {
    if (disableDrag) DragItemParent->SetActive(false);
    if (disableTarget) TargetParent->SetActive(false);
}

void RepeatedlyDragItemToChange::AnimPlay() {
    // The flag makes a second call do nothing until `AnimStop` has cleared it.
    if (std::exchange(isAnimPlaying, true)) return;
    for (const auto& item : DragItemParent->Children()) ItemAnimPlay(item);
}

void RepeatedlyDragItemToChange::AnimStop() {
    if (!std::exchange(isAnimPlaying, false)) return;
    for (const auto& item : DragItemParent->Children()) ItemAnimStop(item);
}

void RepeatedlyDragItemToChange::ItemAnimPlay(Ref<SceneObject> item) {
    // The message goes to the object that holds the tool's component, which may lie deeper than
    // the child itself. A `DragItem` is looked for if there is no manager.
    Ref<Component> tool = item->GetInChildren<UIInteractiveManager>();
    if (!tool) tool = item->GetInChildren<DragItem>();
    if (tool) tool->Object()->Send({"AnimPlay"});
}

void RepeatedlyDragItemToChange::ItemAnimStop(Ref<SceneObject> item) {
    if (const auto tool = item->GetInChildren<UIInteractiveManager>()) tool->Object()->Send({"AnimStop"});
}

void RepeatedlyDragItemToChange::ShowGuide() {
    MyPennock::Run(kGuideDelay, {this, &RepeatedlyDragItemToChange::PointAtTools});
}

void RepeatedlyDragItemToChange::PointAtTools() {
    for (const auto& item : DragItemParent->Children()) {
        const auto group = item->Get<AlphaGroup>();
        // A tool faded out to zero gets no arrow. One without an `AlphaGroup` cannot have been
        // faded that way and counts as visible.
        const bool visible = !group || group->alpha > 0;
        if (visible && item->GetInChildren<UIInteractiveManager>()) Guide::Instance()->CreateArrowAt(item);
    }
}

void RepeatedlyDragItem::OnStart() {
    if (const auto follow = Object()->GetInChildren<FollowMouse>()) {
        follow->dragStartEvent.Add({this, &RepeatedlyDragItem::AnimStop});
    }
}

void RepeatedlyDragItem::AnimPlay() {
    Log::Info("AnimPlay");
    if (const auto sparkle = Object()->Get<ParticleGuide>()) sparkle->Play();
    if (const auto follow = Object()->GetInChildren<FollowMouse>()) {
        // This method is itself the listener and so runs again after each drag. Removing before
        // adding keeps one subscription, where adding alone would pile them up. `AnimStop` leaves
        // it in place, and that brings the sparkle back when a drag ends.
        follow->dragEndEvent.Remove({this, &RepeatedlyDragItem::AnimPlay});
        follow->dragEndEvent.Add({this, &RepeatedlyDragItem::AnimPlay});
    }
}

void RepeatedlyDragItem::AnimStop() {
    Log::Info("AnimStop");
    if (const auto sparkle = Object()->Get<ParticleGuide>()) sparkle->Stop();
}

}  // namespace shop
