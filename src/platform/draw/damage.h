#pragma once

#include <span>
#include <vector>

#include "platform/draw/draw_list.h"

namespace shop {

/// Where each batch of the list can draw: the whole pixels round its triangles, within its clip and the
/// screen. Empty for one that draws nothing.
std::vector<Rect> BatchBounds(const DrawList& list);

/// How one frame's list differs from the last.
struct Changes {
    /// The few areas, in whole pixels from the top left and apart from each other, outside which the two look
    /// the same: none when they look the same, the whole screen when their sizes differ. They hold every
    /// triangle that is in one list and not in the other, in the same order among the rest.
    std::vector<Rect> areas;
    /// Pixels: how far the corner that moved most has moved. A triangle that came or went is no motion.
    float farthestMove = 0;
    /// Each of `areas` again, but apart, with the place in the new list of the batch that changed there (or
    /// of the first after it, for one that went).
    struct Part {
        std::size_t batch;
        Rect area;
    };
    std::vector<Part> parts;
};

Changes Compare(const DrawList& before, const DrawList& after);

/// The list's first so many batches.
DrawList Front(const DrawList& list, std::size_t batches);

/// Where the list is best cut into backdrops, each kept as a picture of its own: for each, from the back, how
/// many of the list's first batches it shows. Each is drawn again from the one below it, and the screen from
/// the last, where they change, with only what lies in front. It weighs the pixels that `changes` would cost
/// to draw with each cut, and leaves each where it was `kept` unless another saves much.
std::vector<std::size_t> ChooseBackdrops(const DrawList& list, const Changes& changes,
                                         std::span<const std::size_t> kept);

}  // namespace shop
