/*
 * Sets up the weighing scene: the station that runs it, the counter room, the scale, and the two
 * activities that share this scale. AddScale returns the scale's parts, and both AddWeighing and
 * AddMending hang their own pieces on them and report to the station, so the scale comes first.
 * AddCounterRoom also serves the repair close-up, with a lower counter.
 */
#include "content/scenes/weighing/weighing_scene.h"

#include "content/kit/adverts.h"
#include "content/kit/controls.h"
#include "content/kit/game_frame.h"
#include "content/kit/room.h"
#include "content/scenes/weighing/scale_corner.h"
#include "game/day/sections.h"

namespace shop::content {
namespace {

// The area to wipe in mending.cpp repeats this 72 as a plain number, so the two must be changed
// together.
constexpr float kScaleX = 72;

void BuildWeighingScene() {
    AddAdverts();
    // Ahead of the canvas, so that the game which it switches off never starts.
    const Node root = Node::Root("WeighingStation");
    const Ref<ChengZhongTotalManager> station = root.Add<ChengZhongTotalManager>();
    SendAtStart(root, "Play", 0.3f);

    const Node canvas = Node::RootCanvas();
    AddCounterRoom(canvas, -40);
    canvas.Art("Shelf", "weighing/wall_shelf").At(480, 225);
    const Scale scale = AddScale(canvas);
    AddWeighing(canvas, scale, *station);
    AddMending(canvas, scale, *station);

    AddProgressBar(canvas);
    AddShopGameFrame(canvas);
}

}  // namespace

void AddCounterRoom(Node parent, float counterY) {
    const Node room = AddRoom(parent, {.wall = Wall::Leaves,
                                       .wallColor = paint::kLemon,
                                       .wainscotColor = paint::kLime,
                                       .wainscotHeight = 170,
                                       .floorLine = counterY - 100,
                                       .trim = Trim::Awning,
                                       .awningColor = Color::Hex(0xb3e0a0)});
    room.Art("Window", "props/window").At(-738, 150).Scaled(0.7f);
    room.Art("Clock", "props/wall_clock").At(735, 190);

    const Node counter = parent.Art("Counter", "weighing/counter");
    counter.Get<Image>()->tiled = true;
    // Stretches from the left edge of the screen to the right at the picture's own height. As the
    // image is tiled, a wider screen shows more of the pattern instead of a distorted one.
    counter->rect = {edge::kLeft, edge::kRight, edge::kTop, {0, counter->Size().y}};
    counter.At(0, counterY);
}

Scale AddScale(Node parent) {
    const Node root = parent.Child("Scale").At(kScaleX, 0);
    root.Art("Pole", "weighing/pole").At(0, 40);
    Scale scale;
    scale.head = root.Art("Head", "weighing/head").At(0, 188);
    // The total below is a sibling of this picture and not its child, so kDisplayScale does not
    // shrink the text.
    scale.head.Art("Display", "weighing/display").At(0, 3).Scaled(kDisplayScale);
    scale.total = scale.head.Label("Total", "$0", 44).At(40, 5).Tinted(Color::Hex(0x2f6b52)).Get<Text>();
    // Body and pan come after the pole and the head, so they are drawn in front of them.
    scale.body = root.Art("Body", "weighing/scale_body").At(0, -152);
    scale.pan = root.Art("Pan", "weighing/pan").At(0, -20);
    return scale;
}

void AddWeighingScene(Catalog& catalog) {
    // The name is derived from the place's key, so the scene and the place that leads to it cannot
    // drift apart.
    catalog.scenes.push_back({std::string{SceneOfPlace(MyConst::chengZhongTaiKey)}, BuildWeighingScene});
}

}  // namespace shop::content
