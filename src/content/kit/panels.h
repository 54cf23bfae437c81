#pragma once

#include "content/kit/node.h"
#include "ui/panels/view_item_display.h"

namespace shop::content {

/// Sorting orders of what lies over a scene. The menu is above a dragged item and below the hints.
namespace order {
inline constexpr int kControls = 95;
inline constexpr int kModal = 120;
inline constexpr int kWait = 130;
}  // namespace order

/// Makes any object one that stays hidden until it is shown, and then arrives in the given way.
Ref<ViewItemDisplay> MakePopUp(Node node, DisplayAnimType preset = DisplayAnimType::Scale);

/// A framed cream panel that is such a pop-up. Its frame takes 22 units on each side.
Node AddPopUp(Node parent, std::string name, Vec2 size, DisplayAnimType preset = DisplayAnimType::Scale);

/// Dims all that lies behind `card` and keeps touches from it, and tells the back key that a card is open.
Node AddShade(Node card, Color tint);

struct Modal {
    Node root;  ///< Fills the screen, and has the `display`.
    Node card;  ///< The parent for what it says and asks.
    Ref<ViewItemDisplay> display;
};

/// A framed card that fades in over the dimmed scene, which cannot be touched meanwhile.
Modal AddModal(Node canvas, std::string name, Vec2 cardSize);
/// Puts a button on the card's corner that hides the modal, and returns it.
Node AddCloseButton(const Modal& modal);

/// The scene's `WaitView`.
Node AddWaitOverlay(Node canvas);

}  // namespace shop::content
