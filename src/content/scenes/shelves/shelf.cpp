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

constexpr std::array<float, 2> kPieceX{-60, 60};
constexpr float kBayFootMargin = 12;  ///< Below the foot in a bay's picture, for its shadow.
constexpr float kBoardHeight = 12;
/// Reaches both pieces from the middle of their row, but not the row above.
constexpr float kDropRadius = 108;

void AddSurroundings(Node canvas, const RoomStyle& style) {
    const Node room = AddRoom(canvas, style);
    room.Art("Window", "props/window").At(kSideX, 170);
    room.Art("Plant", "props/potted_plant").At(-578, -150).Scaled(0.8f);
    room.Art("Clock", "props/wall_clock").At(-576, 110).Scaled(0.8f);
    // For wide screens.
    room.Art("Boxes", "props/box_closed").At(-745, -160).Scaled(0.8f);
    room.Art("TopBox", "props/box_closed").At(-740, -66).Scaled(0.6f);
    room.Art("FarPlant", "props/potted_plant").At(745, -130);
    room.Art("Lamp", "props/hanging_lamp").Pinned(edge::kTop, 745, -105);
    // For tall ones.
    room.Art("Bunting", "props/bunting").At(0, 425).Sized(1440, 100).Get<Image>()->tiled = true;
}

void AddPiece(Node stock, const std::string& goods, std::size_t number, float size) {
    const Node piece = stock.Child(goods).At(kPieceX[number], 0).Sized(size, size);
    const Node picture = piece.Art("Picture", "goods/" + goods).Sized(size, size);
    picture.Add<Outline>()->width = 3;
    piece.Add<ShoppingDragItem>()->saveKey = Format("{}_{}", goods, number);

    const Ref<DragItem> item = MakeDraggable(piece);
    item->Trigger()->distance = kDropRadius;
    item->disableEvent.Bind({picture, [picture] {
                                 MyUGUI::Spring(picture, 0.15f);
                                 MyPlaySound::Play("pop", 0);
                             }});
}

/// `bottom` is the underside of the row's board.
ShelfRow AddRow(const Shelf& shelf, Node bay, const ShelfStyle& style, std::string_view goods, float bottom) {
    const std::string name{goods};
    const float size = shelf.pieceSize;
    const float middle = kBoardHeight + size / 2;
    ShelfRow row;
    row.goods = goods;
    row.root = bay.Child("Row").At(0, bottom + middle).Sized(kOpening.x, size);
    row.root.Art("Back", Format("shelves/{}_back", style.furniture)).Pivot(0.5f, 0).At(0, -middle);
    // A shape stays behind, to show what belongs in a gap or is still to be unlocked.
    for (const float x : kPieceX) {
        row.root.Art("Shape", "goods/" + name)
            .At(x, 0)
            .Sized(Vec2{size * 0.9f})
            .Tinted(kBlack.WithAlpha(0.16f));
    }
    row.unlocked = row.root.Layer("Goods");
    row.stock = row.unlocked.Layer("Stock");
    for (std::size_t number = 0; number < kPieceX.size(); ++number) AddPiece(row.stock, name, number, size);
    if (shelf.cleaning) {
        row.places = row.unlocked.Layer("Places").Inactive();
        for (const float x : kPieceX) AddSwapPlace(row.places, name, size).At(x, 0);
        shelf.cleaningLook->shown.push_back(row.places);
        shelf.cleaningLook->hidden.push_back(row.stock);
    }
    row.root.Art("Front", Format("shelves/{}_front", style.furniture)).Pivot(0.5f, 0).At(0, -middle);
    return row;
}

/// Wrapped like a present, with a star for each upgrade that it takes.
Node AddLock(Node bay, const ShelfStyle& style, int level) {
    const Node lock = bay.Child("Lock").At(0, kOpeningY).Sized(kOpening).Touchable();
    lock.Art("Pane", style.hasDoors ? "shelves/cooler_door" : "shelves/lock_pane");
    lock.Art("Ribbon", "shelves/lock_ribbon").Tinted(style.ribbon);
    const Node padlock = lock.Art("Padlock", "ui/lock").At(0, -34).Sized(96, 108);
    for (int star = 0; star < level; ++star) {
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
    const Vec2 hinge{-kOpening.x / 2, kOpeningY};
    const Node open = bay.unlocked.Art("OpenDoor", "shelves/cooler_door_open").Pivot(1, 0.5f).At(hinge);
    if (!shelf.cleaning) return;
    bay.door = bay.unlocked.Art("Door", "shelves/cooler_door").Pivot(0, 0.5f).At(hinge).Inactive();
    shelf.cleaningLook->shown.push_back(bay.door);
    shelf.cleaningLook->hidden.push_back(open);
}

ShelfBay AddBay(const Shelf& shelf, const ShelfStyle& style, int level,
                std::span<const std::string_view> kinds) {
    ShelfBay bay;
    bay.root = shelf.furniture.Child(Format("Bay{}", level + 1)).At(kBayX.at(level), kBayFoot);
    bay.root.Art("Frame", Format("shelves/{}_bay", style.furniture)).Pivot(0.5f, 0).At(0, -kBayFootMargin);
    float bottom = kOpeningY + kOpening.y / 2;
    for (const std::string_view goods : kinds) {
        bottom -= kOpening.y / static_cast<float>(kinds.size());
        bay.rows.push_back(AddRow(shelf, bay.root, style, goods, bottom));
    }
    bay.unlocked = bay.root.Child("Unlocked");
    if (style.hasDoors) AddDoor(shelf, bay);
    if (level > 0) bay.lock = AddLock(bay.root, style, level);
    return bay;
}

void AddSocket(Shelf& shelf) {
    const Vec2 at{366, -100};
    shelf.socket = shelf.floor.Art("Socket", "shelves/socket").At(at);
    const Node plug = shelf.floor.Art("Plug", "shelves/plugged_in").At(at);
    if (shelf.cleaning) shelf.cleaningLook->hidden.push_back(plug);
}

}  // namespace

std::vector<ShelfRow> Shelf::Rows() const {
    std::vector<ShelfRow> rows;
    for (const ShelfBay& bay : bays) rows.insert(rows.end(), bay.rows.begin(), bay.rows.end());
    return rows;
}

Shelf AddShelf(Node canvas, const Section& section, const ShelfStyle& style) {
    AddSurroundings(canvas, style.room);
    Shelf shelf;
    shelf.canvas = canvas;
    shelf.floor = canvas.Layer("Floor");
    shelf.furniture = canvas.Layer("Furniture");
    if (style.addCleaning) {
        shelf.cleaning = canvas.Layer("Cleaning");
        shelf.cleaningLook = shelf.cleaning.Add<ShelfDressing>();
    }
    if (style.hasPlug) AddSocket(shelf);

    std::span<const std::string_view> kinds = section.Goods();
    const std::size_t rowsToABay = (kinds.size() + shelf.bays.size() - 1) / shelf.bays.size();
    shelf.pieceSize = rowsToABay > 3 ? 98 : 118;
    for (int level = 0; level < std::ssize(shelf.bays); ++level) {
        const std::size_t count = std::min(rowsToABay, kinds.size());
        shelf.bays.at(level) = AddBay(shelf, style, level, kinds.first(count));
        kinds = kinds.subspan(count);
    }
    return shelf;
}

}  // namespace shop::content
