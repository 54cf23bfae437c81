/*
 * Builds the furniture of a shelf scene and returns the handles that its games need. AddShelf lays
 * out the room and its layers, then shares the section's goods among three bays, one for each
 * level. AddTier or AddBay places a bay and calls AddRow for each kind of goods, and AddLock
 * covers the bays above the first level. Where the style has a cleaning game, the cleaning layer
 * and its ShelfDressing must exist before the bays, because rows, locks and doors add themselves
 * to its lists as they are made.
 */
#include "content/scenes/shelves/shelf.h"

#include "content/kit/draggable.h"
#include "content/kit/goods_swap.h"
#include "foundation/sound/my_play_sound.h"
#include "game/minigames/shopping/shelf_goods.h"
#include "ui/my_ugui.h"
#include "ui/pointer_relays.h"

namespace shop::content {
namespace {

using namespace shelf_plan;

constexpr float kRowWidth = 256;      ///< Of a row's pictures. Tiers squeeze them to fit.
constexpr float kBayFootMargin = 12;  ///< Below the foot in a bay's picture, for its shadow.
constexpr float kBoardHeight = 12;
/// Reaches both pieces from the middle of their row, but not the row above.
constexpr float kDropRadius = 108;

void AddSurroundings(Node canvas, const ShelfStyle& style) {
    const Node room = AddRoom(canvas, style.room);
    room.Art("Window", "props/window").At(kSideX, 170);
    // The pivot is at the foot, so props of different heights stand on the same line.
    room.Art("Prop", Format("shelves/{}_prop", style.furniture)).Pivot(0.5f, 0).At(-578, -236);
    room.Art("Clock", "props/wall_clock").At(-582, 130).Scaled(0.74f);
    // For wide screens.
    room.Art("FarWindow", "props/window").At(-745, 110).Scaled(0.62f);
    room.Art("Boxes", "props/box_closed").At(-745, -160).Scaled(0.8f);
    room.Art("TopBox", "props/box_closed").At(-740, -66).Scaled(0.6f);
    room.Art("FarPlant", "props/potted_plant").At(745, -130);
    room.Art("Lamp", "props/hanging_lamp").Pinned(edge::kTop, 745, -105);
    // For tall ones.
    room.Art("Bunting", "props/bunting").At(0, 425).Sized(1440, 100).Get<Image>()->tiled = true;
}

Node AddPiece(Node stock, const std::string& goods, std::size_t number, float size) {
    const Node piece = stock.Child(goods).Sized(size, size);
    // The picture is a child of the piece so that the spring below acts on the picture alone and
    // leaves the dragged node as it is.
    const Node picture = piece.Art("Picture", "goods/" + goods).Sized(size, size);
    picture.Add<Outline>()->width = 3;
    // The number tells the two pieces of one kind apart, as "_0" and "_1". Saved state hangs on
    // this key, so changing the order or the names of the goods changes which piece it belongs to.
    piece.Add<ShoppingDragItem>()->saveKey = Format("{}_{}", goods, number);

    const Ref<DragItem> item = MakeDraggable(piece);
    item->Trigger()->distance = kDropRadius;
    item->disableEvent.Bind({picture, [picture] {
                                 MyUGUI::Spring(picture, 0.15f);
                                 MyPlaySound::Play("pop", 0);
                             }});
    return piece;
}

/// `foot` is the middle of the underside of the row's board.
ShelfRow AddRow(const Shelf& shelf, Node bay, const ShelfStyle& style, std::string_view goods, Vec2 foot,
                float width) {
    const std::string name{goods};
    const float size = shelf.pieceSize;
    // From the underside of the board up to the middle of the goods: 12 + 59 = 71 for a piece of
    // 118. The row's root goes up by this much and the boards come down by it, which puts their
    // underside back on `foot`.
    const float middle = kBoardHeight + size / 2;
    ShelfRow row;
    row.goods = goods;
    row.root = bay.Child("Row").At(foot + Vec2{0, middle}).Sized(width, size);
    const auto addBoard = [&](std::string part, std::string_view side) {
        const Node board = row.root.Art(std::move(part), Format("shelves/{}_{}", style.furniture, side));
        board.Sized(width, board->Size().y).Pivot(0.5f, 0).At(0, -middle);
    };
    // Full rows have their pieces 60 to either side of the middle. A row squeezed to 128 has them
    // at 30.
    const float spread = 60 * width / kRowWidth;
    const std::array pieceX{-spread, spread};
    // The back goes in before the goods and the front after them, so that the pieces look as if
    // they stand inside.
    addBoard("Back", "back");
    // A shape stays behind, to show what belongs in a gap or is still to be unlocked.
    for (const float x : pieceX) {
        row.root.Art("Shape", "goods/" + name)
            .At(x, 0)
            .Sized(Vec2{size * 0.9f})
            .Tinted(kBlack.WithAlpha(0.16f));
    }
    row.unlocked = row.root.Layer("Goods");
    row.stock = row.unlocked.Layer("Stock");
    for (std::size_t number = 0; number < pieceX.size(); ++number) {
        AddPiece(row.stock, name, number, size).At(pieceX[number], 0);
    }
    if (shelf.cleaning) {
        row.places = row.unlocked.Layer("Places").Inactive();
        for (const float x : pieceX) AddSwapPlace(row.places, name, size).At(x, 0);
        // The shelf is const here, but the dressing is reached through a Ref, so its lists can
        // still grow. Places and stock lie at the same spots, so one must be hidden whenever the
        // other is shown.
        shelf.cleaningLook->shown.push_back(row.places);
        shelf.cleaningLook->hidden.push_back(row.stock);
    }
    addBoard("Front", "front");
    return row;
}

/// Wrapped like a present, with a star for each upgrade that it takes.
Node AddLock(const Shelf& shelf, Node bay, const ShelfStyle& style, int level, Vec2 middle, Vec2 size) {
    const Node lock = bay.Child("Lock").At(middle).Sized(size).Touchable();
    const std::string wrapping = style.tiers ? "shelves/tier_lock" : "shelves/lock";
    lock.Art("Pane", style.hasDoors ? "shelves/cooler_door" : wrapping + "_pane").Sized(size);
    const Node gift = lock.Layer("Gift");
    // The pane is outside the gift, so it does not pale with the ribbon and the padlock.
    if (shelf.cleaning) shelf.cleaningLook->paled.push_back(gift);
    gift.Art("Ribbon", wrapping + "_ribbon").Sized(size).Tinted(style.ribbon);
    const Node padlock = gift.Art("Padlock", "ui/lock").At(0, -34).Sized(96, 108);
    // A tier is much lower than a bay, so the padlock shrinks with the tier's rise: 98 / 190 gives
    // about 0.52.
    if (style.tiers) padlock.At(0, 8).Scaled(size.y / 190);
    for (int star = 0; star < level; ++star) {
        // Keeps the stars centred above the padlock: one star is at 0, two are at -23 and 23.
        const float x = 46 * static_cast<float>(star) - 23 * static_cast<float>(level - 1);
        padlock.Art("Star", "ui/progress_star").At(x, -74).Sized(52, 52);
    }
    lock.Add<PointerDown>()->trigger.Bind({padlock, [padlock] {
                                               MyUGUI::PunchRotation(padlock);
                                               MyPlaySound::Play("咔", 0);
                                           }});
    return lock;
}

void AddDoor(const Shelf& shelf, ShelfBay& bay) {
    // The left edge of the opening, halfway up. The open door has its right edge here and so hangs
    // outside the bay, while the shut one has its left edge here and covers the goods.
    // `bay.unlocked` must be made first, as both doors go inside it.
    const Vec2 hinge{-kOpening.x / 2, kOpeningY};
    const Node open = bay.unlocked.Art("OpenDoor", "shelves/cooler_door_open").Pivot(1, 0.5f).At(hinge);
    if (!shelf.cleaning) return;
    bay.door = bay.unlocked.Art("Door", "shelves/cooler_door").Pivot(0, 0.5f).At(hinge).Inactive();
    shelf.cleaningLook->shown.push_back(bay.door);
    shelf.cleaningLook->hidden.push_back(open);
}

// Lays the kinds side by side on one step. All steps share the middle bay's x, and each is `taper`
// narrower than the one below: with a width of 780 and a taper of 66, the third is 648 wide.
ShelfBay AddTier(const Shelf& shelf, const ShelfStyle& style, int level,
                 std::span<const std::string_view> kinds) {
    const ShelfTiers& tiers = *style.tiers;
    const auto step = static_cast<float>(level);
    const Vec2 size{tiers.width - step * tiers.taper, tiers.rise};
    const float rowWidth = size.x / static_cast<float>(kinds.size());
    ShelfBay bay;
    bay.root = shelf.furniture.Child(Format("Bay{}", level + 1)).At(kBayX[1], tiers.foot + step * tiers.rise);
    // The middle of the leftmost row. Three kinds on a width of 780 get 260 each, with their
    // middles at -260, 0 and 260.
    float x = (rowWidth - size.x) / 2;
    for (const std::string_view goods : kinds) {
        bay.rows.push_back(AddRow(shelf, bay.root, style, goods, {x, 0}, rowWidth));
        x += rowWidth;
    }
    bay.unlocked = bay.root.Child("Unlocked");
    // Made after the rows and the unlocked layer so that it covers both. The bay's root is at its
    // foot, hence the half height.
    if (level > 0) bay.lock = AddLock(shelf, bay.root, style, level, {0, size.y / 2}, size);
    return bay;
}

// Stacks the kinds one above the other in the opening, from the top down.
ShelfBay AddBay(const Shelf& shelf, const ShelfStyle& style, int level,
                std::span<const std::string_view> kinds) {
    ShelfBay bay;
    bay.root = shelf.furniture.Child(Format("Bay{}", level + 1)).At(kBayX.at(level), kBayFoot);
    if (style.hasSeparateBays) {
        bay.root.Art("Frame", Format("shelves/{}_bay", style.furniture))
            .Pivot(0.5f, 0)
            .At(0, -kBayFootMargin);
    }
    // Starts at the top edge of the opening, 540. The loop steps down before it adds a row,
    // because a row is placed by its underside: four kinds stand at 430, 320, 210 and 100, the
    // last on the opening's bottom edge.
    float bottom = kOpeningY + kOpening.y / 2;
    for (const std::string_view goods : kinds) {
        bottom -= kOpening.y / static_cast<float>(kinds.size());
        bay.rows.push_back(AddRow(shelf, bay.root, style, goods, {0, bottom}, kRowWidth));
    }
    bay.unlocked = bay.root.Child("Unlocked");
    if (style.hasDoors) AddDoor(shelf, bay);
    if (level > 0) bay.lock = AddLock(shelf, bay.root, style, level, {0, kOpeningY}, kOpening);
    return bay;
}

void AddSocket(Shelf& shelf) {
    const Vec2 at{366, -100};
    shelf.socket = shelf.floor.Art("Socket", "shelves/socket").At(at);
    const Node plug = shelf.floor.Art("Plug", "shelves/plugged_in").At(at);
    // The plug covers the socket, so hiding it during cleaning leaves the bare socket in view.
    if (shelf.cleaning) shelf.cleaningLook->hidden.push_back(plug);
}

}  // namespace

// Goes by level, and within a bay keeps the order in which its rows were made.
std::vector<ShelfRow> Shelf::Rows() const {
    std::vector<ShelfRow> rows;
    for (const ShelfBay& bay : bays) rows.insert(rows.end(), bay.rows.begin(), bay.rows.end());
    return rows;
}

Shelf AddShelf(Node canvas, const Section& section, const ShelfStyle& style) {
    AddSurroundings(canvas, style);
    Shelf shelf;
    shelf.canvas = canvas;
    shelf.floor = canvas.Layer("Floor");
    shelf.furniture = canvas.Layer("Furniture");
    if (style.addCleaning) {
        // Only the layer and its dressing are made here. The style's `addCleaning` runs later,
        // once the whole shelf is built.
        shelf.cleaning = canvas.Layer("Cleaning");
        shelf.cleaningLook = shelf.cleaning.Add<ShelfDressing>();
    }
    if (style.hasPlug) AddSocket(shelf);
    if (!style.hasSeparateBays) {
        shelf.furniture.Art("Case", Format("shelves/{}_case", style.furniture))
            .Pivot(0.5f, 0)
            .At(kBayX[1], kBayFoot - kBayFootMargin);
    }

    std::span<const std::string_view> kinds = section.Goods();
    // Rounds up, so the earlier bays fill first: seven kinds are shared as 3, 3 and 1, and four as
    // 2, 2 and 0. A bay without rows still gets its root and its lock.
    const std::size_t rowsToABay = (kinds.size() + shelf.bays.size() - 1) / shelf.bays.size();
    // With four rows, each has 440 / 4 = 110 units, which is exactly a piece of 98 on a board of
    // 12. With three there is room for 118.
    shelf.pieceSize = rowsToABay > 3 ? 98 : 118;
    if (style.tiers) shelf.pieceSize -= 10;
    for (int level = 0; level < std::ssize(shelf.bays); ++level) {
        const std::size_t count = std::min(rowsToABay, kinds.size());
        // The choice is between two function pointers, so AddTier and AddBay must keep the same
        // parameters and return type.
        shelf.bays.at(level) = (style.tiers ? AddTier : AddBay)(shelf, style, level, kinds.first(count));
        kinds = kinds.subspan(count);
    }
    return shelf;
}

}  // namespace shop::content
