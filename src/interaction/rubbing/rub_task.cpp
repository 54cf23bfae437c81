/*
 * Turns rubs, which callers report through `FloatValueAdd`, into progress in steps of a tenth.
 * Each goes through `AddTenth`, which moves the shared progress bar and raises the event, and then
 * the task fades its items to match. At full, `Finish` clears the bar and `Conclude` sets off the
 * cheer, followed by two advances of the steps manager on `UI`. Meanwhile `isPlaying` tells
 * `DragFloatGuide` when its hint may show.
 */
#include "interaction/rubbing/rub_task.h"

#include "foundation/helpers/transform_tools.h"
#include "foundation/limit_exec.h"
#include "foundation/my_pennock.h"
#include "foundation/sound/my_play_sound.h"
#include "interaction/effects/particle_manager.h"
#include "interaction/hints/guide.h"
#include "interaction/steps/follow_mouse.h"
#include "ui/my_ugui.h"
#include "ui/progress_bar.h"

namespace shop {
namespace {

constexpr float kBarTime = 0.2f;
constexpr float kFadeTime = 0.1f;
constexpr float kPanelArrivalTime = 0.8f;
constexpr float kCheerDelay = 0.5f;
constexpr float kAdvanceDelay = 1;
constexpr float kHintInterval = 3;
constexpr float kHintDelay = 1.5f;

// Inactive objects are searched too, so the tool may still be switched off when a task starts.
Ref<FollowMouse> FollowStepOf(const RubToFill& task) {
    return task.DragItem->GetInChildren<FollowMouse>(Inactive::Include);
}

}  // namespace

void RubToFill::AddTenth() {
    const Ref<ProgressBar> bar = ProgressBar::Instance();
    // Zero marks the first rub, so the bar appears with the work and not at the start of the task.
    if (floatValue == 0) bar->ShowWithZero();
    // Ten additions of 0.1f in single precision round to just above 1, so the tenth rub passes the
    // test for full.
    floatValue += 0.1f;
    bar->UpdateValue(floatValue, kBarTime);
    valueChangeEvent.Raise(floatValue);
}

void RubToFill::Conclude(Ref<SceneObject> spot) {
    MyPennock::Run(kCheerDelay, {this, [this, spot] {
                                     ParticleManager::SmallSuccess(spot ? spot : triggerActivation);
                                     MyPlaySound::SmallSuccess();
                                 }});
    // Both delays count from now: the cheer comes after 0.5 s, the first advance after 1 s and,
    // with a `finMsgDelayTime` of 2, the second advance, the message and the event after 3 s.
    MyPennock::Run(kAdvanceDelay, {this, &RubToFill::AdvanceSteps});
}

void RubToFill::AdvanceSteps() {
    UI->Get<UIInteractiveManager>()->PlayNext();
    if (finMsgDelayTime > 0) {
        MyPennock::Run(finMsgDelayTime, {this, &RubToFill::Announce});
    } else {
        Announce();
    }
}

void RubToFill::Announce() {
    UI->Get<UIInteractiveManager>()->PlayNext();
    finMsg.SendMessage();
    finEvent.Raise();
}

void DragWithFloatValue2::OnStart() {
    floatValue = 0;
    const Ref<FollowMouse> tool = FollowStepOf(*this);
    tool->dragStartEvent.Add({this, &DragWithFloatValue2::ShowGuideView});
    tool->dragEndEvent.Add({this, &DragWithFloatValue2::HideGuideView});
    // It may have been played already, in the frame that it was switched on.
    if (guideUI) guideUI->SetActive(isPlaying);
}

void DragWithFloatValue2::Play() {
    isPlaying = true;
    if (const auto panel = Object()->Get<ViewItemDisplay>()) {
        panel->Show(true);
        // The steps wait 0.8 s for the panel, but `isPlaying` is already true during that wait.
        MyPennock::Run(kPanelArrivalTime, {this, &DragWithFloatValue2::StartSteps});
    } else {
        StartSteps();
    }
    if (guideUI) guideUI->SetActive(true);
}

void DragWithFloatValue2::StartSteps() {
    UI->Get<UIInteractiveManager>()->Play();
}

void DragWithFloatValue2::FloatValueAdd() {
    AddTenth();
    // After three rubs the items to display stand at 0.3 and those to hide at 0.7.
    for (const auto& item : displayItems) MyUGUI::Fade(item, floatValue, kFadeTime);
    for (const auto& item : hideItems) MyUGUI::Fade(item, 1 - floatValue, kFadeTime);
    if (floatValue < 1) return;
    for (const auto& item : displayItems) item->SetActive(true);
    for (const auto& item : hideItems) item->SetActive(false);
    Finish();
}

void DragWithFloatValue2::Finish() {
    if (const auto panel = Object()->Get<ViewItemDisplay>()) panel->Hide(true);
    isPlaying = false;
    // The last rub can land while the tool is still held, before a drag end has hidden the view.
    HideGuideView();
    if (guideUI) guideUI->SetActive(false);

    const Ref<ProgressBar> bar = ProgressBar::Instance();
    // `Finish` can also be called by name before the tenth rub, so the bar is filled here and gets
    // its 0.2 s before it hides.
    bar->UpdateValue(1, kBarTime);
    MyPennock::Run(kBarTime, {bar, [bar] { bar->Hide(false); }});
    Conclude(targetPos);
}

void DragWithFloatValue2::ShowGuideView() {
    if (guideView) guideView->Show(true);
}

void DragWithFloatValue2::HideGuideView() {
    if (guideView) guideView->Hide(true);
}

void DragWithFloatValue::OnStart() {
    floatValue = 0;
    // Sets the starting look without a fade, so that the first rub goes on from it: 0 to 0.1, or 1
    // to 0.9.
    if (changeDisplayWhenStart && targetItem) MyUGUI::FadeWithRay(targetItem, isToDisplay ? 0.0f : 1.0f, 0);
}

void DragWithFloatValue::FloatValueAdd() {
    AddTenth();
    if (targetItem) MyUGUI::Fade(targetItem, isToDisplay ? floatValue : 1 - floatValue, kFadeTime);
    if (floatValue >= 1) Finish();
}

void DragWithFloatValue::Finish() {
    ProgressBar::Instance()->Hide(false);
    Conclude(targetItem);
}

void DragWithFloatValueRandomItem::OnStart() {
    if (items.empty()) return;
    for (const auto& item : items) item->SetActive(false);
    const Ref<SceneObject> chosen = MethodExtensionForTransform::GetRandomTran(items);
    chosen->SetActive(true);
    // The move comes before the adoption, since a child would be carried along with its parent.
    Object()->SetPosition(chosen->Position());
    chosen->SetParent(Object());
    if (const auto slideIndicator = Object()->Find("滑动指示")) slideIndicator->SetParent(Object()->Parent());
}

void DragFloatGuide::OnStart() {
    if (!isActiveWithDragItem) return;
    dragItem = Object()->Get<DragWithFloatValue2>();
    if (!dragItem) {
        Log::Error("Dragitem is null");
        isActive = false;
        return;
    }
    const Ref<FollowMouse> tool = FollowStepOf(*dragItem);
    tool->isShowGuide = true;
    tool->guideIsHand = true;
}

void DragFloatGuide::OnFrame() {
    if (dragItem) isActive = dragItem->isPlaying;
    if (isActive && LimitExec::Instance()->IsUsable("Guide", kHintInterval, this)) {
        MyPennock::Run(kHintDelay, {this, &DragFloatGuide::Play});
    }
}

void DragFloatGuide::Play() {
    // Looks again, because in the 1.5 s since `OnFrame` asked for the hint the task may have ended
    // or a finger come down.
    if (isActive && !Input::PointerHeld())
        Guide::Instance()->CreateAt(Object()->Get<DragWithFloatValue2>()->UI);
}

}  // namespace shop
