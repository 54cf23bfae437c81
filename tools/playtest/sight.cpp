/*
 * Answers what a player could see or touch, by reading the live scene afresh on each call and
 * keeping no state. Searches walk the active objects from the roots down and filter them by path.
 * Touching builds on Reach, which tries points on an object until a press there would arrive,
 * while Sees goes through the list of graphics to be drawn.
 */
#include "playtest/sight.h"

#include <algorithm>

#include "platform/draw/graphic.h"
#include "platform/input/pointer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw_order.h"

namespace shop::playtest {
namespace {

constexpr float kClearlyVisible = 0.5f;

void CollectActive(const std::vector<std::unique_ptr<SceneObject>>& objects, Refs<SceneObject>& found) {
    for (const auto& object : objects) {
        // An inactive object hides everything below it, so its children are not visited. Parents
        // come before their children, which gives the order that Find relies on.
        if (!object->IsActive()) continue;
        found.push_back(object.get());
        CollectActive(object->ChildList(), found);
    }
}

// Matches from the end upwards. For "Panel/Close", an object named Close leaves "Panel/", and its
// parent must then match "Panel". One named "lose" leaves "Panel/C", which has no slash at its
// end, and fails.
bool PathEndsWith(Ref<SceneObject> object, std::string_view path) {
    if (!object || !path.ends_with(object->name)) return false;
    path.remove_suffix(object->name.size());
    return path.empty() ||
           (path.ends_with('/') && PathEndsWith(object->Parent(), path.substr(0, path.size() - 1)));
}

bool Overlap(const Rect& a, const Rect& b) {
    // Strictly less, so rectangles that merely share an edge do not overlap: 0 to 10 and 10 to 20
    // meet at 10 only.
    return glm::all(glm::lessThan(glm::max(a.min, b.min), glm::min(a.max, b.max)));
}

bool PressReaches(Ref<SceneObject> object, Vec2 pixel) {
    if (!Sight::IsOnScreen(pixel)) return false;
    // An object that handles presses must be the target itself; for others it is enough that the
    // topmost object is it or lies below it.
    if (Pointer::HandlesPresses(object)) return Pointer::PressTargetAt(pixel) == object;
    const Ref<SceneObject> topmost = Pointer::TopmostAt(pixel);
    return topmost && topmost->IsWithin(object);
}

bool IsSwitchedOffButton(Ref<SceneObject> object) {
    const Ref<Button> button = object->Get<Button>();
    if (!button) return false;
    // A running group that is not interactable switches off every button below it, whatever the
    // button's own flag says.
    for (; object; object = object->Parent()) {
        const Ref<AlphaGroup> group = object->Get<AlphaGroup>();
        if (group && group->IsRunning() && !group->interactable) return true;
    }
    return !button->interactable;
}

}  // namespace

Ref<SceneObject> Sight::Find(std::string_view path) {
    const Refs<SceneObject> all = FindAll(path);
    return all.empty() ? nullptr : all.front();
}

Refs<SceneObject> Sight::FindAll(std::string_view path) {
    Refs<SceneObject> found = ActiveObjects();
    std::erase_if(found, [&](Ref<SceneObject> object) { return !PathEndsWith(object, path); });
    return found;
}

Refs<SceneObject> Sight::ActiveObjects() {
    Refs<SceneObject> found;
    CollectActive(Scene::Roots(), found);
    return found;
}

bool Sight::Sees(Ref<SceneObject> object) {
    if (!object || !object->IsActive()) return false;
    const Rect screen{Vec2{0}, Screen::Size()};
    std::vector<PlacedGraphic> drawn;
    CollectBackToFront(Purpose::Drawing, drawn);
    return std::ranges::any_of(drawn, [&](const PlacedGraphic& placed) {
        // Both alphas count together: 0.8 times 0.6 is 0.48, just too faint.
        return placed.alpha * placed.graphic->color.a >= kClearlyVisible && placed.object->IsWithin(object) &&
               Overlap(ScreenRect(*placed.object), screen) &&
               (!placed.clip || Overlap(placed.object->WorldRect(), *placed.clip));
    });
}

std::optional<Spot> Sight::Reach(Ref<SceneObject> object) {
    if (!object || !object->IsActive()) return std::nullopt;
    const Vec2 size = ScreenRect(*object).Size() / Screen::PixelsPerCanvasUnit();
    // An object without area may still be reached through its children, so it is given up only
    // when it has none.
    if (size.x <= 0 && size.y <= 0 && object->ChildCount() == 0) return std::nullopt;
    // Shares of the size, measured from the middle. On an object 100 wide the tries are at 0, -20,
    // 20, -40 and 40, and the whole middle row comes before the others.
    static constexpr float kShares[] = {0, -0.2f, 0.2f, -0.4f, 0.4f};
    for (const float y : kShares) {
        for (const float x : kShares) {
            const Spot spot(object, size * Vec2{x, y});
            if (PressReaches(object, spot.Pixel())) return spot;
        }
    }
    return std::nullopt;
}

bool Sight::CanTouch(Ref<SceneObject> object) {
    // Reach fails for a null object, which keeps IsSwitchedOffButton from being called with one.
    return Reach(object) && !IsSwitchedOffButton(object);
}

Ref<SceneObject> Sight::Touchable(std::string_view path) {
    const Refs<SceneObject> all = FindAll(path);
    // Skips namesakes that are covered or switched off, where Find would stop at the first.
    const auto found = std::ranges::find_if(all, CanTouch);
    return found == all.end() ? nullptr : *found;
}

float Sight::AlphaOf(Ref<SceneObject> object) {
    const Ref<Graphic> graphic = object->Get<Graphic>();
    float alpha = 1;
    // A picture that is not running counts as fully transparent, and an object without one as
    // opaque. A colour alpha of 0.5 under groups of 0.8 and 1.5 gives 0.4, since the second is
    // clamped to 1.
    if (graphic) alpha = graphic->IsRunning() ? graphic->color.a : 0;
    for (; object; object = object->Parent()) {
        const Ref<AlphaGroup> group = object->Get<AlphaGroup>();
        if (group && group->IsRunning()) alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
    }
    return alpha;
}

Rect Sight::ScreenRect(const SceneObject& object) {
    const Rect world = object.WorldRect();
    return {Screen::FromWorld({world.min, 0}), Screen::FromWorld({world.max, 0})};
}

bool Sight::InSamePlace(const SceneObject& one, const SceneObject& other) {
    constexpr float kSamePlace = 1;
    const Rect a = ScreenRect(one);
    const Rect b = ScreenRect(other);
    return glm::all(glm::lessThan(glm::abs(a.min - b.min), Vec2{kSamePlace})) &&
           glm::all(glm::lessThan(glm::abs(a.max - b.max), Vec2{kSamePlace}));
}

bool Sight::IsOnScreen(Vec2 pixel) {
    return Rect{Vec2{0}, Screen::Size()}.Contains(pixel);
}

}  // namespace shop::playtest
