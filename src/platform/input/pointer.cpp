/*
 * Finds what lies under a pixel by testing the collected graphics from front to back, then climbs
 * from that graphic's object to the nearest one that takes a press. Null passes through the climb,
 * so a pixel over nothing has a null press target; `HandlesPresses`, by contrast, needs a real
 * object.
 */
#include "platform/input/pointer.h"

#include <cmath>

#include "platform/draw/graphic.h"
#include "platform/scene/handlers.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw_order.h"

namespace shop::Pointer {
namespace {

bool TakesPress(const SceneObject& object) {
    return HasHandler<PressHandler>(object) || HasHandler<ClickHandler>(object);
}

bool IsUnder(const PlacedGraphic& placed, Vec2 point) {
    if (placed.clip && !placed.clip->Contains(point)) return false;
    // The camera looks straight along z, so only the flat part of the matrix counts, even for a tilted door.
    const glm::mat2 flat{placed.world};
    // A graphic scaled to nothing has determinant 0 and no inverse to bring the point into its own
    // units.
    if (!std::isnormal(glm::determinant(flat))) return false;
    return placed.graphic->IsHit(glm::inverse(flat) * (point - Vec2{placed.world[3]}));
}

}  // namespace

Ref<SceneObject> TopmostAt(Vec2 pixel) {
    std::vector<PlacedGraphic> graphics;
    CollectBackToFront(Purpose::Touching, graphics);
    const Vec2 point = Screen::ToWorld(pixel);
    for (auto placed = graphics.rbegin(); placed != graphics.rend(); ++placed) {
        if (IsUnder(*placed, point)) return placed->graphic->Object();
    }
    return nullptr;
}

Ref<SceneObject> PressTargetAt(Vec2 pixel) {
    return PressTargetFor(TopmostAt(pixel));
}

Ref<SceneObject> PressTargetFor(Ref<SceneObject> touched) {
    while (touched && !TakesPress(*touched)) touched = touched->Parent();
    return touched;
}

bool HandlesPresses(Ref<SceneObject> object) {
    return TakesPress(*object) || HasHandler<DragHandler>(*object);
}

// One interactable group does not end the climb, since a group further up can still refuse. A
// disabled group has no say.
bool IsInteractable(Ref<SceneObject> object) {
    for (; object; object = object->Parent()) {
        const Ref<AlphaGroup> group = object->Get<AlphaGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

}  // namespace shop::Pointer
