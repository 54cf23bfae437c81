/*
 * Registers a scene for each section and builds it when the catalog calls for it. BuildShelfScene
 * picks the section's style by its index, has AddShelf make the furniture, and then adds shopping,
 * restocking and cleaning on top of the same Shelf. GouWuManager gets hold of the three games, and
 * GoodsLockDisplayCtrl gets what appears and what disappears at each level. The shelf must be
 * complete before any of the games, since they look for its pieces and rows.
 */
#include "content/scenes/shelves/shelf_scenes.h"

#include "content/kit/adverts.h"
#include "content/kit/game_frame.h"
#include "content/scenes/cleaning/shelf_cleaning.h"
#include "content/scenes/shelves/shelf_games.h"
#include "game/shelves/gou_wu_manager.h"

namespace shop::content {
namespace {

/// In the order of `Section::All()`.
// clang-format off
const std::array<ShelfStyle, Section::kCount> kStyles{{
    {.furniture = "sweets", .tiers = ShelfTiers{.foot = -150, .rise = 144, .width = 780, .taper = 66},
     .ribbon = palette::kPink,
     .room = {.wall = Wall::Hearts, .wallColor = paint::kRose, .wainscotColor = paint::kCream, .floor = Floor::Diamonds, .floorColor = paint::kLilac}},
    {.furniture = "cooler", .hasSeparateBays = true, .ribbon = palette::kButter,
     .room = {.wall = Wall::Dots, .wallColor = paint::kLemon, .wainscotColor = paint::kIce, .floor = Floor::Tiles, .floorColor = paint::kStone},
     .hasDoors = true, .hasPlug = true,
     .addCleaning = AddCoolerCleaning},
    {.furniture = "fruit", .tiers = ShelfTiers{.foot = -150, .rise = 136, .width = 768},
     .ribbon = palette::kOrange,
     .room = {.wall = Wall::Stripes, .wallColor = paint::kCream, .wainscotColor = paint::kLime},
     .addCleaning = AddFruitCleaning},
    {.furniture = "vegetables", .tiers = ShelfTiers{.foot = -150, .rise = 140, .width = 780, .taper = 54},
     .ribbon = palette::kLeaf,
     .room = {.wall = Wall::Leaves, .wallColor = paint::kLime, .wainscotColor = paint::kPine, .floor = Floor::Tiles, .floorColor = paint::kPeach},
     .addCleaning = AddVegetableCleaning},
    {.furniture = "kitchen", .hasSeparateBays = true, .ribbon = palette::kTomato,
     .room = {.wall = Wall::Bricks, .wallColor = paint::kPeach, .wainscotColor = paint::kCream, .floor = Floor::Diamonds, .floorColor = paint::kCream},
     .addCleaning = AddSeasoningCleaning},
    {.furniture = "bath", .ribbon = palette::kPink,
     .room = {.wall = Wall::Tiles, .wallColor = paint::kIce, .wainscotColor = paint::kRose, .floor = Floor::Tiles, .floorColor = paint::kMint},
     .addCleaning = AddDailyGoodsCleaning},
    {.furniture = "freezer", .tiers = ShelfTiers{.foot = -92, .rise = 98, .width = 772, .taper = 34},
     .ribbon = palette::kSky,
     .room = {.wall = Wall::Stars, .wallColor = paint::kLilac, .wainscotColor = paint::kIce, .floor = Floor::Tiles, .floorColor = paint::kStone},
     .hasPlug = true,
     .addCleaning = AddFreezerCleaning},
    {.furniture = "pegboard", .ribbon = palette::kMint,
     .room = {.wall = Wall::Boards, .wallColor = paint::kMint, .wainscotColor = paint::kLemon}},
    {.furniture = "gadgets", .ribbon = palette::kGrape,
     .room = {.wall = Wall::Stripes, .wallColor = paint::kIce, .wainscotColor = paint::kLilac, .floor = Floor::Carpet, .floorColor = paint::kLilac}},
}};
// clang-format on

void ListLocks(const Shelf& shelf, Ref<GoodsLockDisplayCtrl> locks) {
    // The bay's own layer holds what belongs to the bay as a whole, such as doors, and each row
    // has a layer for its goods, so a bay of three rows gives four objects. Boards and grey shapes
    // are left out and stay in view at any level.
    const auto goodsOf = [](const ShelfBay& bay) {
        Refs<SceneObject> goods{bay.unlocked};
        for (const ShelfRow& row : bay.rows) goods.push_back(row.unlocked);
        return goods;
    };
    locks->lv1GOs = goodsOf(shelf.bays[0]);
    locks->lv2GOs = goodsOf(shelf.bays[1]);
    locks->lv3GOs = goodsOf(shelf.bays[2]);
    // The first bay is never given a lock, so the lists of locks begin with the second level.
    locks->lock2s = {shelf.bays[1].lock};
    locks->lock3s = {shelf.bays[2].lock};
}

void BuildShelfScene(const Section& section) {
    // The index must match the order of kStyles. If kCount grows without a new entry, the array
    // still compiles and the new section gets a default style.
    const ShelfStyle& style = kStyles.at(section.Index());
    AddAdverts();
    // Ahead of the canvas, so that the games which it switches off never start.
    const Node root = Node::Root("Shelf");
    const Node canvas = Node::RootCanvas();
    const Shelf shelf = AddShelf(canvas, section, style);

    const Ref<GouWuManager> manager = root.Add<GouWuManager>();
    manager->saveKey = section.key;
    // This gives new drop targets to the DragItems that are below the furniture at this moment, so
    // the pieces must already be there.
    manager->shoppingGame = AddShopping(shelf);
    manager->replenishmentGame = AddRestocking(shelf);
    manager->qingJieGO = shelf.cleaning;
    // AddShelf makes the cleaning layer under this same condition, so the builder finds both
    // `cleaning` and `cleaningLook` set.
    if (style.addCleaning) style.addCleaning(shelf);
    ListLocks(shelf, root.Add<GoodsLockDisplayCtrl>());

    // Comes last on the canvas, to lie in front of the shelf and its games.
    AddShopGameFrame(canvas);
}

}  // namespace

void AddShelfScenes(Catalog& catalog) {
    for (const Section& section : Section::All()) {
        // The scene's name is copied, but the section is captured by reference, so what All()
        // refers to must live until the last scene is built.
        catalog.scenes.push_back({std::string{section.scene}, [&section] { BuildShelfScene(section); }});
    }
}

}  // namespace shop::content
