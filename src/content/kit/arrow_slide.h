#pragma once

#include <vector>

#include "content/kit/node.h"
#include "interaction/gestures/arrow_orbit_btn.h"
#include "platform/scene/catalog.h"

namespace shop::content {

/// Arrows from the first of `points` through the others, in the parent's units; hidden until played. Make the
/// path at least 150 long, for three arrows.
///
///     game->arrowOrbitBtn1 = ArrowSlide(door, "Open", {{120, 0}, {-120, 0}});
Ref<ArrowOrbitBtn> ArrowSlide(Node parent, std::string name, const std::vector<Vec2>& points);

/// The resources "ArrowOrbitBtn" and "ArrowOrbitRoundBtn": a short slide, and a clockwise ring 300 across.
void AddArrowSlides(Catalog& catalog);

}  // namespace shop::content
