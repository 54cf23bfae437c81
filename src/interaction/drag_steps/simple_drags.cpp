/*
 * Moves objects with the finger in two ways. `UIDragFSM` is led by drag events, or by `OnFrame`
 * while `followMouse` is set, and passes the places it reaches to `TriggerCheck`, which activates
 * an area there. `UIDragAbility` starts at a press, polls the pointer in each frame, and sorts its
 * canvas separately while it is carried.
 */
#include "interaction/drag_steps/simple_drags.h"

#include "foundation/helpers/coordinate_conversion.h"
#include "interaction/move_to_pointer.h"
#include "interaction/probes/trigger_activation.h"
#include "ui/pointer_relays.h"

namespace shop {
namespace {

constexpr int kCarriedOrder = 2;

}  // namespace

void UIDragFSM::OnStart() {
    if (TopLayerWhenDrag) {
        parentTran = Object()->Parent();
        parentCanvas = parentTran->GetInParents<Canvas>();
    }
    if (!mainGO) mainGO = Object();
    // Without `UseStartPos`, `defaultPos` keeps the value it was given, which is zero unless
    // something sets it.
    if (UseStartPos) defaultPos = Object()->AnchoredPosition();
}

void UIDragFSM::OnBeginDrag(const PointerEvent&) {
    if (TopLayerWhenDrag) Object()->SetParent(parentCanvas->Object());
}

void UIDragFSM::OnDrag(const PointerEvent& event) {
    isDraging = true;
    Object()->SetPosition(CoordinateConversion::Screen2World(event.position));
    if (isTriggerWithDraging) TriggerCheck();
}

void UIDragFSM::OnEndDrag(const PointerEvent&) {
    isDraging = false;
    // The drop point is read before the object goes home, or the check below would probe the home
    // position. The parent comes back before the anchored position, because `defaultPos` was
    // measured under that parent.
    const Vec3 dropPosition = Object()->Position();
    if (TopLayerWhenDrag) Object()->SetParent(parentTran);
    if (ResetPosWhenDragEnd) Object()->SetAnchoredPosition(defaultPos);
    if (isTriggerWithDragEnd) TriggerCheck(dropPosition);
}

void UIDragFSM::OnFrame() {
    if (isTriggerWithHover && isDraging) TriggerCheck();
    // This comes before the move, so a follow begun with no finger down ends without shifting the
    // object.
    if (!Input::PointerHeld()) FollowMouseEnd();
    if (!followMouse) return;
    Object()->SetPosition(CoordinateConversion::Screen2World(Input::PointerPosition()));
    TriggerCheck();
}

void UIDragFSM::TriggerCheck(Vec3 position) {
    const Refs<SceneObject> areas = TriggerAreasAt(position, {}, castLayerMask);
    // When areas overlap, just the first one found is activated. Where there is none, nothing
    // happens.
    if (!areas.empty()) areas.front()->Get<TriggerActivation>()->Activation(position, mainGO);
}

void UIDragAbility::OnStart() {
    Object()->GetOrAdd<PointerDown>()->trigger.Add({this, &UIDragAbility::Touch});
    canvas = Object()->GetOrAdd<Canvas>();
}

void UIDragAbility::OnFrame() {
    if (!Input::PointerHeld()) LetGo();
    if (m_isDraging) MoveToPointer(Object());
}

void UIDragAbility::Touch() {
    if (!isEnable) return;
    m_isDraging = true;
    DragStart();
}

void UIDragAbility::DragStart() {
    canvas->overrideSorting = true;
    canvas->sortingOrder = kCarriedOrder;
}

void UIDragAbility::DragEnd() {
    canvas->overrideSorting = false;
}

void UIDragAbility::SetEnable(bool value) {
    isEnable = value;
    if (!value) LetGo();
}

void UIDragAbility::LetGo() {
    // `OnFrame` calls this in every frame without a touch. Exchanging the flag lets `DragEnd` run
    // once for each carry.
    if (std::exchange(m_isDraging, false)) DragEnd();
}

}  // namespace shop
