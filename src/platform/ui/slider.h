#pragma once

#include "platform/core/event.h"
#include "platform/input/pointer.h"
#include "platform/scene/component.h"

namespace shop {

enum class Axis { Horizontal, Vertical };

/// A value that grows to the right or upwards. It sets the anchors of `fill` and `handle` in their parents.
class Slider : public Extends<Slider>, public PressHandler, public DragHandler {
public:
    Ref<SceneObject> fill;
    Ref<SceneObject> handle;
    Axis axis = Axis::Horizontal;
    float minValue = 0;
    float maxValue = 1;
    bool interactable = true;
    Event<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);

    void OnPress(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    /// The share of the track that the handle's anchors span.
    virtual float HandleSpan() const { return 0; }

    bool wasSet_ = false;

private:
    void OnLateFrame() override { PlaceParts(); }
    void PlaceParts();
    float Share() const;
    float ShareAt(Vec2 pixel) const;

    float value_ = 0;
    float grabOffset_ = 0;  ///< Keeps a handle that is taken off-centre from jumping.
};

/// A slider from 0 to 1 whose handle is as long as the share of a list that is in view.
class ScrollBar : public Extends<ScrollBar, Slider> {
public:
    float handleShare = 0.2f;

private:
    friend class ScrollView;

    float HandleSpan() const override { return handleShare; }
};

}  // namespace shop
