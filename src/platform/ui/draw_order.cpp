/*
 * Flattens the scene into a list of graphics from back to front, for drawing or for touches.
 * `Walk` goes depth first from each root and hands every child its own copy of the inherited
 * state, so siblings cannot affect one another. An object's graphics are added before its
 * children's, and the stable sort by order keeps that sequence among equals.
 */
#include "platform/ui/draw_order.h"

#include <algorithm>

#include "platform/draw/graphic.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"

namespace shop {
namespace {

/// What an object hands down to its children.
struct Inherited {
    Mat4 world{1};
    float alpha = 1;
    std::optional<Rect> clip;
    int order = 0;
    bool onCanvas = false;
};

template <class T>
const T* RunningAs(const Component& component) {
    return component.IsRunning() && component.Type().Is(T::kType) ? static_cast<const T*>(&component)
                                                                  : nullptr;
}

bool IsEmpty(const Rect& rect) {
    return rect.min.x >= rect.max.x || rect.min.y >= rect.max.y;
}

class Walk {
public:
    Walk(Purpose purpose, std::vector<PlacedGraphic>& found) : purpose_(purpose), found_(found) {}

    void Visit(const SceneObject& object, Inherited state) {
        if (!object.IsActive()) return;
        bool clips = false;
        for (const auto& component : object.ComponentList()) {
            if (const auto* group = RunningAs<AlphaGroup>(*component)) {
                // Returning here drops the whole subtree, not just this object.
                if (purpose_ == Purpose::Drawing ? group->alpha <= 0 : !group->blocksTouches) return;
                // Capped at 1, so a group can dim what it inherits but not brighten it.
                state.alpha *= std::min(group->alpha, 1.0f);
            } else if (const auto* canvas = RunningAs<Canvas>(*component)) {
                // The outermost canvas sets the order even without `overrideSorting`; a nested one
                // without it changes neither order nor clip.
                if (canvas->overrideSorting || !state.onCanvas) {
                    state.order = canvas->sortingOrder;
                    state.clip.reset();
                }
                state.onCanvas = true;
            } else if (RunningAs<Clip>(*component)) {
                clips = true;
            }
        }
        state.world = state.world * object.LocalMatrix();

        // A second pass, so that a group or canvas listed after a graphic on the same object still
        // applies to it.
        for (const auto& component : object.ComponentList()) {
            if (const auto* graphic = RunningAs<Graphic>(*component)) Add(*graphic, object, state);
        }
        // The object's own clip starts with its children: its own graphics were added above with
        // the clip of its ancestors.
        if (clips) {
            const Rect own = object.WorldRect();
            state.clip = own.Overlap(state.clip.value_or(own));
        }
        for (const auto& child : object.ChildList()) Visit(*child, state);
    }

private:
    void Add(const Graphic& graphic, const SceneObject& object, const Inherited& state) {
        const auto* renderer = RunningAs<Renderer>(graphic);
        if (!renderer && !state.onCanvas) return;
        if (purpose_ == Purpose::Touching && (renderer || !graphic.catchesTouches)) return;
        // Only the graphic is skipped. The walk goes on, because a canvas further down may reset
        // the clip.
        if (state.clip && IsEmpty(*state.clip)) return;
        const int order = renderer ? renderer->sortingOrder.value_or(state.order) : state.order;
        found_.push_back({&graphic, &object, state.world, state.alpha, state.clip, order});
    }

    Purpose purpose_;
    std::vector<PlacedGraphic>& found_;
};

}  // namespace

void CollectBackToFront(Purpose purpose, std::vector<PlacedGraphic>& graphics) {
    graphics.clear();
    Walk walk(purpose, graphics);
    for (const auto& root : Scene::Roots()) walk.Visit(*root, {});
    if (!std::ranges::is_sorted(graphics, {}, &PlacedGraphic::order)) {
        std::ranges::stable_sort(graphics, {}, &PlacedGraphic::order);
    }
}

}  // namespace shop
