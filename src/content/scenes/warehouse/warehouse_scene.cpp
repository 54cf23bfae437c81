/*
 * Builds the warehouse, where the floor is mopped and vacuumed and goods on the rack are swapped.
 * BuildWarehouse makes the scenery, the stocked rack and the two floor tasks, gives their controls
 * and roots to one game manager, and has that manager start shortly after the scene does. The rack
 * is filled from a small table, and the same piece size goes to its places and to the swap. Last
 * of all the celebration effects are held back until the fresh goods have arrived.
 */
#include "content/scenes/warehouse/warehouse_scene.h"

#include "content/kit/adverts.h"
#include "content/kit/controls.h"
#include "content/kit/emitters.h"
#include "content/kit/game_frame.h"
#include "content/kit/goods_swap.h"
#include "content/kit/room.h"
#include "content/kit/rub_task.h"
#include "game/minigames/cleaning/warehouse.h"
#include "interaction/effects/particle_manager.h"

namespace shop::content {
namespace {

// Neighbouring columns are at least 120 apart, so pieces of this size keep a gap of 12. A larger
// size needs wider columns too.
constexpr float kPieceSize = 108;
constexpr Vec2 kToolAt{480, -250};
// Used both for the area to rub and for the sparkles over the cleaned floor, so the two cover the
// same ground.
constexpr Vec2 kMessSize{440, 130};

/// The rack, from the top. Where there is no name, a box stands.
constexpr std::array<std::array<std::string_view, 6>, 3> kStock{{
    {"卷纸", "洗发露", "", "", "蕃茄酱", "糖果1"},
    {"yinliao1", "", "yinliao4", "披萨", "冰淇凌", ""},
    {"西瓜", "菠萝", "苹果", "", "白菜", "胡萝卜"},
}};
// Must have as many entries as a row of kStock, as the loop in AddRack uses this length to index
// the row. The middle gap is 142 instead of 120.
constexpr std::array<float, 6> kColumnX{-311, -191, -71, 71, 191, 311};
// One height for each row of kStock, in the same order from the top.
constexpr std::array<float, 3> kBoardY{90, -50, -190};

void AddSurroundings(Node canvas) {
    const Node room = AddRoom(canvas, {.wall = Wall::Bricks,
                                       .wallColor = paint::kPeach,
                                       .wainscotColor = paint::kLilac,
                                       .floor = Floor::Tiles,
                                       .floorColor = paint::kStone,
                                       .floorLine = -120});
    room.Art("Door", "warehouse/roller_door").At(480, 76);
    room.Art("Clock", "props/wall_clock").At(-572, 150).Scaled(0.8f);
    for (const float x : {-600.0f, 760.0f}) {
        room.Art("Pallet", "warehouse/pallet").At(x, -160).Scaled(0.9f);
        room.Art("Box", "props/box_closed").At(x, -68).Scaled(0.85f);
        room.Art("TopBox", "props/box_closed").At(x + 6, 30).Scaled(0.6f);
    }
    room.Art("Sack", "warehouse/sack").At(-570, -220);
    // For wide screens.
    room.Art("Trolley", "shelves/trolley").At(-760, -170).Scaled(0.8f);
    room.Art("Lamp", "props/hanging_lamp").Pinned(edge::kTop, 745, -105);
    // For tall ones.
    for (const float x : {-380.0f, 380.0f}) room.Art("HighWindow", "warehouse/high_window").At(x, 418);
}

Node AddRack(Node canvas) {
    const Node rack = canvas.Art("Rack", "warehouse/rack").At(-96, 66);
    for (std::size_t row = 0; row < kStock.size(); ++row) {
        for (std::size_t column = 0; column < kColumnX.size(); ++column) {
            // A piece is placed by its middle, so half its size is added to the board's height,
            // less 3 to let it sit slightly into the board. On the top board that is 90 + 54 - 3 =
            // 141, and on the lowest -139.
            const Vec2 at{kColumnX[column], kBoardY[row] + kPieceSize / 2 - 3};
            const std::string goods{kStock[row][column]};
            if (goods.empty()) {
                rack.Art("Box", "props/box_closed").At(at + Vec2{0, 2}).Scaled(0.58f);
                continue;
            }
            // A faint silhouette on the rack itself, made before the swap place and so drawn
            // beneath it. It still marks the spot when the goods are gone.
            rack.Art("Shape", "goods/" + goods).At(at).Tinted(kBlack.WithAlpha(0.16f));
            AddSwapPlace(rack, goods, kPieceSize).At(at);
        }
    }
    return rack;
}

/// The evening's celebration waits for the fresh goods: until their basket has come, throwing out the stale
/// ones is only a step on the way, and its balloons would fly over the basket as it came.
void HoldCelebrationForTheBasket(Node canvas, Ref<ReplenishmentGame2> swap) {
    const Ref<ParticleManager> effects = canvas->GetInChildren<ParticleManager>();
    // Emptying the list leaves a big success with no effects to pick from. The old list is copied
    // into the handler below, which puts it back when the basket's view has finished. If that
    // never happened, the list would stay empty.
    const std::vector<std::string> celebrations = std::exchange(effects->BigSuccessPathArray, {});
    swap->lanZiView->finishDelegate.Bind(
        {effects, [effects, celebrations] { effects->BigSuccessPathArray = celebrations; }});
}

// Takes the plan by value and fills in what both tasks share. A toolAt or areaSize given by the
// caller is overwritten.
RubTask AddFloorTask(Node canvas, std::string name, RubTaskPlan plan) {
    plan.toolAt = kToolAt;
    plan.areaSize = kMessSize;
    RubTask task = AddRubTask(canvas, std::move(name), plan);
    KeepDirtInSight(task);
    AddAmbientStream(task.clean, Particles::Sparkle)->style.area = kMessSize;
    return task;
}

void BuildWarehouse() {
    AddAdverts();
    const Node canvas = Node::RootCanvas();
    AddSurroundings(canvas);
    const Node rack = AddRack(canvas);

    // Each area is 440 wide around its middle: the mop's runs from -510 to -70 and the vacuum's
    // from -60 to 380. They stay clear of each other, and of the tool's place at 480.
    const RubTask mop = AddFloorTask(
        canvas, "Mop",
        {.tool = rub_tool::kMop,
         .areaAt = {-290, -228},
         .dirt = {"props/stain_1", "props/stain_5", "props/stain_2", "props/stain_3", "props/stain_1"}});
    const RubTask vacuum =
        AddFloorTask(canvas, "Vacuum",
                     {.tool = rub_tool::kVacuum,
                      .areaAt = {160, -228},
                      .dirt = {"cleaning/dust", "hall/litter_crumbs", "hall/litter_paper", "cleaning/dust"}});

    const Node root = Node::Root("Warehouse");
    const Ref<CangKuGameManager> game = root.Add<CangKuGameManager>();
    game->tuoBaGame = mop.control;
    game->tuoBaPack = mop.root;
    game->xiChenQiGame = vacuum.control;
    game->xiChenQiPack = vacuum.root;
    // Works on the rack that AddRack has already stocked, so the rack has to come first.
    game->tiHuanGame = AddGoodsSwap(canvas, rack, kPieceSize);
    // The half second also lets the rest of this function finish before Play is called on the
    // manager.
    SendAtStart(root, "Play", 0.5f);

    AddProgressBar(canvas);
    AddShopGameFrame(canvas);
    // Stays at the end: it needs tiHuanGame to be set, and a ParticleManager somewhere below the
    // canvas.
    HoldCelebrationForTheBasket(canvas, game->tiHuanGame);
}

}  // namespace

void AddWarehouseScene(Catalog& catalog) {
    catalog.scenes.push_back({"仓库", BuildWarehouse});
}

}  // namespace shop::content
