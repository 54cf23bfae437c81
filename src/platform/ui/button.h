#pragma once

#include <optional>

#include "platform/core/event.h"
#include "platform/input/pointer.h"
#include "platform/scene/component.h"

namespace shop {

/// Raises `onClick` when tapped.
class Button : public Extends<Button>, public PressHandler, public ClickHandler {
public:
    Event<> onClick;
    bool interactable = true;
    /// Optional. It shrinks a little while pressed; being a child, it leaves the button's own scale free.
    Ref<SceneObject> face;

    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;

private:
    void OnDisable() override;
    bool Responds() const;

    std::optional<Vec3> restScale_;  ///< Of the face, while it is pressed.
};

}  // namespace shop
