/*
 * Builds two jobs in which stale goods are thrown away and fresh ones take their places. AddStall
 * fills nine boards and notes the stale pieces, with the places they cover, in a Stall.
 * AddTrashCan starts the move-out game, and AddMoveIn ties the move-in game to that game's
 * finEvent and the victory to its own. The fruit job hands its games ready lists of draggable
 * pieces, while the vegetable job gives them the items, marked places and a parent to work from.
 */
#include <array>

#include "content/kit/controls.h"
#include "content/kit/draggable.h"
#include "content/kit/game_frame.h"
#include "content/kit/goods_swap.h"
#include "content/kit/panels.h"
#include "content/kit/room.h"
#include "content/scenes/odd_jobs/odd_jobs.h"
#include "content/scenes/shelves/shelf.h"
#include "foundation/sound/my_play_sound.h"
#include "game/minigames/goods_swap/move_in_games.h"
#include "game/minigames/goods_swap/move_out_games.h"
#include "interaction/drag/drag_guides.h"
#include "platform/ui/layout.h"

namespace shop::content {
namespace {

using namespace shelf_plan;

// Heights of the boards in a bay, from top to bottom.
constexpr std::array<float, 3> kBoardY{152, 6, -140};
constexpr float kPieceSize = 96;
constexpr float kShelfScale = 1.15f;  ///< Of a piece on a board, against one in the basket.
constexpr float kTrashCanRadius = 170;
constexpr float kGapRadius = 110;

/// Two of a kind stand on each board.
struct Board {
    // Names the piece's node as well as its picture. Boards are listed in the order of AddStall,
    // bay by bay.
    std::string goods;
    bool hasStale = true;
};

/// Each stale piece covers the place for its fresh one.
struct Stall {
    // The two lists grow together in AddBoard, so one index means the same board in both. Boards
    // without a stale piece appear in neither.
    Node root;
    Refs<OldGoodsItem> stale;
    Refs<SceneObject> places;
};

// The outer node bears the name of the goods, which BuildFruitSwapScene reads back from a place to
// make the matching fresh piece.
Node AddPiece(Node parent, const std::string& goods, std::string_view folder = "goods") {
    const Node piece = parent.Child(goods).Sized(Vec2{kPieceSize});
    piece.Art("Picture", Format("{}/{}", folder, goods)).Sized(Vec2{kPieceSize});
    return piece;
}

// A staleSide of 1 puts the stale piece on the right, -1 on the left. With the top board at 152
// both pieces stand at y = 218, 60 to either side of the bay's middle.
void AddBoard(Stall& stall, const Board& board, Vec2 at, float staleSide) {
    stall.root.Art("Board", "swap/board").At(at + Vec2{0, 6});
    const Vec2 middle = at + Vec2{0, 66};
    const Vec2 aside{staleSide * 60, 0};
    const auto stand = [](Node piece, Vec2 place) { return piece.At(place).Scaled(kShelfScale); };
    stand(AddPiece(stall.root, board.goods), middle - aside);
    const Node place = stand(AddPiece(stall.root, board.goods), middle + aside);
    if (!board.hasStale) return;

    stall.places.push_back(place);
    // Three things share this spot, from back to front: the fresh piece's place, a faint dark
    // shape, and the stale piece. The shape is a separate node and so doesn't leave with the stale
    // piece.
    stall.root.Art("Shape", "goods/" + board.goods).At(middle + aside).Tinted(kBlack.WithAlpha(0.16f));
    const Node stale = stand(AddPiece(stall.root, board.goods, "goods/stale"), middle + aside);
    const Node haze = stale.Art("Haze", "ui/glow").Sized(130, 130).Tinted(Color::Hex(0x8fd12e));
    // Puts the haze behind the picture, which AddPiece had already added.
    haze->SetAsFirstSibling();
    stall.stale.push_back(stale.Add<OldGoodsItem>());
    stall.stale.back()->displayImg = stale->Find("Picture");
}

Stall AddStall(Node canvas, std::string_view bay, const RoomStyle& style,
               const std::array<Board, 9>& boards) {
    const Node room = AddRoom(canvas, style);
    room.Art("Window", "props/window").At(kSideX, 262).Scaled(0.72f);
    room.Art("Plant", "props/potted_plant").At(-578, -150).Scaled(0.8f);
    room.Art("FarBox", "props/box_closed").At(745, -150).Scaled(0.8f);
    room.Art("FarClock", "props/wall_clock").At(-720, 120);
    for (const float x : kBayX) room.Art("Bay", bay).Pivot(0.5f, 0).At(x, kBayFoot - 12);

    Stall stall;
    stall.root = canvas.Child("Stall");
    for (std::size_t index = 0; index < boards.size(); ++index) {
        // Three boards to a bay: index 5 gives bay 5 / 3 = 1 and board 5 % 3 = 2, the lowest one.
        // Since there is an odd number of boards in a bay, the stale side alternates both down a
        // bay and across from one bay to the next.
        const Vec2 at{kBayX[index / kBoardY.size()], kBoardY[index % kBoardY.size()]};
        AddBoard(stall, boards[index], at, index % 2 == 0 ? 1.0f : -1.0f);
    }
    return stall;
}

void MakeEasy(Ref<DragItem> item, float dropRadius) {
    item->dragStartSound = "click_btn";
    item->Trigger()->distance = dropRadius;
    // GetOrAdd keeps an item that already has a guide from getting a second one.
    item->Object()->GetOrAdd<DragItemLineGuide>();
}

/// Starts `game` too.
Ref<LaJiTongAnim> AddTrashCan(Node canvas, Ref<MoveOutGame> game, const Stall& stall) {
    const Ref<LaJiTongAnim> can = canvas.Child("TrashCan").Add<LaJiTongAnim>();
    // The can expects just as many pieces as there are stale ones: six in the fruit job, eight in
    // the vegetable job.
    can->scoreMax = static_cast<int>(stall.stale.size());
    game->moveTarget = can->Object();
    game->laJiTongView = DressTrashCan(can);
    // The items are read when the delayed start runs, not now, so the list may still grow until
    // then. Each is made easy and given its sound before Play.
    StartSoon({game, [game] {
                   for (const Ref<DragItem>& item : game->dragItems) {
                       MakeEasy(item, kTrashCanRadius);
                       item->Trigger()->triggerEvent.Add(
                           {item, [](Ref<SceneObject>) { MyPlaySound::Play("扔进垃圾箱", 0.2f); }});
                   }
                   game->Play();
               }});
    return can;
}

/// Gives each piece a home of its own in the basket, so that none shifts when another is taken.
void Pack(Ref<SceneObject> content) {
    const Ref<GridLayout> grid = content->Get<GridLayout>();
    // Arrange must run while the grid is on; switching it off then freezes the cells. Only after
    // that does each item take the basket as its parent, at the place it was given. The fresh
    // pieces must already hang under content.
    grid->Arrange();
    grid->SetEnabled(false);
    for (const Ref<DragItem>& item : content->GetAllInChildren<DragItem>()) {
        item->ChangeParent(content);
        MakeEasy(item, kGapRadius);
    }
}

/// The move-in game, which follows `before` and ends the job.
template <class Game>
Ref<Game> AddMoveIn(Node canvas, Ref<MoveOutGame> before, int columns) {
    const Node basket = canvas.Art("Basket", "swap/hamper").At(kSideX, -60);
    const Ref<Game> game = Node::Root("MoveIn").Add<Game>();
    basket.Panel("Lining", "ui/card", {284, 306}).At(0, -58).Tinted(paint::kPeach);
    const Node content = basket.Child("Pieces").At(0, -58).Sized(290, 310);
    const Ref<GridLayout> grid = content.Add<GridLayout>();
    grid->cellSize = Vec2{kPieceSize};
    grid->columns = columns;
    // Keeps the rows within the width of 290: two columns take 2 * 96 + 30 = 222, three take 3 *
    // 96 - 2 * 4 = 280. Six pieces in two columns or eight in three both make three rows, 3 * 96 +
    // 2 * 2 = 292 of the 310 in height.
    grid->spacing = {columns < 3 ? 30 : -4, 2};
    game->content = content;
    game->lanZiView = MakePopUp(basket);
    // Pack comes before Play, so the pieces have their homes and drop distance when the game
    // begins. Until the first game ends nothing here runs, which leaves the caller time to fill in
    // the targets.
    before->finEvent.Bind({game, [game] {
                               Pack(game->content);
                               game->Play();
                           }});
    AddProgressBar(canvas);
    game->finEvent.Bind(VictorySoon(AddSideGameFrame(canvas)));
    return game;
}

}  // namespace

void BuildFruitSwapScene() {
    const Node canvas = Node::RootCanvas();
    const Stall stall = AddStall(canvas, "shelves/fruit_bay", {.wall = Wall::Dots, .wallColor = paint::kRose},
                                 {{{"苹果"},
                                   {"菠萝", false},
                                   {"香蕉"},
                                   {"葡萄", false},
                                   {"草莓"},
                                   {"梨"},
                                   {"桃"},
                                   {"西瓜"},
                                   {"榴莲", false}}});

    const Ref<OldGoodsMoveOutGame> out = Node::Root("MoveOut").Add<OldGoodsMoveOutGame>();
    for (const Ref<OldGoodsItem>& goods : stall.stale)
        out->dragItems.push_back(MakeDraggable(goods->Object()));
    AddTrashCan(canvas, out, stall);

    const Ref<NewGoodsMoveInGame> in = AddMoveIn<NewGoodsMoveInGame>(canvas, out, 2);
    in->targets = stall.places;
    // One fresh piece for each covered place and in the same order, so that dragItems and targets
    // match index by index.
    for (const Ref<SceneObject>& place : stall.places)
        in->dragItems.push_back(MakeDraggable(AddPiece(in->content, place->name)));
}

void BuildVegetableSwapScene() {
    const Node canvas = Node::RootCanvas();
    const Stall stall =
        AddStall(canvas, "shelves/vegetables_bay", {.wall = Wall::Leaves, .wallColor = paint::kLemon},
                 {{{"胡萝卜"},
                   {"白菜"},
                   {"辣椒"},
                   {"西兰花"},
                   {"菠菜", false},
                   {"大蒜"},
                   {"菜花"},
                   {"黄瓜"},
                   {"青菜"}}});

    const Ref<OldGoodsMoveOutGame2> out = Node::Root("MoveOut").Add<OldGoodsMoveOutGame2>();
    out->oldGoodsItems = stall.stale;
    // Here the can's finEvent is what tells the move-out game to finish. The fruit job makes no
    // such link.
    AddTrashCan(canvas, out, stall)->finEvent.Bind({out, [out] { out->Finish(); }});

    // The places are marked by a component and found under the stall's root, so neither a list of
    // targets nor any fresh pieces are passed to this game.
    for (const Ref<SceneObject>& place : stall.places) place->Add<NewGoodsItem>();
    AddMoveIn<NewGoodsMoveInGame2>(canvas, out, 3)->targetParent = stall.root;
}

}  // namespace shop::content
