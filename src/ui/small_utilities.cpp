/*
 * Gathers three independent helpers: one rewrites a tree's scales as sizes, one switches a
 * slider's fill on and off, and one fades sprites.
 */
#include "ui/small_utilities.h"

#include "platform/draw/renderers.h"

namespace shop {

void ChangeScaleScript::ChangeScale() {
    if (!rootTran) rootTran = Object();
    tempTran = SceneObject::Create("tempGO", rootTran->Parent());
    ChangeScale(rootTran);
    tempTran->DestroyNow();
}

void ChangeScaleScript::ChangeScale(Ref<SceneObject> object) {
    // Stepping out and back in hands the object's scale down to its children.
    const Refs<SceneObject> children = object->Children();
    for (const auto& child : children) child->SetParent(tempTran);
    // An object anchored to its parent's corners keeps its sizeOffset. For others the scale moves
    // into it: 200 at a scale of 0.5 becomes 100.
    const bool fillsParent = object->rect.anchorMin == Vec2{0} && object->rect.anchorMax == Vec2{1};
    if (!fillsParent) object->rect.sizeOffset *= Vec2{object->LocalScale()};
    object->SetLocalScale(1);
    for (const auto& child : children) child->SetParent(object);
    // Goes down only once the children are back, since each level needs tempTran empty for its own
    // children.
    for (const auto& child : children) ChangeScale(child);
}

// Carries the product of the scales down instead of moving children out: under a parent of 2, a
// child of 0.5 has its sizeOffset multiplied by 1.
void ChangeScaleScript::ChangeScale2(Ref<SceneObject> object, Vec3 parentScale) {
    const Vec3 scale = parentScale * object->LocalScale();
    object->SetLocalScale(1);
    object->rect.sizeOffset *= Vec2{scale};
    for (const auto& child : object->Children()) ChangeScale2(child, scale);
}

void SliderFiller::OnStart() {
    slider = Object()->Get<Slider>();
    Refresh();
}

void SliderFiller::OnFrame() {
    if (!slider) slider = Object()->Get<Slider>();
    if (slider->Value() != sliderValue) {
        sliderValue = slider->Value();
        // The flag is a public field, so code that sets it also gets a refresh in the next frame.
        changed = true;
    }
    if (std::exchange(changed, false)) Refresh();
}

void SliderFiller::Refresh() {
    filler = slider->fill;
    filler->SetActive(sliderValue > threshold);
}

void SpriteRendererShowHide::FadeTo(float alpha) {
    for (const auto& sprite : Object()->GetAllInChildren<Sprite>()) Tweens::FadeColor(sprite, alpha, time);
}

void SpriteRendererShowHide::SetAlpha(float alpha) {
    for (const auto& sprite : Object()->GetAllInChildren<Sprite>()) sprite->color.a = alpha;
}

}  // namespace shop
