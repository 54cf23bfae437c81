/*
 * Runs a dressing-up list from its opening to the press of its finish button. Play shows the list,
 * sweeps it and starts listening; the first change on the target brings up the finish button, and
 * pressing that reports the end and hides both. The flags finishBtnShow and viewIsHide hold each
 * step to one run until they are reset. Arrow scrolling merely records a start, and OnFrame moves
 * the bar.
 */
#include "interaction/pickers/dress_up_list.h"

#include "foundation/my_pennock.h"
#include "interaction/drag_steps/drag_buttons.h"
#include "interaction/pickers/change_display_manager.h"
#include "interaction/pickers/picker_lists.h"
#include "ui/lists/scroll_lists.h"
#include "ui/panels/view_item_display.h"
#include "ui/pointer_relays.h"

namespace shop {
namespace {

constexpr float kParadeDelay = 0.5f;

// Removing first lets Play run repeatedly without piling up the same listener.
void ListenOnce(Event<>& event, const Callback& listener) {
    event.Remove(listener);
    event.Add(listener);
}

}  // namespace

void ScrollViewWithDressUpBtn::OnStart() {
    // The arrows work as a pair: with one missing, neither is connected, and ScrollbarValueChange
    // can rely on both.
    if (leftBtn && rightBtn) {
        Bar()->onValueChanged.Add({this, &ScrollViewWithDressUpBtn::ScrollbarValueChange});
        // The bar reports only changes, and a list that rests at one end needs no arrow that way.
        ScrollbarValueChange(Bar()->Value());
        leftBtn->onClick.Add({this, &ScrollViewWithDressUpBtn::ToLeft});
        rightBtn->onClick.Add({this, &ScrollViewWithDressUpBtn::ToRight});
    }
    HideFinishBtnAtOnce();
}

void ScrollViewWithDressUpBtn::OnFrame() {
    BlendBar(Bar(), startValue, isToRight ? 1 : 0, startTime, Down2TopDuration);
    if (Input::PointerWentUp()) Object()->Get<ScrollView>()->SetEnabled(true);
}

void ScrollViewWithDressUpBtn::Play() {
    viewIsHide = false;
    finishBtnShow = false;
    if (const auto view = Object()->Get<ViewItemDisplay>()) view->Show();
    const auto list = Object()->Get<SampleScrollView2>();
    list->ToBottom();
    // The list goes to the bottom and half a second later back to the top, so that its items pass
    // by.
    MyPennock::Run(kParadeDelay, {list, &SampleScrollView2::ToTop});
    if (!finishBtn) return;
    // With a finish button set, triggerGameObject must already carry a ChangeDisplayManager.
    ListenOnce(triggerGameObject->Get<ChangeDisplayManager>()->changeDisplayEvent,
               {this, &ScrollViewWithDressUpBtn::TargetChangeDisplay});
    ListenOnce(finishBtn->GetOrAdd<PointerDown>()->trigger,
               {this, &ScrollViewWithDressUpBtn::finishBtnClick});
}

void ScrollViewWithDressUpBtn::TargetChangeDisplay() {
    if (!std::exchange(finishBtnShow, true)) finishBtn->GetOrAdd<ViewItemDisplay>()->Show();
}

void ScrollViewWithDressUpBtn::finishBtnClick() {
    // Set before anything is sent, so a second press, even one caused by a listener, does nothing
    // until Play clears it.
    if (std::exchange(viewIsHide, true)) return;
    finMsg.SendMessage();
    finEvent.Raise();
    if (const auto view = Object()->Get<ViewItemDisplay>()) view->Hide();
    if (const auto view = finishBtn ? finishBtn->Get<ViewItemDisplay>() : nullptr) view->Hide(true);
}

void ScrollViewWithDressUpBtn::ChangeTriggerGameObject(Ref<SceneObject> triggerNew) {
    triggerGameObject = triggerNew;
    if (const auto picker = Object()->Get<ScrollViewWithDragCreateBtn>())
        picker->triggerGameObject = triggerNew;
    // Inactive buttons are included, or they would still send to the old target once shown.
    for (const auto& button : Object()->GetAllInChildren<ButtonWithEvent>(Inactive::Include)) {
        button->clickMsg.TargetGO = triggerNew;
    }
    for (const auto& creater : Object()->GetAllInChildren<DragBtnCreater>(Inactive::Include)) {
        // Without a prefab of its own, the creater uses its first child as the pattern.
        const Ref<SceneObject> prefab = creater->prafeb ? creater->prafeb : creater->Object()->Child(0);
        prefab->GetOrAdd<DragBtn>()->LookFor({triggerNew});
    }
    HideFinishBtnAtOnce();
    // Lets the next reported change show the button again. Listening to the new target itself
    // begins with the next Play.
    finishBtnShow = false;
}

void ScrollViewWithDressUpBtn::ScrollbarValueChange(float value) {
    leftBtn->Object()->SetActive(value >= kNearListStart);
    rightBtn->Object()->SetActive(value <= kNearListEnd);
}

Ref<ScrollBar> ScrollViewWithDressUpBtn::Bar() const {
    return Object()->Get<SampleScrollView2>()->scrollbar();
}

void ScrollViewWithDressUpBtn::Scroll(bool toRight, float duration) {
    // Starting from the bar's present value avoids a jump when one scroll interrupts another: at
    // 0.4, a scroll to the right blends from 0.4 to 1.
    startValue = Bar()->Value();
    Log::Info(Format("startValue:{}", startValue));
    Down2TopDuration = duration;
    startTime = Time::Now();
    isToRight = toRight;
}

void ScrollViewWithDressUpBtn::HideFinishBtnAtOnce() {
    if (const auto view = finishBtn ? finishBtn->Get<ViewItemDisplay>() : nullptr) view->HideImmediately();
}

}  // namespace shop
