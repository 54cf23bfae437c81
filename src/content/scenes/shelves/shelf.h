#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "content/kit/node.h"
#include "content/kit/room.h"
#include "game/day/sections.h"
#include "game/shelves/shelf_displays.h"

namespace shop::content {

/// Where things are in every shelf scene, in canvas units.
namespace shelf_plan {
/// Each level has a bay. Unless the furniture is in tiers, they stand side by side.
inline constexpr std::array<float, 3> kBayX{-372, -96, 180};
inline constexpr float kBayFoot = -250;
/// The part of a bay that holds the goods, and its middle above the bay's foot.
inline constexpr Vec2 kOpening{248, 440};
inline constexpr float kOpeningY = 320;
/// The middle of the 300 units to the right of the furniture, where each game puts its own things.
inline constexpr float kSideX = 480;
}  // namespace shelf_plan

/// One board, crate or basket, with one kind of goods.
struct ShelfRow {
    std::string_view goods;
    Node root;      ///< At the middle of the goods. The board and the goods turn with it.
    Node unlocked;  ///< Inside `root`; active once the bay's level is reached.
    Node stock;     ///< Inside `unlocked`; the pieces for sale, which are hidden while cleaning.
    /// Inside `unlocked`; stands in for `stock` while cleaning, with a `ReplenishmentGoodsItem` for each
    /// piece.
    Node places;
};

/// The goods of one level.
struct ShelfBay {
    Node root;                   ///< At the middle of its foot.
    std::vector<ShelfRow> rows;  ///< From the top, or in a tier from the left.
    Node unlocked;               ///< In front of the rows; active once the bay's level is reached.
    Node lock;                   ///< Active until then. The first bay has none.
    /// Where there are doors: the shut one, shown only while cleaning. It turns about its left edge.
    Node door;
};

/// A shelf scene's furniture, for its games to build on.
struct Shelf {
    Node canvas;
    Node floor;      ///< A layer behind the furniture.
    Node furniture;  ///< Every piece and every place is below it.
    std::array<ShelfBay, shelf_plan::kBayX.size()> bays;
    float pieceSize = 0;
    Node socket;  ///< On the wall to the right of furniture that has a plug.
    /// Where there is a cleaning game: its object, which fills the screen in front of the furniture.
    Node cleaning;
    /// On `cleaning`. List here what lies elsewhere and is `shown` or `hidden` only while cleaning.
    Ref<ShelfDressing> cleaningLook;

    std::vector<ShelfRow> Rows() const;
};

/// Bays that lie one above the other like steps, with the first level's at the bottom.
struct ShelfTiers {
    float foot = 0;
    float rise = 0;
    float width = 0;
    float taper = 0;  ///< How much narrower each is than the one below.
};

/// What makes one section's scene its own.
struct ShelfStyle {
    /// The pictures "shelves/<furniture>_case", "_back" and "_front" for each row, and "_prop" for what
    /// stands beside it.
    std::string_view furniture;
    bool hasSeparateBays = false;  ///< Each is a "_bay" picture, in place of the one "_case".
    std::optional<ShelfTiers> tiers = {};
    Color ribbon;  ///< Round the bays that are locked.
    RoomStyle room;
    bool hasDoors = false;
    bool hasPlug = false;
    /// Puts the section's cleaning game on `shelf.cleaning`, which is sent "Init" and "Play".
    void (*addCleaning)(const Shelf& shelf) = nullptr;
};

/// The room, the furniture, its goods and its locks.
Shelf AddShelf(Node canvas, const Section& section, const ShelfStyle& style);

}  // namespace shop::content
