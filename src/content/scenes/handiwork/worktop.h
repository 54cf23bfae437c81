#pragma once

#include <vector>

#include "content/kit/node.h"
#include "content/kit/room.h"
#include "interaction/gestures/arrow_orbit_btn.h"
#include "ui/animation/move_path.h"

// What the handiwork scenes share.

namespace shop::content {

/// The middle of the work, between the wall and the banner.
inline constexpr Vec2 kWorkCentre{0, -85};

struct WorktopPlan {
    RoomStyle room;             ///< Its floor is the table's top.
    std::string_view onlooker;  ///< The animal behind the table.
    std::vector<std::string_view> onShelf;
};

/// A table that fills the lower two thirds of the screen, before a wall with a window and a shelf.
void AddWorktop(Node canvas, WorktopPlan plan);
/// A wall shelf with up to four goods on it.
Node AddWallShelf(Node parent, const std::vector<std::string_view>& goods);
/// A picture that stands on its shadow, with its foot at `foot`.
Node AddStanding(Node parent, std::string_view picture, Vec2 foot, float scale = 1);

/// Arrows through `points`, with a hand that keeps showing the way.
Ref<ArrowOrbitBtn> GuidedSlide(Node parent, const std::vector<Vec2>& points);
/// A path for a tool through `points`. Each waypoint is turned the way the path leads on from it.
Ref<UIMovePath> ToolPath(Node parent, const std::vector<Vec2>& points, float seconds);

}  // namespace shop::content
