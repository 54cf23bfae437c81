/*
 * Lays out what the handiwork scenes share: the room with its table, props, and the slides and
 * tool paths of the games. All helpers but `AddWorktop` return what they made, so that callers can
 * place it further or bind its events.
 */
#include "content/scenes/handiwork/worktop.h"

#include <algorithm>
#include <cmath>

#include "content/kit/arrow_slide.h"
#include "content/kit/customer_figure.h"
#include "content/kit/hands.h"

namespace shop::content {
namespace {

constexpr float kTableEdge = 135;

}  // namespace

void AddWorktop(Node canvas, WorktopPlan plan) {
    // These two fields overrule the caller's values; the plan is a copy, so the caller's own stays
    // as it was.
    plan.room.floorLine = kTableEdge;
    plan.room.wainscotHeight = 0;
    const Node room = AddRoom(canvas, plan.room);

    const Node onlooker =
        AddAnimal(room, std::string(plan.onlooker), "empty").At(390, kTableEdge + 88).Scaled(0.82f);
    // Takes the floor's place in the order, just behind it, so that the table hides the animal's
    // lower part.
    onlooker->SetSiblingIndex(room->Find("Floor")->SiblingIndex());

    room.Art("Window", "props/window").At(-340, 256).Scaled(0.82f);
    AddWallShelf(room, plan.onShelf).At(30, 215);
    room.Art("Clock", "props/wall_clock").At(570, 280).Scaled(0.75f);
    for (const float x : {-745.0f, 745.0f}) AddStanding(room, "props/potted_plant", {x, 0});
}

Node AddWallShelf(Node parent, const std::vector<std::string_view>& goods) {
    const Node shelf = parent.Art("Shelf", "handiwork/wall_shelf");
    // Centres the row: four goods stand at -138, -46, 46 and 138.
    float x = -46 * static_cast<float>(goods.size() - 1);
    for (const std::string_view name : goods) {
        shelf.Art("Goods", Format("goods/{}", name)).At(x, 66).Scaled(0.85f);
        x += 92;
    }
    return shelf;
}

Node AddStanding(Node parent, std::string_view picture, Vec2 foot, float scale) {
    const Node root = parent.Child("Prop").At(foot).Scaled(scale);
    const Node shadow = root.Art("Shadow", "ui/shadow").At(0, 8);
    // The shadow is added first to lie underneath, but its size has to wait for the picture's
    // width.
    const float width = root.Art("Picture", picture).Pivot(0.5f, 0)->Size().x;
    shadow.Sized(width, width / 5);
    return root;
}

Ref<ArrowOrbitBtn> GuidedSlide(Node parent, const std::vector<Vec2>& points) {
    const Ref<ArrowOrbitBtn> control = ArrowSlide(parent, "Slide", points);
    AddSlidingHand(Node(control->Object()).Faded(0), points);
    return control;
}

Ref<UIMovePath> ToolPath(Node parent, const std::vector<Vec2>& points, float seconds) {
    const Node root = parent.Child("Path");
    const Ref<UIMovePath> path = root.Add<UIMovePath>();
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The last point has no way onward and keeps the direction of the stretch before it. At
        // least two points are needed, or `size() - 2` wraps round.
        const std::size_t from = std::min(i, points.size() - 2);
        const Vec2 way = points[from + 1] - points[from];
        path->posArray.push_back(
            root.Child("Waypoint").At(points[i]).Turned(glm::degrees(std::atan2(way.y, way.x))));
    }
    path->timeArray = {seconds};
    return path;
}

}  // namespace shop::content
