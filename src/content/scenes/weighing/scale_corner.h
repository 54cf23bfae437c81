#pragma once

#include "content/kit/node.h"
#include "game/minigames/weighing/weighing_station.h"

// The parts of the weighing scene.

namespace shop::content {

struct Scale {
    Node body;
    Node pan;
    Node head;  ///< The casing of the display, on its pole.
    Ref<Text> total;
};

/// A wall with its decorations, and a counter whose back edge is at `counterY`.
void AddCounterRoom(Node parent, float counterY);
Scale AddScale(Node parent);

/// The customer, the goods in their crates, the scale's keys and printer, and the bag.
void AddWeighing(Node canvas, const Scale& scale, ChengZhongTotalManager& station);
/// The dirt, the cloth, the broken look, and the close-up in which the display is replaced.
void AddMending(Node canvas, const Scale& scale, ChengZhongTotalManager& station);

/// The display's pictures are drawn for the close-up; on the scale they are this much smaller.
inline constexpr float kDisplayScale = 0.56f;

}  // namespace shop::content
