/*
 * Steps through lists of objects by fading or scaling one out and the next in. `currentIndex` is
 * the shared state: `HideAll` puts it at -1, just before the first item, and each step hides the
 * item it leaves and shows the one it reaches. The self-running variant adds a delayed call to the
 * same step, while the picture loop is a separate component that reschedules itself. `Init` has to
 * come before the first step, since it may fill the list.
 */
#include "ui/animation/item_sequences.h"

#include "foundation/my_pennock.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

constexpr float kSlowChange = 0.5f;
constexpr float kQuickChange = 0.1f;

// The object and its `AlphaGroup` are separate tween targets, so both are cleared; otherwise an
// older change could go on working against the new one.
void StopAnimating(Ref<SceneObject> item) {
    Tween::StopAll(item);
    Tween::StopAll(item->GetOrAdd<AlphaGroup>());
}

}  // namespace

void ItemDisplayInOrder::Init() {
    if (displayArray.empty() && displayTranParent) displayArray = displayTranParent->Children();
    HideAll();
    if (autoDisplayFirstItem) ShowNext();
}

void ItemDisplayInOrder::Play() {
    HideAll();
    ShowNext();
}

bool ItemDisplayInOrder::ShowNext() {
    const int old = currentIndex++;
    // With three items and `displayLastItem` set, the third step reaches index 2, finishes, and a
    // further call leaves that item visible. With it unset, the fourth step reaches index 3, hides
    // the last item, shows nothing and finishes.
    if (!displayLastItem || currentIndex != count()) Display(old, false);
    Display(currentIndex, true);
    return GoOnIf(currentIndex < count() - (displayLastItem ? 1 : 0));
}

bool ItemDisplayInOrder::ShowFinal() {
    // From index 2 this shows item 1 and gives true; from 1 it shows item 0 and finishes.
    Display(currentIndex--, false);
    Display(currentIndex, true);
    return GoOnIf(currentIndex > 0);
}

void ItemDisplayInOrder::HideAll() {
    for (const Ref<SceneObject>& item : displayArray) {
        StopAnimating(item);
        MyUGUI::FadeImmediate(item, 0);
    }
    currentIndex = -1;
}

void ItemDisplayInOrder::Display(int index, bool shown) {
    // Indexes just outside the list are normal here, as the steps pass -1 and `count()` without
    // checking.
    if (index < 0 || index >= count()) return;
    const Ref<SceneObject> item = displayArray[index];
    StopAnimating(item);
    if (displayAnimType == DisplayAnimType::Scale && shown) {
        MyUGUI::ScaleAndFade(item, true, kSlowChange, Easing::OutBack);
    } else if (displayAnimType == DisplayAnimType::Scale || displayAnimType == DisplayAnimType::FadeFast) {
        MyUGUI::Fade(item, shown, kQuickChange);
    } else if (displayAnimType == DisplayAnimType::Fade) {
        MyUGUI::Fade(item, shown, kSlowChange);
    }
}

bool ItemDisplayInOrder::GoOnIf(bool more) {
    if (!more) finishEvent.Raise();
    return more;
}

void ItemDisplayInOrderAuto::Init() {
    // The base calls `ShowNext` virtually, so with `autoDisplayFirstItem` set the timed stepping
    // begins already here.
    ItemDisplayInOrder::Init();
    if (AutoShowFirstItem && count() > 0) MyUGUI::FadeImmediate(displayArray.front(), 1);
}

void ItemDisplayInOrderAuto::Play() {
    currentIndex = AutoShowFirstItem ? 0 : -1;
    ShowNext();
}

bool ItemDisplayInOrderAuto::ShowNext() {
    const bool more = ItemDisplayInOrder::ShowNext();
    // Also keeps an empty list away from `front()` and from the division below. Each wait is an
    // equal share: 3 seconds over 3 items gives 1 second a step.
    if (count() > 0 && currentIndex < count() - 1) {
        if (!*self_) *self_ = std::make_shared<ItemDisplayInOrderAuto*>(this);
        const auto next = [watched = std::weak_ptr{*self_}] {
            if (const auto self = watched.lock()) (*self)->ShowNext();
        };
        MyPennock::Run(duration / static_cast<float>(count()), {displayArray.front(), next});
    }
    return more;
}

void LoopDisplayItem::OnStart() {
    if (tranArray.empty()) tranArray = Object()->Children();
    for (const Ref<SceneObject>& item : tranArray) MyUGUI::FadeImmediate(item, item == tranArray[0] ? 1 : 0);
    currentIndex = 0;
    ShowNext();
}

void LoopDisplayItem::ShowNext() {
    // An inactive object breaks the chain, because nothing is rescheduled. `ShowNext` must be
    // called again to resume it.
    if (tranArray.empty() || !Object()->IsActive()) return;
    MyUGUI::FadeImmediate(tranArray.at(currentIndex), 0);
    currentIndex = (currentIndex + 1) % static_cast<int>(tranArray.size());
    MyUGUI::FadeImmediate(tranArray[currentIndex], 1);
    CallLater(time, &LoopDisplayItem::ShowNext);
}

}  // namespace shop
