/*
 * Holds a copy of a puzzle part on an arm that the child can drag, scale and turn. `PickUp` makes
 * the copy and starts a drag at once, and `OnFrame` moves the hand with the pointer until it is
 * released. The slider and wheel are faded out during a drag and come back after it. Putting a
 * part down goes through `PuzzleCtrl`'s `OperateEnd`, and `PickDown` hands over the copy.
 */
#include "game/minigames/puzzle/operating_arm.h"

#include "foundation/helpers/coordinate_conversion.h"
#include "foundation/sound/my_play_sound.h"
#include "game/minigames/puzzle/puzzle_ctrl.h"
#include "ui/my_ugui.h"
#include "ui/panels/view_item_display.h"
#include "ui/pointer_relays.h"

namespace shop {
namespace {

constexpr float kControlsFade = 0.2f;
constexpr float kScaleStep = 0.1f;
constexpr float kTurnStep = 30;
constexpr float kButtonBounce = 0.2f;
constexpr float kCarryTime = 0.5f;

Vec3 PointerInWorld() {
    return CoordinateConversion::Screen2World(Input::PointerPosition());
}

void AnswerTap(Ref<Button> button) {
    MyPlaySound::Play("doudou", 0);
    MyUGUI::Spring(button->Object(), kButtonBounce);
}

}  // namespace

void OperatingArmCtrl::OnStart() {
    hand->GetOrAdd<PointerDown>()->trigger.Add({this, &OperatingArmCtrl::ClickHand});
    bg->GetOrAdd<PointerDown>()->trigger.Add({this, &OperatingArmCtrl::ClickBG});
    scaleSlider->onValueChanged.Add({this, &OperatingArmCtrl::ScaleValueChange});
    scaleAddBtn->onClick.Add({this, &OperatingArmCtrl::ScaleValueAdd});
    scaleReduceBtn->onClick.Add({this, &OperatingArmCtrl::ScaleValueReduce});
    rotateRightBtn->onClick.Add({this, &OperatingArmCtrl::RotateRight});
    rotateLeftBtn->onClick.Add({this, &OperatingArmCtrl::RotateLeft});
    rotateBtn->onValueChanged.Add({this, &OperatingArmCtrl::RotateChange});
}

void OperatingArmCtrl::OnFrame() {
    if (!isActive || !isDraging) return;
    if (Input::PointerWentUp()) {
        DragEnd();
        // A part that is not `isFirm` is put down on release; a firm one stays on the arm to be
        // sized and turned.
        if (!dragItem->isFirm) PuzzleCtrl::Instance()->OperateEnd();
    } else if (Input::PointerHeld()) {
        const Vec3 pointer = PointerInWorld();
        // Moves by the pointer's step, so the hand keeps its distance from the finger: a hand at 5
        // goes to 6 when the pointer goes from 3 to 4.
        hand->SetPosition(hand->Position() + pointer - lastMousePos);
        lastMousePos = pointer;
    }
}

void OperatingArmCtrl::PickUp(Ref<PuzzleItem> item) {
    while (content->ChildCount() > 0) content->Children().back()->DestroyNow();
    // A hide that ran to its end would switch the new copy's collider off.
    const Ref<ViewItemDisplay> panel = Object()->Get<ViewItemDisplay>();
    if (panel->isAnimPlaying) {
        panel->ShowImmediately();
    } else {
        panel->Show();
    }

    const Ref<SceneObject> part = item->Object();
    // The hand is placed before the copy exists, because moving it later would carry along
    // whatever is below it.
    hand->SetPosition(part->Position());
    const Ref<SceneObject> copy = part->Copy(content);
    copy->SetActive(true);
    copy->SetPosition(part->Position());
    copy->SetAngles(part->Angles());
    copy->SetLocalScale(part->LocalScale());
    dragItem = copy->Get<PuzzleItem>();
    dragItem->isActive = true;

    // Without a fresh starting point the first frame would add the whole way from the last drag.
    lastMousePos = PointerInWorld();
    isActive = true;
    DragInit();
    // Waits until `dragItem` is the new copy, since the slider's listener scales whatever
    // `dragItem` refers to.
    scaleSlider->SetValue(dragItem->scaleValue);
}

Ref<SceneObject> OperatingArmCtrl::PickDown() {
    ViewHide();
    DragEnd();
    // Null when nothing was ever picked up, so the result has to be tested.
    return content->ChildCount() > 0 ? content->Child(0) : nullptr;
}

void OperatingArmCtrl::ViewHide() {
    Object()->Get<ViewItemDisplay>()->Hide();
    isActive = false;
    Tween::StopAll(hand);  // A trip to the centre must not end by putting the next part down.
}

void OperatingArmCtrl::DragInit() {
    isDraging = true;
    // A fade still running would bring the controls back after they are hidden here. Unlike
    // `DragStart`, this hides them without a fade.
    tweener1.Stop();
    tweener2.Stop();
    MyUGUI::FadeImmediate(scaleSlider->Object(), 0);
    MyUGUI::FadeImmediate(rotateBtn->Object(), 0);
    rotateBtn->ResetPos();
}

void OperatingArmCtrl::SetDragging(bool dragging) {
    isDraging = dragging;
    tweener1.Stop();
    tweener2.Stop();
    // The negated flag serves as the target alpha: 0 while dragging, 1 otherwise.
    tweener1 = MyUGUI::Fade(scaleSlider->Object(), !dragging, kControlsFade);
    tweener2 = MyUGUI::Fade(rotateBtn->Object(), !dragging, kControlsFade);
}

void OperatingArmCtrl::ClickHand() {
    if (isDraging) return;
    DragStart();
    lastMousePos = PointerInWorld();
}

void OperatingArmCtrl::ClickBG() {
    PuzzleCtrl::Instance()->OperateEnd();
}

void OperatingArmCtrl::ScaleValueChange(float value) {
    if (dragItem) dragItem->ScaleChange(value);
}

void OperatingArmCtrl::ScaleValueAdd() {
    StepScale(scaleAddBtn, kScaleStep);
}

void OperatingArmCtrl::ScaleValueReduce() {
    StepScale(scaleReduceBtn, -kScaleStep);
}

void OperatingArmCtrl::StepScale(Ref<Button> button, float step) {
    // Steps through the slider, whose listener does the scaling, so handle and part agree: 0.5
    // becomes 0.6. The button still answers when no part is held.
    if (dragItem) scaleSlider->SetValue(dragItem->scaleValue + step);
    AnswerTap(button);
}

void OperatingArmCtrl::RotateRight() {
    StepAngle(rotateRightBtn, -kTurnStep);
}

void OperatingArmCtrl::RotateLeft() {
    StepAngle(rotateLeftBtn, kTurnStep);
}

void OperatingArmCtrl::StepAngle(Ref<Button> button, float degrees) {
    // Adds to the current angle, whereas the wheel sets it outright: after two left steps from 0
    // the content is at 60, and a wheel angle of 10 makes it 10.
    content->SetLocalAngles(content->LocalAngles() + Vec3{0, 0, degrees});
    AnswerTap(button);
}

void OperatingArmCtrl::MoveToCenter() {
    const auto arrive = [this] {
        PuzzleCtrl::Instance()->OperateEnd();
        lastMousePos = centerPos->Position();
        isActive = false;
        isDraging = false;
    };
    // Ends an earlier trip, so that `arrive` does not run twice. `ViewHide` cancels a trip in the
    // same way.
    Tween::StopAll(hand);
    Tweens::Move(hand, centerPos->Position(), kCarryTime).OnComplete({this, arrive});
}

}  // namespace shop
