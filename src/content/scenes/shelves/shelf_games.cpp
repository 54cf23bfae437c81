#include "content/scenes/shelves/shelf_games.h"

#include "content/kit/buttons.h"
#include "content/kit/customer_figure.h"
#include "content/kit/labels.h"
#include "content/kit/lists.h"
#include "content/kit/panels.h"
#include "platform/ui/layout.h"
#include "ui/animation/looping_anims.h"
#include "ui/animation/timed_anims.h"

namespace shop::content {
namespace {

using namespace shelf_plan;

constexpr Vec2 kWishSize{124, 144};
constexpr Vec2 kTableSize{820, 136};
constexpr Vec2 kTagSize{202, 112};

void Pulse(Node node) {
    const Ref<UIScaleAnim> pulse = node.Add<UIScaleAnim>();
    pulse->scaleMin = Vec3{0.94f};
    pulse->scaleMax = Vec3{1.08f};
    pulse->durationMin = pulse->durationMax = 0.5f;
}

/// A slot that shows one of the shelf's pieces at `size`.
Node AddPictureSlot(Node parent, const Shelf& shelf, float size) {
    return parent.Child("Sample").Scaled(size / shelf.pieceSize);
}

Ref<RequirementDisplayItem> AddWish(Node list, const Shelf& shelf) {
    const Node wish = list.Panel("Wish", "ui/slot", kWishSize);
    const Ref<RequirementDisplayItem> row = wish.Add<RequirementDisplayItem>();
    row->imageSlot = AddPictureSlot(wish, shelf, 96).At(0, -15);
    // Above the goods, because the hint's hand covers what is below and to the right of them.
    const Node count = wish.Label("Count", "", 38).At(0, 48);
    // So that "x2" going to "x1" as a piece fades into the bubble reads as one of two given.
    count.Add<SpringOnChange>();
    row->numTxt = count.Get<Text>();
    wish.Add<ShoppingBasketCtrl>()->slot = wish.Child("Bought").At(0, -15);
    row->mark = wish.Art("Tick", "ui/tick").At(14, 40);
    return row;
}

Node AddWishList(Node parent, const Shelf& shelf, Ref<ShoppingGame> game) {
    // Far enough from the edges that it stays on the screen as it pops in and out.
    const Node list = parent.Child("WishList").At(kSideX - 6, 166);
    // The bubble grows upwards from its tail, with its rows.
    const Node bubble = list.Panel("Bubble", "ui/thought_bubble", {300, 336}).Pivot(0.5f, 0).At(0, -168);
    list.Art("Tail", "ui/thought_tail").At(-108, -200).Mirrored();
    const Ref<GridLayout> grid = bubble.Add<GridLayout>();
    grid->cellSize = kWishSize;
    grid->columns = 2;
    grid->spacing = Vec2{8};
    grid->padding = Vec2{14};
    grid->fitToChildren = true;
    for (int row = 0; row < ShoppingGame::kMostKinds; ++row) {
        game->requirementDisplayItems.push_back(AddWish(bubble, shelf));
    }
    return list;
}

Node PriceTagTemplate(const Shelf& shelf) {
    const Node tag = Node::Template("PriceTag").Sized(kTagSize);
    const Ref<ReplenishmentDisplayItems> row = tag.Add<ReplenishmentDisplayItems>();
    tag.Panel("Card", "ui/slot", kTagSize - Vec2{6, 2}).At(0, 3);
    row->imageSlot = AddPictureSlot(tag, shelf, 88).At(-43, 4);
    // High up, because the hint's hand covers what is below and to the right of the goods.
    const Node label = tag.Art("Label", "shelves/price_label").At(50, 22);
    row->numTxt = label.Label("Price", "", 28).At(5, 1).Get<Text>();
    row->mark = label.Art("Tick", "ui/tick");
    return tag;
}

void AddTable(Node parent, const Shelf& shelf, Ref<ReplenishmentGame> game) {
    const Node tray = parent.Panel("Table", "ui/tray", kTableSize + Vec2{36, 6}).At(kBayX[1], -222);
    game->uiView = MakePopUp(tray);
    game->table = MakePagedTable(tray.Child("Pages").Sized(kTableSize), {0, 72});
    game->table->leftBtn =
        AddRoundButton(tray, "Earlier", "back", ButtonColor::Sky).At(-482, 0).Get<Button>();
    game->table->rightBtn = AddRoundButton(tray, "Later", "next", ButtonColor::Sky).At(482, 0).Get<Button>();
    game->tableSlotParent = game->table->content;

    const Node page = Node::Template("Page");
    MakeTablePage(page)->content->Add<RowLayout>();
    game->tablePrefab = page;
    game->prefab = PriceTagTemplate(shelf);
}

void AddOffer(Node parent, Ref<ReplenishmentGame> game) {
    const Node card = AddPopUp(parent, "Offer", {284, 320}).At(kSideX, 180);
    card.Art("Van", "shelves/delivery_van").At(0, 74);
    LocalLabel(card, "Text", {"Free delivery", "免费补货"}, 30).At(0, -6);
    game->guangGaoView = card.Get<ViewItemDisplay>();
    game->guangGaoCancelBtn =
        AddRoundButton(card, "Decline", "close", ButtonColor::Tomato).At(-60, -82).Get<Button>();
    game->guangGaoCommitBtn =
        AddRoundButton(card, "Watch", "video", ButtonColor::Grape).At(60, -82).Get<Button>();
    game->uiView->finishDelegate.Bind({card, [offer = game->guangGaoView] { offer->Show(true); }});
}

}  // namespace

Ref<ShoppingGame> AddShopping(const Shelf& shelf) {
    const Node root = shelf.canvas.Layer("Shopping");
    const Ref<ShoppingGame> game = root.Add<ShoppingGame>();
    root.Add<WishListHint>();
    game->shoppingItemParent = shelf.furniture;

    const Node customer = root.Child("Customer").At(kSideX + 10, -170);
    const Node looks = AddCustomerFigure(customer).looks.Scaled(1.05f);
    game->guKeView = MakePopUp(customer, DisplayAnimType::MoveRight);

    const Node list = AddWishList(root, shelf, game);
    game->requirementView = MakePopUp(list);
    // What a child drops into the basket, or anywhere on the customer, goes to its row of the list.
    for (const Ref<RequirementDisplayItem>& row : game->requirementDisplayItems)
        row->Object()->Add<DropAreas>()->areas = {looks};
    // Goods that have no row are refused by the first one, or lower down by the list itself.
    const Node refusal = list.Child("Refusal").At(-30, -70);
    game->gouWuLan = refusal.Add<ShoppingBasketCtrl>();
    for (const Ref<DragItem>& piece : shelf.furniture->GetAllInChildren<DragItem>()) {
        piece->ChangeTarget({game->requirementDisplayItems.front()->Object(), refusal});
    }
    return game;
}

Ref<ReplenishmentGame> AddRestocking(const Shelf& shelf) {
    const Node root = shelf.canvas.Layer("Restocking");
    const Ref<ReplenishmentGame> game = root.Add<ReplenishmentGame>();
    root.Add<RestockHint>();
    game->goodsParent = shelf.furniture;
    for (const ShelfRow& row : shelf.Rows()) {
        const Node marker = row.root.Child(std::string{row.goods}).At(0, shelf.pieceSize / 4).Inactive();
        Pulse(marker.Art("OutOfStock", "shelves/out_of_stock"));
        game->queHuoGuideList.push_back(marker);
    }

    root.Art("Delivery", "shelves/trolley").At(kSideX + 58, -150).Scaled(0.82f);
    AddTable(root, shelf, game);
    AddOffer(root, game);

    const Node next = AddRoundButton(root, "Next", "next").At(kSideX, 150).Scaled(1.4f);
    Pulse(FaceOf(next));
    MakePopUp(next);
    game->nextBtn = next.Get<Button>();
    return game;
}

}  // namespace shop::content
