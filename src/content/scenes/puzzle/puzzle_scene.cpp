/*
 * Builds the building-block game: a palette of parts, a plate to build on, an arm that holds a
 * part while it is moved, turned and resized, and a trash can. One table of blocks feeds both the
 * templates that parts are made from and the palette buttons that load them, joined by a common
 * path. The scene builder creates the puzzle controller and its coach first, then hands them the
 * pieces as they are made. When the puzzle finishes, it sends the victory message to the side-game
 * frame.
 */
#include "content/scenes/puzzle/puzzle_scene.h"

#include "content/kit/buttons.h"
#include "content/kit/customer_figure.h"
#include "content/kit/game_frame.h"
#include "content/kit/panels.h"
#include "content/kit/room.h"
#include "foundation/scene_change.h"
#include "game/minigames/puzzle/puzzle_coach.h"

namespace shop::content {
namespace {

// The palette and the next button stay in reach while the arm covers the building.
constexpr int kPaletteOrder = 10;
// Must stay above kPaletteOrder, so that the hand and its controls are drawn over the palette and
// the next button.
constexpr int kArmOrder = 20;

// The rug, the plate and the building area are all placed from this point, so moving it moves them
// together.
constexpr Vec2 kPlate{-50, -195};
// Distance of the turning knob from the middle of the hand; it has to match the wheel picture.
constexpr float kWheelRadius = 128;
/// A part that is let go this near to another still rests on it.
constexpr float kSlack = 8;

// Shape of the touch outline: Box covers the whole picture, Peak narrows to a small tip so that
// little can rest on it.
enum class Outline { Box, Peak };

// The key names the template and the palette button, so two blocks must not share one.
struct Block {
    const char* key;
    const char* picture;
    Outline outline = Outline::Box;
};

// The order is that of the palette, read row by row with two to a row. Eight blocks fill four
// rows, which is what the tray has room for.
constexpr Block kBlocks[] = {
    {"Door", "puzzle/door"},
    {"Window", "puzzle/window"},
    {"Wall", "puzzle/wall"},
    {"Arch", "puzzle/arch"},
    {"Tower", "puzzle/tower"},
    {"Clock", "puzzle/clock"},
    {"Roof", "puzzle/roof", Outline::Peak},
    {"Spire", "puzzle/spire", Outline::Peak},
};

// Used both to register a template and to load it; a path put together elsewhere could miss its
// template.
std::string PathOf(const Block& block) {
    return std::string(PuzzleItem::kTemplateFolder) + block.key;
}

// Turns a bare object into a part. It runs for a template, not while the scene is being built, so
// it depends on nothing but the block.
void DescribeBlock(Node part, const Block& block) {
    const Ref<PuzzleItem> item = part.Showing(block.picture).Touchable().Add<PuzzleItem>();
    item->key = block.key;
    item->scaleMin = 0.6f;
    item->scaleMax = 1.4f;
    // Half the size plus the slack on every side: a part of 100 by 60 gives (58, 38), an outline
    // 116 by 76.
    const Vec2 half = part->Size() / 2.0f + kSlack;
    // Half the width of the upper edge. A Peak keeps 8, so its tip is 16 wide however broad the
    // part is; a Box keeps the full width and becomes a rectangle.
    const float top = block.outline == Outline::Peak ? kSlack : half.x;
    const Ref<PolygonCollider> outline = part.Add<PolygonCollider>();
    // Bottom left, bottom right, top right, top left. The points must go round the outline in
    // turn, or its edges would cross.
    outline->points = {-half, {half.x, -half.y}, {top, half.y}, {-top, half.y}};
    // A trigger reports overlaps but does not push other parts away.
    outline->isTrigger = true;
}

void AddPlayroom(Node canvas) {
    const Node room = AddRoom(canvas, {.wall = Wall::Dots,
                                       .wallColor = paint::kIce,
                                       .wainscotColor = paint::kLemon,
                                       .floorLine = -130,
                                       .trim = Trim::Bunting});
    room.Art("Rug", "puzzle/rug").At(kPlate + Vec2{0, -30});
    room.Art("Window", "props/window").At(-470, 150).Scaled(0.85f);
    room.Art("Plan", "puzzle/plan").At(235, 150).Scaled(1.2f).Turned(-3);
    room.Art("Toys", "props/toy_shelf").At(-130, 195).Scaled(0.85f);
    room.Art("Horse", "props/rocking_horse").At(-735, -90).Scaled(0.8f);
    AddAnimal(room, "panda", "empty").At(290, -70).Scaled(0.62f).Mirrored();
    room.Art("Box", "props/box_closed").At(750, -120).Scaled(0.8f);
}

void AddTrashCan(Node canvas, Ref<PuzzleCoach> coach) {
    const Node can = canvas.Art("TrashCan", "props/trash_can").At(-540, -190);
    can.Add<BoxCollider>()->size = {110, 170};
    coach->trashCan = can.Add<TrashCan>();
    // Pivoted close to its left end, so that turning it swings it open like a hinged lid.
    coach->lid = can.Art("Lid", "props/trash_can_lid").Pivot(0.05f, 0.2f).At(-68, 58);
}

Node AddPalette(Node canvas) {
    const Node tray = canvas.Panel("Palette", "ui/tray", {256, 476}).At(496, 96).Sorted(kPaletteOrder);
    MakePopUp(tray.Touchable());
    int index = 0;
    for (const Block& block : kBlocks) {
        // Column and row from the running index. The clock, index 5, is in column 1 and row 2, so
        // its slot is at (54, -51).
        const Vec2 cell{index % 2, index / 2};
        const Node slot = tray.Panel(Format("{}Btn", block.key), "ui/slot", {106, 106});
        slot.At(Vec2{-54, 165} + cell * Vec2{108, -108}).Touchable();
        const Node picture = slot.Art("Picture", block.picture);
        // Fits the longer side to 82 within the 106 slot and keeps the proportions: a picture of
        // 164 by 100 is scaled by 0.5 to 82 by 50.
        picture.Scaled(82 / std::max(picture->Size().x, picture->Size().y));
        slot.Add<Button>()->face = picture;
        // Loads by the path that AddPuzzleScene registers, so the templates must be in the catalog
        // before this scene is built.
        slot.Add<PuzzleItemCreater>()->prefab = Resources::Load(PathOf(block));
        ++index;
    }
    return tray;
}

Node AddControl(Node bar, std::string name, std::string_view icon, ButtonColor color, float x) {
    return AddRoundButton(bar, std::move(name), icon, color).At(x, 0).Scaled(0.82f);
}

/// The buttons are children of the slider, so that they fade with it. Returns the one that puts down.
Node AddArmControls(Node parent, Ref<OperatingArmCtrl> arm) {
    using enum ButtonColor;
    // The node itself is the slider and just 190 wide; the tray of 810 is its backdrop, wide
    // enough for the buttons out to 344 on either side.
    const Node bar = parent.Child("SizeSlider").Sized(190, 80).Pinned(edge::kTop, -70, -70).Touchable();
    bar.Panel("Tray", "ui/card", {810, 112});
    const Node track = bar.Panel("Track", "ui/slider_track", {190, 32}, {16, 0});
    // 40 shorter than the track, which leaves 20 at both ends so that the knob does not run past
    // them.
    const Node travel = track.Child("Travel").Sized(150, 32);
    arm->scaleSlider = bar.Add<Slider>();
    arm->scaleSlider->fill = travel.Panel("Fill", "ui/slider_fill", {}, {16, 0}).Stretched({-20, 0});
    arm->scaleSlider->handle = travel.Art("Knob", "ui/slider_knob");

    arm->scaleReduceBtn = AddControl(bar, "SmallerBtn", "minus", Sky, -152).Get<Button>();
    arm->scaleAddBtn = AddControl(bar, "BiggerBtn", "plus", Sky, 152).Get<Button>();
    const Node left = AddControl(bar, "TurnLeftBtn", "replay", Grape, -344);
    // The two turning buttons share one icon; mirroring it shows the other direction.
    Node(left->Find("Face/Icon")).Mirrored();
    arm->rotateLeftBtn = left.Get<Button>();
    arm->rotateRightBtn = AddControl(bar, "TurnRightBtn", "replay", Grape, -252).Get<Button>();
    OnTap(AddControl(bar, "CentreBtn", "to_plate", Orange, 252), {arm, &OperatingArmCtrl::MoveToCenter});
    // Goes through the arm's ClickBG, and is returned because the coach needs this button as its
    // putDownBtn.
    return OnTap(AddControl(bar, "PutDownBtn", "tick", Green, 344), {arm, &OperatingArmCtrl::ClickBG});
}

Ref<OperatingArmCtrl> AddArm(Node canvas, Ref<PuzzleCoach> coach) {
    const Node root = canvas.Layer("Arm");
    MakePopUp(root, DisplayAnimType::FadeFast);
    const Ref<OperatingArmCtrl> arm = root.Add<OperatingArmCtrl>();
    // Has no sorting order of its own, unlike the front, so the palette and the next button remain
    // above it and can be tapped.
    arm->bg = root.Layer("Background").Touchable();

    const Node front = root.Layer("Front").Sorted(kArmOrder);
    const Node hand = front.Child("Hand").Sized(190, 190).Touchable();
    arm->hand = hand;
    // Pivoted at its lower end and placed 190 above the hand, it reaches 960 upwards and so still
    // runs out of view when the hand is low. Tiling repeats the picture over that length instead
    // of stretching it.
    const Node pole = hand.Art("Pole", "puzzle/arm_pole").Sized(40, 960).Pivot(0.5f, 0).At(0, 190);
    pole.Get<Image>()->tiled = true;
    hand.Art("Wheel", "puzzle/wheel");
    arm->content = hand.Child("Content");
    arm->content->Add<AlphaGroup>()->blocksTouches = false;  // A press on the copy is meant for the hand.
    hand.Art("Claw", "puzzle/arm_claw").At(0, 130);
    // A child of the hand, hanging straight below its middle, which is also the centre it turns
    // about.
    arm->rotateBtn =
        hand.Art("WheelKnob", "puzzle/wheel_knob").At(0, -kWheelRadius).Touchable().Add<RotateBtn>();
    arm->rotateBtn->Center = hand;
    coach->putDownBtn = AddArmControls(front, arm);
    return arm;
}

void BuildPuzzleScene() {
    const Node canvas = Node::RootCanvas();
    AddPlayroom(canvas);
    const Node root = canvas.Layer("Puzzle");
    const Ref<PuzzleCtrl> puzzle = root.Add<PuzzleCtrl>();
    const Ref<PuzzleCoach> coach = root.Add<PuzzleCoach>();
    coach->puzzle = puzzle;
    AddTrashCan(root, coach);

    const Node plate = root.Art("Plate", "puzzle/plate").At(kPlate);
    plate.Add<BoxCollider>()->size = plate->Size();
    plate.Add<PuzzleStartArea>();
    // Its middle is just above the plate, so that a part sent there stands.
    puzzle->factoryArea = root.Child("Building").At(kPlate + Vec2{0, 62});
    // A part is counted twice, so 10 stands for five parts.
    puzzle->enoughtCount = 2 * 5;  // Each part lies below both the puzzle and the building area.
    puzzle->classBtn = AddPalette(canvas);
    puzzle->nextBtn = AddWideButton(canvas, "DoneBtn", "next").At(496, -220).Sorted(kPaletteOrder);
    MakePopUp(puzzle->nextBtn);
    puzzle->operatingArmCtrl = AddArm(canvas, coach);
    // Where the centre button sends a part. It must come after factoryArea and the arm have both
    // been set.
    puzzle->operatingArmCtrl->centerPos = puzzle->factoryArea;

    const Ref<VictoryView> victory = AddSideGameFrame(canvas);
    AddRoundButton(victory->nextBtn->Object()->Parent(), "AgainBtn", "replay", ButtonColor::Orange)
        .At(-190, 0)
        .Add<ReloadScene>();
    puzzle->finishMessage = MyMessage(victory->Object(), "Victory");
    SendAtStart(root, "Play");
}

}  // namespace

void AddPuzzleScene(Catalog& catalog) {
    for (const Block& block : kBlocks) {
        // Captures the block by value, so the template does not depend on the loop variable after
        // this function returns.
        catalog.templates[PathOf(block)] = [block](Ref<SceneObject> part) { DescribeBlock(part, block); };
    }
    catalog.scenes.push_back({"Puzzle", BuildPuzzleScene});
}

}  // namespace shop::content
