#include "content/kit/counter_goods.h"
#include "content/kit/customer_figure.h"
#include "content/kit/draggable.h"
#include "content/kit/hands.h"
#include "content/scenes/weighing/scale_corner.h"
#include "foundation/sound/sound_controls.h"
#include "interaction/drag/drag_guides.h"
#include "ui/animation/looping_anims.h"
#include "ui/my_ugui.h"

namespace shop::content {
namespace {

constexpr Vec2 kBagAt{478, -78};
constexpr Vec2 kCratesAt{-398, -148};

/// An empty child of `layer` that lies where `part` of the scale does.
Node Over(Node layer, std::string name, Node part) {
    const Node node = layer.Child(std::move(name));
    node->SetPosition(part->Position());
    return node;
}

/// The customer stands behind the counter, and so is cut off at its back edge.
void AddCustomer(Node layer) {
    const Node behindCounter = layer.Child("Customer").Sized(400, 400).At(-385, 160);
    behindCounter.Add<Clip>();
    const CustomerFigure figure = AddCustomerFigure(behindCounter);
    figure.looks.At(0, -68).Scaled(1.15f);
    for (const auto& arms : figure.withBasket) arms->SetActive(false);
    for (const auto& arms : figure.waving) arms->SetActive(true);
}

/// Room for four kinds of fruit and four of vegetables. The first to be weighed lies nearest to the child.
void AddCrates(Node layer, ChengZhongGameManager& game) {
    const Node crates = layer.Art("Crates", "weighing/crates").At(kCratesAt);
    for (const float y : {-6.0f, 118.0f}) {
        for (const float x : {159.0f, 53.0f, -53.0f, -159.0f}) {
            game.dragItemPosArray.push_back(crates.Child("Place").At(x, y));
        }
    }
    game.dragItemParent = crates.Child("Goods");
}

Node AddPan(Node layer, const Scale& scale) {
    const Node target = Over(layer, "Weigh", scale.pan).Sized(250, 140);
    const Ref<ChengZhongChuCtrl> pan = target.Add<ChengZhongChuCtrl>();
    pan->slot = target.Child("Slot").At(0, 70);
    pan->chengZhongStandbyEvent.Bind({target, [scale] {
                                          MyUGUI::Spring(scale.pan, 0.06f);
                                          MyUGUI::Spring(scale.total->Object(), 0.35f);
                                      }});
    return target;
}

Ref<Button> AddKey(Node keys, std::string name, std::string_view picture, float x) {
    const Node key = keys.Child(std::move(name)).At(x, 3).Sized(140, 140).Touchable();
    const Ref<Button> button = key.Add<Button>();
    button->face = key.Art("Face", picture);
    key.Add<MyButtonSound>();
    Beckon(key, Lure::Ripples);
    return button;
}

void AddPrinter(Node body, Ref<SceneObject> goodsOnPan, ChengZhongGameManager& game) {
    // The label is hidden until it has come down out of the slit.
    const Node chute = body.Child("Printer").At(136, -12).Sized(130, 120);
    chute.Add<Clip>();
    const Vec2 printed{0, 16};
    game.tiaoXingMaCreater = chute.Add<TiaoXingMaCreater>();
    game.tiaoXingMaCreater->displayItem = chute.Art("Printing", "weighing/label").Faded(0);
    game.tiaoXingMaCreater->startPos = chute.Child("Start").At(0, 100);
    game.tiaoXingMaCreater->endPos = chute.Child("End").At(printed);
    game.tiaoXingMaParent = body.Child("Labels").At(chute->AnchoredPosition() + printed);

    const Node label = Node::Template("Label").Showing("weighing/label");
    DropOnceInto(MakeDraggable(label), goodsOnPan)->fadeTime = 0.1f;
    label.Get<Image>()->touchMargin = Vec2{20};
    label.Add<DragItemLineGuide>();
    game.tiaoXingMaDragPrefab = label;
}

/// The spot that the goods slide to drifts from side to side, so that they fill the bag's whole mouth.
Node AddPackingSpot(Node bag) {
    const Node spot = bag.Child("Packed").Child("Spot");
    const Ref<UIMoveAnim2> drift = spot.Add<UIMoveAnim2>();
    drift->AnchorPos1 = {-72, 0};
    drift->AnchorPos2 = {72, 0};
    drift->timeMin = 0.6f;
    drift->timeMax = 1.4f;
    return spot;
}

}  // namespace

void AddWeighing(Node canvas, const Scale& scale, ChengZhongTotalManager& station) {
    const Node layer = canvas.Layer("Weighing");
    const Ref<ChengZhongGameManager> game = layer.Add<ChengZhongGameManager>();
    station.chengZhongGO = layer;
    station.chengZhongGame = game;

    AddCustomer(layer);
    AddCrates(layer, *game);
    const Node bag = layer.Art("Bag", "weighing/bag_back").At(kBagAt);
    game->gouWuDaiPos = AddPackingSpot(bag);
    const Node pan = AddPan(layer, scale);
    layer.Art("BagFront", "weighing/bag_front").At(kBagAt);
    // Goods that a child puts straight into the bag are weighed first.
    pan.Add<DropAreas>()->areas = {bag};
    game->chengZhongChu = pan;
    game->dragItemPrefab = CounterGoodsTemplate(pan);
    game->coinSpendTotalTxt = scale.total;

    const Node panel = Over(layer, "Panel", scale.body);
    AddPrinter(panel, pan.Child("GoodsOnPan").At(0, 60).Sized(150, 150), *game);
    game->fruitBtn = AddKey(panel, "FruitBtn", "weighing/key_fruit", -120);
    game->vegetablesBtn = AddKey(panel, "VegetablesBtn", "weighing/key_vegetables", -2);
}

}  // namespace shop::content
