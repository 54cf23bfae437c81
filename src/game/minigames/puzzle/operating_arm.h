#pragma once

#include "game/minigames/puzzle/puzzle_item.h"
#include "interaction/turning/rotate_btn.h"
#include "platform/ui/slider.h"

namespace shop {

/// The robot arm that holds a copy of a part while the child moves, sizes and turns it.
class OperatingArmCtrl : public Extends<OperatingArmCtrl> {
public:
    Ref<SceneObject> hand;
    Ref<SceneObject> bg;       ///< A press on it puts the part down.
    Ref<SceneObject> content;  ///< Below the hand; it holds the copy, and is what turns.
    Ref<Slider> scaleSlider;
    Ref<Button> scaleAddBtn;
    Ref<Button> scaleReduceBtn;
    Ref<RotateBtn> rotateBtn;
    Ref<Button> rotateRightBtn;
    Ref<Button> rotateLeftBtn;
    Ref<SceneObject> centerPos;
    Vec3 lastMousePos{0};   ///< In the world.
    Tween tweener1;         ///< The slider's fade.
    Tween tweener2;         ///< The wheel's fade.
    bool isActive = false;  ///< A part is held.
    bool isDraging = false;
    Ref<PuzzleItem> dragItem;  ///< The copy.

    void PickUp(Ref<PuzzleItem> item);
    /// Gives the copy, which stays on the hidden arm until the next part is taken.
    Ref<SceneObject> PickDown();
    /// A hidden arm holds nothing.
    void ViewHide();

    void DragInit();
    void DragStart() { SetDragging(true); }
    void DragEnd() { SetDragging(false); }
    void ClickHand();
    void ClickBG();

    void ScaleValueChange(float value);
    void ScaleValueAdd();
    void ScaleValueReduce();
    void RotateRight();
    void RotateLeft();
    void RotateChange(float angle) { content->SetLocalAngles({0, 0, angle}); }
    /// Carries the part to `centerPos` and puts it down.
    void MoveToCenter();

    CALLABLE_BY_NAME(MoveToCenter)

private:
    void OnStart() override;
    void OnFrame() override;

    void SetDragging(bool dragging);
    void StepScale(Ref<Button> button, float step);
    void StepAngle(Ref<Button> button, float degrees);
};

}  // namespace shop
