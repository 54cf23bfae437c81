/*
 * Assembles pop-ups and modal cards from a framed panel, a shade that takes touches, and a display
 * component that shows and hides them. In a modal the display sits on the root, so the shade and
 * the card come and go together.
 */
#include "content/kit/panels.h"

#include "content/kit/buttons.h"
#include "ui/animation/looping_anims.h"
#include "ui/panels/card_shade.h"
#include "ui/panels/wait_view.h"

namespace shop::content {
namespace {

constexpr Color kDimming = Color::Hex(0x45307a, 0.5f);

Node AddFrame(Node parent, std::string name, Vec2 size) {
    return parent.Panel(std::move(name), "ui/panel", size).Touchable();
}

}  // namespace

Ref<ViewItemDisplay> MakePopUp(Node node, DisplayAnimType preset) {
    const Ref<ViewItemDisplay> display = node.Add<ViewItemDisplay>();
    display->displayAnimType = preset;
    return display;
}

Node AddPopUp(Node parent, std::string name, Vec2 size, DisplayAnimType preset) {
    const Node panel = AddFrame(parent, std::move(name), size);
    MakePopUp(panel, preset);
    return panel;
}

Node AddShade(Node card, Color tint) {
    const Node shade = card.Layer("Dimming").Tinted(tint).Touchable();
    shade.Add<CardShade>();
    return shade;
}

Modal AddModal(Node canvas, std::string name, Vec2 cardSize) {
    const Node root = canvas.Layer(std::move(name)).Sorted(order::kModal);
    AddShade(root, kDimming);
    // Added after the shade, so that the card lies in front of it and gets its touches first.
    const Node card = AddFrame(root, "Card", cardSize);
    return {root, card, MakePopUp(root, DisplayAnimType::Fade)};
}

Node AddCloseButton(const Modal& modal) {
    const Node button = AddRoundButton(modal.card, "CloseBtn", "close", ButtonColor::Tomato);
    // The tap handler outlives this call, so it captures its own copy of the display and not the
    // `modal` reference.
    const Ref<ViewItemDisplay> display = modal.display;
    return OnTap(button.Pinned(edge::kTopRight, -16, -16), {display, [display] { display->Hide(true); }});
}

Node AddWaitOverlay(Node canvas) {
    const Modal overlay = AddModal(canvas, "WaitView", {280, 280});
    overlay.display->SoundDelayTime = -1;
    overlay.card.Art("Icon", "icons/video").At(0, 3).Scaled(1.2f);
    overlay.card.Art("Spinner", "ui/spinner").At(0, 3).Add<UIRotate>();
    // Sorting again reuses the root's canvas and raises it from 120 to 130, above other modals.
    overlay.root.Sorted(order::kWait).Add<WaitView>();
    return overlay.root;
}

}  // namespace shop::content
