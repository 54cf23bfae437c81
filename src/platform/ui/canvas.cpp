/*
 * Converts between pixels, canvas units and world units, and keeps root canvases as large as the
 * screen. The stored pixel size is what each conversion starts from, and `Resize` refits the roots
 * after storing a new one. A canvas further down keeps its own size and looks upwards for its
 * order and its root.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/scene/scene.h"

namespace shop {
namespace Screen {
namespace {

struct Pixels {
    glm::ivec2 size = kReferenceSize;
};

}  // namespace

glm::ivec2 Size() {
    return RunState<Pixels>().size;
}

Vec2 CanvasSize() {
    return Vec2{Size()} / PixelsPerCanvasUnit();
}

float PixelsPerCanvasUnit() {
    // The smaller ratio wins, so the whole reference area fits: at 1920 x 1440 the ratios are 1.5
    // and 2, and the canvas becomes 1280 x 960.
    const Vec2 ratio = Vec2{Size()} / kReferenceSize;
    return std::min(ratio.x, ratio.y);
}

Vec3 ToWorld(Vec2 pixel) {
    return {(pixel - Vec2{Size()} * 0.5f) / PixelsPerCanvasUnit() * kWorldPerCanvasUnit, 0};
}

Vec2 FromWorld(Vec3 point) {
    return Vec2{point} / kWorldPerCanvasUnit * PixelsPerCanvasUnit() + Vec2{Size()} * 0.5f;
}

void Resize(glm::ivec2 pixels) {
    // At least 1 x 1, so that the scale stays above 0 and can be divided by.
    RunState<Pixels>().size = glm::max(pixels, 1);
    for (const auto& root : Scene::Roots()) {
        if (const Ref<Canvas> canvas = root->Get<Canvas>()) canvas->Fit();
    }
}

}  // namespace Screen

int Canvas::EffectiveOrder() const {
    const Ref<SceneObject> parent = Object()->Parent();
    const Ref<Canvas> above = parent ? parent->GetInParents<Canvas>() : nullptr;
    return above && !overrideSorting ? above->EffectiveOrder() : sortingOrder;
}

Ref<Canvas> Canvas::RootCanvas() {
    const Ref<SceneObject> parent = Object()->Parent();
    const Ref<Canvas> above = parent ? parent->GetInParents<Canvas>() : nullptr;
    return above ? above->RootCanvas() : this;
}

void Canvas::Fit() {
    const Ref<SceneObject> object = Object();
    if (object->Parent()) return;
    object->SetSize(Screen::CanvasSize());
    object->SetLocalScale(Screen::kWorldPerCanvasUnit);
}

}  // namespace shop
