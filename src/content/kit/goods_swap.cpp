/*
 * Builds the parts of the game in which stale goods are swapped for fresh ones: places on a shelf
 * with a stale and a fresh look, a trash can, and a basket with a card for each kind of goods.
 * `AddGoodsSwap` creates the `ReplenishmentGame2` and hands it the shelf, the card template and
 * both pop-up panels; the game then runs on these references.
 */
#include "content/kit/goods_swap.h"

#include "content/kit/panels.h"
#include "interaction/drag/drag_guides.h"
#include "platform/ui/layout.h"
#include "ui/animation/looping_anims.h"

namespace shop::content {
namespace {

constexpr float kSideX = 480;
// Sized to the basket's 290 by 310 area: two columns with a gap of 6 take 262 units, and two rows
// take 302, so four cards fit.
constexpr Vec2 kRowSize{128, 148};
constexpr float kBasketPieceSize = 100;
/// Two of a kind look alike, so a drop on the gap next door must count too.
constexpr float kDropRadius = 140;

/// It wobbles in a green haze, to stand out on a full shelf.
Node AddStaleLook(Node place, const std::string& goods, float size) {
    // The haze is added before the picture so that it lies behind it, and reaches past its edges:
    // 135 units for goods of 100.
    const Node look = place.Child("Stale");
    look.Art("Haze", "ui/glow").Sized(Vec2{size * 1.35f}).Tinted(Color::Hex(0x8fd12e));
    const Node picture = look.Art("Picture", "goods/stale/" + goods).Sized(size, size);
    const Ref<UILoopRotateAnim> wobble = picture.Add<UILoopRotateAnim>();
    wobble->angle1 = {0, 0, 6};
    wobble->angle2 = {0, 0, -6};
    wobble->durationMax = 0.8f;
    return look;
}

// Pieces keep their shelf size and their slots are scaled instead, so that each shows at 100
// units: for a `pieceSize` of 160 the scale is 0.625. `pieceSize` must not be zero.
Node RowTemplate(float pieceSize) {
    const Node card = Node::Template("BasketRow").Sized(kRowSize);
    card.Panel("Card", "ui/slot", kRowSize);
    const auto slot = [&](std::string name) {
        return card.Child(std::move(name)).At(0, 16).Scaled(kBasketPieceSize / pieceSize);
    };
    const Ref<RequirementDisplayItem2> row = card.Add<RequirementDisplayItem2>();
    row->imageSlot = slot("Sample").Faded(0.3f);
    // The faint sample shares its spot with the real pieces, so it must let touches through to
    // them.
    row->imageSlot->Get<AlphaGroup>()->blocksTouches = false;
    row->dragSlot = slot("Pieces");
    row->numTxt = card.Label("Count", "", 32).At(0, -51).Get<Text>();
    row->mark = card.Art("Tick", "ui/tick").At(16, -28);
    return card;
}

void ForgiveFreshDrops(Ref<ReplenishmentGame2> game) {
    for (const Ref<SceneObject>& piece : game->newDragItems)
        piece->Get<DragItem>()->Trigger()->distance = kDropRadius;
}

void AddBasket(Node parent, Ref<ReplenishmentGame2> game) {
    const Node basket = parent.Art("Basket", "swap/hamper").At(kSideX, -60);
    game->content = basket.Child("Rows").At(0, -52).Sized(290, 310);
    const Ref<GridLayout> grid = game->content->Add<GridLayout>();
    grid->cellSize = kRowSize;
    grid->columns = 2;
    grid->spacing = Vec2{6};
    game->lanZiView = MakePopUp(basket);
    // The wider drop distance is set on the pieces in `newDragItems` when this delegate fires, as
    // the list is read at that moment and not while the basket is being built.
    game->lanZiView->finishDelegate.Bind({game, [game] { ForgiveFreshDrops(game); }});
}

}  // namespace

Ref<ViewItemDisplay> DressTrashCan(Ref<GoodsBin> trashCan) {
    const Node can = Node(trashCan->Object()).Showing("swap/bin_back").At(kSideX + 20, -150);
    trashCan->slot = can.Child("Inside");
    trashCan->startPos = can.Child("Mouth").At(0, 170);
    trashCan->endPos = can.Child("Bottom").At(0, -20);
    // Added after "Inside", so that the front wall covers whatever is put into the can.
    can.Art("Front", "swap/bin_front");
    return MakePopUp(can);
}

Node AddSwapPlace(Node parent, const std::string& goods, float size) {
    const Node place = parent.Child(goods).Sized(size, size);
    const Ref<ReplenishmentGoodsItem> looks = place.Add<ReplenishmentGoodsItem>();
    // The swap's stale and fresh pieces are copies of the place, and each is to be dragged.
    place.Add<DragItemLineGuide>();
    // The stale look starts hidden, so a place looks fresh until the game changes it.
    looks->imageOld = AddStaleLook(place, goods, size).Inactive();
    looks->imageNew = place.Art("Fresh", "goods/" + goods).Sized(size, size);
    return place;
}

// `pieceSize` should equal the `size` given to `AddSwapPlace`, or the pieces won't fit their slots
// on the cards.
Ref<ReplenishmentGame2> AddGoodsSwap(Node parent, Node shelf, float pieceSize) {
    const Node root = parent.Layer("Swap");
    const Ref<ReplenishmentGame2> game = root.Add<ReplenishmentGame2>();
    game->targetParent = shelf;
    game->itemPrefab = RowTemplate(pieceSize);
    game->laJiTongTarget = root.Child("TrashCan");
    game->laJiTongView = DressTrashCan(game->laJiTongTarget->Add<LaJiTongAnim2>());
    AddBasket(root, game);
    return game;
}

}  // namespace shop::content
