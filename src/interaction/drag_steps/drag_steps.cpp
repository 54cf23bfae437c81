/*
 * Drives two kinds of step by listening for a gesture and then polling in `OnFrame`. In the first,
 * `Init` picks the gesture, `SetEnable` attaches or detaches `ClickSelf`, and `isClicked` stays
 * set from there until `OnFrame` sees the finger lift and calls `ClickEnd`. In the second, a
 * `UIDragFSM` does the moving while `OnFrame` measures the distance to the target, and `InArea`
 * ends the step.
 */
#include "interaction/drag_steps/drag_steps.h"

#include "foundation/helpers/coordinate_conversion.h"
#include "interaction/drag_steps/drag_direction_check.h"
#include "platform/ui/scroll_view.h"
#include "ui/my_ugui.h"
#include "ui/panels/wait_view.h"
#include "ui/pointer_relays.h"

namespace shop {
namespace {

constexpr double kHintInterval = 5;
constexpr float kReappearTime = 0.2f;
constexpr float kPopTime = 0.5f;
constexpr float kSettleTime = 0.5f;

}  // namespace

void DragBtnSwitch::Init() {
    if (!This()->Get<Image>()) This()->Add<Image>()->color = kClear;
    // The gesture runs across the list's own scrolling: a vertical list gets the horizontal check,
    // so scrolling it does not start the tool. Outside a list a plain press is enough.
    const Ref<ScrollView> list = This()->GetInParents<ScrollView>();
    (!list ? isPointCheck : list->vertical ? isHorizontalCheck : isVerticalCheck) = true;
}

void DragBtnSwitch::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    if (value) {
        if (const auto group = This()->Get<AlphaGroup>()) group->blocksTouches = true;
        lastClickTime = Time::Now();
        AddListener();
        return;
    }
    RemoveListener();
    // No frame will see the finger lift now, and the scene's controls must still come back.
    if (isClicked) ClickEnd();
    This()->GetOrAdd<AlphaGroup>()->blocksTouches = false;
    // Running tweens are brought to their end first, so that none works against the fade that
    // brings back an icon hidden by `OnFrame`.
    Tween::StopAll(This(), StopAt::EndAndComplete);
    MyUGUI::Fade(This(), 1, kReappearTime);
}

void DragBtnSwitch::AddListener() {
    // The old value of the flag is tested, so enabling twice in a row still adds the listener
    // once.
    if (std::exchange(*listening_, true)) return;
    const Callback click{this, &DragBtnSwitch::ClickSelf};
    if (isHorizontalCheck) This()->GetOrAdd<DragDirectionCheckBtn>()->AddHorizontalListener(click);
    if (isVerticalCheck) This()->GetOrAdd<DragDirectionCheckBtn>()->AddVerticalListener(click);
    if (isPointCheck) This()->GetOrAdd<PointerDown>()->trigger.Add(click);
}

void DragBtnSwitch::RemoveListener() {
    // Removing what was never added would upset the counts by which a drag's direction is judged.
    if (!std::exchange(*listening_, false)) return;
    const Callback click{this, &DragBtnSwitch::ClickSelf};
    if (isHorizontalCheck) This()->GetOrAdd<DragDirectionCheckBtn>()->RemoveHorizontalListener(click);
    if (isVerticalCheck) This()->GetOrAdd<DragDirectionCheckBtn>()->RemoveVerticalListener(click);
    if (isPointCheck) This()->GetOrAdd<PointerDown>()->trigger.Remove(click);
}

void DragBtnSwitch::ClickSelf() {
    isClicked = true;
    if (manager) manager->Play();
    lastClickTime = Time::Now();
    ClickMsg.SendMessage();
    // `isClicked` is tested again because the calls above may have disabled this step, and
    // `SetEnable` then ran `ClickEnd`. Hiding the interface after that would leave nothing to show
    // it again.
    if (HideUIWhenDrag && isClicked) UIView::Hide();
}

void DragBtnSwitch::ClickEnd() {
    isClicked = false;
    if (HideUIWhenDrag) UIView::Show();
}

void DragBtnSwitch::OnFrame() {
    if (manager) {
        Tween::StopAll(This(), StopAt::EndAndComplete);
        MyUGUI::FadeImmediate(This(), !manager->isPlaying());
        // The hint repeats: enabled at 10 with no press, it plays in the first frame at or after
        // 15 and then about 5 later. Holding the finger down keeps renewing `lastClickTime`, which
        // puts it off.
        if (!guideInfo.isNull() && Time::Now() - lastClickTime >= kHintInterval) {
            guideInfo.Play();
            lastClickTime = Time::Now();
        }
    }
    if (!isClicked) return;
    lastClickTime = Time::Now();
    if (!Input::PointerHeld()) ClickEnd();
}

void DragOneTime::Init() {
    dragFSM = This()->Get<UIDragFSM>();
    if (!dragFSM) {
        dragFSM = This()->Add<UIDragFSM>();
        dragFSM->ResetPosWhenDragEnd = true;
        dragFSM->UseStartPos = true;
    }
    if (!targetPosGO) {
        Log::Info("trigger is null");
    } else if (targetDistance <= 0) {
        // Both positions compared in `OnFrame` are in world units, so the width must be converted
        // too. A positive distance set beforehand is kept.
        targetDistance = targetPosGO->Size().x * CoordinateConversion::UIDistance2World;
    }
}

void DragOneTime::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    if (dragFSM) dragFSM->SetEnabled(value);
    if (!value) return;
    tweener.Stop();
    This()->SetLocalScale(0);
    tweener = Tweens::Scale(This(), 1, kPopTime);
}

void DragOneTime::OnFrame() {
    if (!CanUsed || !targetPosGO || !dragFSM || !dragFSM->isDraging) return;
    const float distance = glm::distance(This()->Position(), targetPosGO->Position());
    Log::Info(Format("{}", distance));
    if (distance < targetDistance) InArea();
}

void DragOneTime::InArea() {
    CanUsed = false;
    Log::Info("InArea");
    // Dragging stops before the move starts, or the finger would go on setting the position while
    // the object settles. `NextStep` does not wait for that move.
    dragFSM->SetEnabled(false);
    Tweens::Move(This(), targetPosGO->Position(), kSettleTime);
    NextStep();
}

}  // namespace shop
