#include "content/scenes/cleaning/cleaning_props.h"

#include "content/kit/arrow_slide.h"
#include "content/kit/controls.h"
#include "content/kit/draggable.h"
#include "content/kit/goods_swap.h"
#include "interaction/drag/drag_guides.h"
#include "interaction/gestures/draw_line_manager.h"
#include "interaction/probes/touch_reporters.h"
#include "ui/animation/move_path.h"
#include "ui/my_ugui.h"

namespace shop::content {
namespace {

constexpr Vec2 kCableStart{304, -216};
constexpr Vec2 kPlugHome{540, -170};
/// Makes the cable's picture as long as the gap.
constexpr float kCableScale = DrawLineManager::kWorldPerHeightUnit * 100;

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
    const Node hint = Node(slide->Object()).Child("Hint");
    const Node hand = hint.Art("Hand", "ui/hand_press").Pivot(0.35f, 0.95f).Scaled(0.8f).At(from);
    const Node start = hint.Child("From").At(from);
    const Node end = hint.Child("To").At(to);
    const Ref<UIMovePath> path = hand.Add<UIMovePath>();
    path->posArray = {start, start, end, end};
    path->timeArray = {0, 0.4f, 0.9f, 0.4f};
    path->UniformSpeed = false;
    path->loopRound = -1;
    path->autoStart = true;

    const Ref<ShowWhenUnTouch> shy = hint.Add<ShowWhenUnTouch>();
    shy->targetGO = hand;
    shy->isActive = true;
    return slide;
}

LoosePlug AddLoosePlug(const Shelf& shelf) {
    const Node wall = AddCleaningLayer(shelf, shelf.floor, "Power");
    const Ref<DragItem> item = Draggable(shelf.cleaning, "Plug", "cleaning/plug", kPlugHome);
    item->Object()->Add<DragItemGuide2>();
    const LoosePlug plug{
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
