#pragma once

#include <string>

#include "platform/platform.h"

namespace shop {

/// Lets its object be dragged about, setting off the areas that it passes over or is dropped on.
class UIDragFSM : public Extends<UIDragFSM>, public DragHandler {
public:
    bool isDraging = false;
    bool isTriggerWithDraging = false;  ///< Probes whenever it moves,
    bool isTriggerWithDragEnd = false;  ///< where it is dropped,
    bool isTriggerWithHover = false;    ///< and in every frame of a drag.
    Ref<SceneObject> Point;             ///< Where it probes; by default its own object.
    Ref<SceneObject> mainGO;            ///< What the areas are told has hit them; likewise.
    bool TopLayerWhenDrag = false;
    Ref<SceneObject> parentTran;
    Ref<Canvas> parentCanvas;
    bool ResetPosWhenDragEnd = false;
    bool UseStartPos = false;  ///< Takes `defaultPos` from where it starts.
    Vec2 defaultPos{0};
    bool followMouse = false;
    LayerMask castLayerMask = 0;  ///< 0 is all layers.

    CALLABLE_BY_NAME(FollowMouseStart, FollowMouseEnd)

    void TriggerCheck() { TriggerCheck((Point ? Point : Object())->Position()); }
    void TriggerCheck(Vec3 position);
    /// Follows a finger that is down already, until it lifts.
    void FollowMouseStart() { followMouse = true; }
    void FollowMouseEnd() { followMouse = false; }
    void SendEvent(const std::string& /*eventName*/) {}

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { isDraging = false; }
};

/// Follows the finger from the moment it is pressed, and stays where it is let go.
class UIDragAbility : public Extends<UIDragAbility> {
public:
    bool m_isDraging = false;
    Ref<Canvas> canvas;
    bool isEnable = true;

    bool isDraging() const { return m_isDraging; }

    void Touch();
    void DragStart();
    void DragEnd();
    void SetEnable(bool value);

private:
    void OnStart() override;
    void OnFrame() override;

    void LetGo();
};

/// The settings of a drag onto an area, with no behaviour of its own.
class DragToTrigger : public Extends<DragToTrigger> {
public:
    Ref<SceneObject> Point;
    bool isDraging = false;
    LayerMask castLayerMask = 0;
};

}  // namespace shop
