#pragma once

#include <vector>

#include "platform/draw/draw_list.h"

namespace shop {

/// Where each batch of the list can draw: the whole pixels round its triangles, within its clip and the
/// screen. Empty for one that draws nothing.
std::vector<Rect> BatchBounds(const DrawList& list);

/// How one frame's list differs from the last.
struct Changes {
    /// The few areas, in whole pixels from the top left, outside which the two look the same: none when they
    /// look the same, the whole screen when their sizes differ. They hold every triangle that is in one list
    /// and not in the other, in the same order among the rest.
    std::vector<Rect> areas;
    float farthestMove = 0;  ///< Pixels: how far the corner that moved most has moved.
};

Changes Compare(const DrawList& before, const DrawList& after);

}  // namespace shop
