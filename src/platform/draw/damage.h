#pragma once

#include <optional>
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
    /// Where each batch changed, before those places are merged into `areas`, with the place in the new list
    /// of the batch that changed there (or of the first after it, for one that went).
    struct Part {
        std::size_t batch;
        Rect area;
    };
    std::vector<Part> parts;
    /// For each batch of the new list, its place in the old one, if it is one that the old list had, though
    /// perhaps changed.
    std::vector<std::optional<std::size_t>> was;
};

Changes Compare(const DrawList& before, const DrawList& after);

/// How many frames a batch keeps still before it is kept in the backdrop.
constexpr int kFramesStillForBackdrop = 30;

/// The batches of the list that are chosen.
DrawList Select(const DrawList& list, const std::vector<bool>& chosen);

/// Which batches of the list are best held in a backdrop, a picture of its own under the rest, so that what
/// moves is drawn again over it without what lies still beneath: each that has kept still for so many frames,
/// but for one that lies over one that is not held. Drawn in their order over the backdrop, the rest then
/// show what the whole list does. `stillFrames` holds how long each batch has kept still.
std::vector<bool> ChooseBackdrop(const DrawList& list, std::span<const int> stillFrames);

}  // namespace shop
