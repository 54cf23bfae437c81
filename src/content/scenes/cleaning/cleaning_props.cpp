/*
 * Builds the props that the cleaning of several shelves can share: the goods swap, arrow slides
 * with a guiding hand, and a loose plug on a cable. Callers get back what they have to wire into
 * their own game, while a layer from AddCleaningLayer is also entered in the shelf's cleaningLook.
 * The plug ties several of these together: its drop into the socket raises an event, and that
 * event fades out the cable.
 */
#include "content/scenes/cleaning/cleaning_props.h"

#include "content/kit/arrow_slide.h"
#include "content/kit/controls.h"
#include "content/kit/draggable.h"
#include "content/kit/goods_swap.h"
#include "content/kit/hands.h"
#include "interaction/drag/drag_guides.h"
#include "interaction/gestures/draw_line_manager.h"
#include "ui/my_ugui.h"

namespace shop::content {
namespace {

constexpr Vec2 kCableStart{304, -216};
constexpr Vec2 kPlugHome{540, -170};
/// Makes the cable's picture as long as the gap.
constexpr float kCableScale = DrawLineManager::kWorldPerHeightUnit * 100;

// The end marker is a child of the plug, so it goes wherever the plug is dragged, while the start
// marker stays on the layer.
Node AddCable(Node parent, Node plug) {
    const Node root = parent.Child("Cable").Scaled(kCableScale);
    const Node cord = root.Child("Cord").Sized(9, 0).Tinted(palette::kOutline);
    cord.Child("Core").Stretched({2.4f, 0}).Tinted(Color::Hex(0x7d8aa3));
    const Ref<DrawLineManager> cable = root.Add<DrawLineManager>();
    cable->image = cord;
    cable->startPos = parent.Child("CableStart").At(kCableStart);
    cable->endPos = plug.Child("CableEnd").At(0, -52);
    cable->isShowing = true;
    return root;
}

}  // namespace

Ref<ReplenishmentGame2> AddShelfSwap(const Shelf& shelf) {
    AddProgressBar(shelf.cleaning);
    return AddGoodsSwap(shelf.cleaning, shelf.furniture, shelf.pieceSize);
}

Node AddCleaningLayer(const Shelf& shelf, Node parent, std::string name) {
    const Node layer = parent.Layer(std::move(name)).Inactive();
    shelf.cleaningLook->shown.push_back(layer);
    return layer;
}

Ref<ArrowOrbitBtn> AddShownSlide(Node parent, std::string name, Vec2 from, Vec2 to) {
    const Ref<ArrowOrbitBtn> slide = ArrowSlide(parent, std::move(name), {from, to});
    // The kit's pale track would be lost on pale shelves.
    const Node bed = slide->Object()->Find("Track");
    bed.Panel("Colour", "ui/button_wide_grape", bed->Size());
    AddSlidingHand(slide->Object(), {from, to});
    return slide;
}

LoosePlug AddLoosePlug(const Shelf& shelf) {
    // This layer also holds the plugged-in picture, placed by the socket's own anchored position.
    // The two line up only if the layer and the socket's parent share an origin.
    const Node wall = AddCleaningLayer(shelf, shelf.floor, "Power");
    const Ref<DragItem> item = Draggable(shelf.cleaning, "Plug", "cleaning/plug", kPlugHome);
    item->Object()->Add<DragItemLineGuide>();
    LoosePlug plug{
        .drop = DropOnceInto(item, shelf.socket),
        .pluggedIn =
            wall.Art("PluggedIn", "shelves/plugged_in").At(shelf.socket->AnchoredPosition()).Faded(0)};
    plug.drop->triggerEvent.Bind(Vanishing(AddCable(wall, item->Object())));
    return plug;
}

Callback Vanishing(Node mess) {
    return {mess, [mess] { MyUGUI::Fade(mess, 0, 0.6f); }};
}

}  // namespace shop::content
