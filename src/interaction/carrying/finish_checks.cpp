/*
 * Decides when a carrying or touching task is complete and passes the word on. Checks look at the
 * present state of the goods or containers and keep no running tally, so they can be repeated at
 * any point. On success the tasks with a start button move it and the hand on to their next step,
 * then send their message; the one with counted containers goes by the containers' own events.
 */
#include "interaction/carrying/finish_checks.h"

#include <algorithm>

#include "foundation/helpers/transform_tools.h"
#include "foundation/sound/my_play_sound.h"
#include "interaction/carrying/counted_carry.h"
#include "ui/panels/view_item_display.h"
#include "ui/progress_bar.h"

namespace shop {
namespace {

constexpr float kBarTime = 0.2f;

Refs<ItemInventory> InventoriesOf(const Refs<SceneObject>& containers) {
    Refs<ItemInventory> inventories;
    for (const auto& container : containers) {
        if (const auto found = container ? container->Get<ItemInventory>() : nullptr)
            inventories.push_back(found);
    }
    return inventories;
}

}  // namespace

void ItemDrag2Nothing::FinishCheck() {
    // One TriggerActivation left under the parent keeps the task open, so goods count as gone once
    // they leave it or lose that component.
    if (GoodsParent->GetInChildren<TriggerActivation>()) return;
    StartBtn->Get<UIInteractiveManager>()->PlayNext();
    // Unlike the button, the hand moves on only if its step is still playing, so a hand that has
    // already ended is left alone.
    if (const auto hand = Hand->Get<UIInteractiveManager>(); hand->isPlaying()) hand->PlayNext();
    MyPlaySound::PlayDef(SoundName::Cheer, 0);
    Announce();
}

void ItemDrag2Inventory::OnStart() {
    if (Inventory) Inventory->Get<ItemEntersInventory>()->finishEvent.Add({this, &HandTask::FinishCheck});
}

void ItemDrag2Inventory::Announce() {
    // Unsubscribes before telling anyone, so a further finish event from the container does not
    // announce the task again.
    if (Inventory) Inventory->Get<ItemEntersInventory>()->finishEvent.Remove({this, &HandTask::FinishCheck});
    ItemDrag2Nothing::Announce();
    finEvent.Raise();
}

void ItemDrag2Trigger::FinishCheck() {
    // An item counts as touched once it is gone or has no BoxCollider.
    const auto isDone = [](Ref<SceneObject> item) { return !item || !item->Get<BoxCollider>(); };
    const auto done = std::ranges::count_if(GoodsArray, isDone);
    const bool allDone = done == std::ssize(GoodsArray);
    // Three of four items give 0.75. An empty array counts as complete, which also avoids dividing
    // zero by zero.
    completion = allDone ? 1 : static_cast<float>(done) / static_cast<float>(GoodsArray.size());
    CompletionChangeEvent.Raise(completion);

    const Ref<ProgressBar> bar = ProgressBar::Instance();
    if (bar && IsShowProgressBar) {
        bar->ShowWithZero();
        bar->UpdateValue(completion, kBarTime);
    }
    if (!allDone) return;
    Finish();
    if (bar) bar->Hide(false);
}

void ItemDrag2Trigger::Finish() {
    StartBtn->Get<UIInteractiveManager>()->PlayNext();
    Hand->Get<UIInteractiveManager>()->PlayNext();
    finMsg.SendMessage();
}

void ItemDrag2InventoryType2::OnStart() {
    for (const auto& target : InventoriesOf(EndInvs)) {
        target->fullEvent.Add({this, &ItemDrag2InventoryType2::Finish});
    }
}

void ItemDrag2InventoryType2::Play() {
    if (const auto panel = Object()->Get<ViewItemDisplay>()) panel->Show();
}

void ItemDrag2InventoryType2::Finish() {
    // Called whenever one target fills up: with two targets, the first call stops here because the
    // other still has space, and the second goes through.
    if (std::ranges::any_of(InventoriesOf(EndInvs), &ItemInventory::HaveSpace)) return;
    MyPlaySound::SmallSuccess();
    finishMessage.SendMessage();
    finEvent.Raise();
}

void ItemDrag2InventoryType2::EditorInit() {
    for (const auto& containers : {StartInvs, EndInvs}) {
        for (const auto& container : containers) container->GetOrAdd<ItemInventory>();
    }
    // The child and the components are looked up before being added, so running this again updates
    // the setup without doubling it.
    const Ref<SceneObject> checkPoint = MethodExtensionForTransform::FindOrAddChild(Hand, "CheckPoint");
    Hand->GetOrAdd<ItemCarryHand>();
    const auto carry = Hand->GetOrAdd<ItemCarry2>();
    carry->Hand = Hand;
    carry->followStartType = FollowStartType::ClickStart;
    carry->StartingPoint.targetTriggers = StartInvs;
    carry->EndPoint.targetTriggers = EndInvs;
    // One point on the hand serves both searches, so picking up and putting down are judged from
    // the same spot.
    carry->StartingPoint.checkPoint = carry->EndPoint.checkPoint = checkPoint;
}

}  // namespace shop
