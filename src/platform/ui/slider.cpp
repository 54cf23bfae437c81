/*
 * Turns presses and drags along a track into a value, and shows the value through the anchors of
 * the fill and the handle. A press settles the grab offset, then drags turn the pixel into a share
 * of the track and pass through `SetValue`, which clamps, places the parts and raises the event.
 * The late frame places the parts again, so changed limits or a changed handle length show as
 * well.
 */
#include "platform/ui/slider.h"

#include <algorithm>

#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"

namespace shop {

void Slider::SetValue(float value) {
    // Marked even if the value stays the same, so that a scroll view still obeys the bar.
    wasSet_ = true;
    value = std::max(minValue, std::min(value, maxValue));
    if (value == value_) return;
    value_ = value;
    PlaceParts();
    onValueChanged.Raise(value);
}

void Slider::OnPress(const PointerEvent& event) {
    const bool onHandle = handle && handle->WorldRect().Contains(Screen::ToWorld(event.position));
    grabOffset_ = onHandle ? Share() - ShareAt(event.position) : 0;
    // A press beside the handle, or without one, takes the value there at once.
    if (!onHandle) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!interactable || !Pointer::IsInteractable(Object())) return;
    SetValue(glm::mix(minValue, maxValue, ShareAt(event.position) + grabOffset_));
}

void Slider::PlaceParts() {
    const auto span = [along = static_cast<int>(axis)](Ref<SceneObject> part, float from, float to) {
        if (!part) return;
        part->rect.anchorMin[along] = from;
        part->rect.anchorMax[along] = to;
    };
    span(fill, 0, Share());
    // The handle travels over what its own length leaves free: a share of 0.5 and a span of 0.2
    // cover 0.4 to 0.6.
    const float start = Share() * (1 - HandleSpan());
    span(handle, start, start + HandleSpan());
}

float Slider::Share() const {
    return maxValue > minValue ? std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f) : 0;
}

float Slider::ShareAt(Vec2 pixel) const {
    const Ref<SceneObject> part = handle ? handle : fill;
    const Ref<SceneObject> track = part && part->Parent() ? part->Parent() : Object();
    const int along = static_cast<int>(axis);
    const Rect rect = track->LocalRect();
    const float length = rect.Size()[along];
    const float travel = length * (1 - HandleSpan());
    // A handle that fills the track cannot travel, so the share stays as it is.
    if (travel <= 0) return Share();
    const float reached = track->WorldToLocal(Screen::ToWorld(pixel))[along] - rect.min[along];
    // Measures to the handle's middle, the reverse of `PlaceParts`: on a track of 200 with a span
    // of 0.2, a point at 100 gives (100 - 20) / 160 = 0.5.
    return (reached - length * HandleSpan() / 2) / travel;
}

}  // namespace shop
