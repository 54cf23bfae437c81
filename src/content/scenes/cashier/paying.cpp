// The cashier desk while a customer pays.

#include "content/kit/buttons.h"
#include "content/kit/counter_goods.h"
#include "content/kit/customer_figure.h"
#include "content/kit/draggable.h"
#include "content/kit/hands.h"
#include "content/kit/panels.h"
#include "content/scenes/cashier/desk.h"
#include "foundation/helpers/activation.h"
#include "game/minigames/cashier/checkout.h"
#include "interaction/drag/drag_guides.h"
#include "ui/animation/looping_anims.h"

namespace shop::content::cashier {
namespace {

constexpr Vec2 kCustomerAt{-215, 122};
constexpr Vec2 kBagAt{250, -140};
constexpr int kBagOrder = 1;
constexpr int kDrawerOrder = 2;

/// The belt's moving top, in the belt's units, and the room that one kind of goods, 130 units square, takes
/// on it.
constexpr Vec2 kTrackMiddle{0, 18};
constexpr Vec2 kTrackSize{536, 190};
constexpr float kGoodsPitch = 134;
constexpr int kColumns = 6;
constexpr std::size_t kRoomAtFullSize = 4;
static_assert(2 * kTrackSize.x / kColumns <= kTrackSize.y, "two shrunk rows fit on the belt");

/// Two rows of six, from the scanner's end and from the front. Up to four kinds lie along the middle of the
/// belt at full size; more shrink towards the scanner's front corner until both rows fill the belt, so that
/// the fullest basket lies flat on it, no kind covering another.
void AddBeltPlaces(ShouYinTaiGameManager& game, Node belt) {
    const float shrunk = kTrackSize.x / (kColumns * kGoodsPitch);
    const Vec2 rightEnd = kTrackMiddle + Vec2{kTrackSize.x / 2, 0};
    const Vec2 first = rightEnd - Vec2{kGoodsPitch / 2, 0};
    // Shrunk, the first place is half a place in from the end and half a place down from the middle: the
    // front row's first, with the back row's above it.
    const float shrunkHalf = shrunk * kGoodsPitch / 2;
    const Vec2 shrunkFirst = rightEnd - Vec2{shrunkHalf, shrunkHalf};
    // The one point that stays put as the goods shrink.
    const Vec2 fixed = first - (first - shrunkFirst) / (1 - shrunk);

    const Node goods = belt.Child("Goods").At(fixed);
    const Node places = belt.Child("Places").At(fixed);
    game.dragItemParent = goods;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Vec2 step{-kGoodsPitch * static_cast<float>(column), kGoodsPitch * static_cast<float>(row)};
            game.dragItemPosArray.push_back(places.Child("Place").At(first - fixed + step));
        }
    }
    game.roomAtFullSize = kRoomAtFullSize;
    game.crowdedScale = shrunk;
}

/// The scanner is taller than the drawer, so it ducks while that is open.
void DuckBehindDrawer(ShouYinTaiGameManager& game, Node scanner) {
    const Ref<ScaleController> duck = scanner.Add<ScaleController>();
    duck->normalPos = {scanner->AnchoredPosition(), 0};
    duck->zoomPos = duck->normalPos + Vec3{0, -42, 0};
    duck->zoomScale = {0.74f, 0.74f, 1};
    duck->durationTime = 0.5f;
    game.part2StartBtn->onClick.Bind({duck, &ScaleController::ToZoom});
    game.lingQianGuiLeiGame->finEvent.Bind({duck, &ScaleController::ToNormal});
}

Node AddScanning(Node scanner) {
    const Node glass = scanner.Child("Glass").At(0, -30).Sized(130, 130);
    const Ref<SaoMiaoYiAnim> scan = glass.Add<SaoMiaoYiAnim>();
    scan->slot = glass;
    scan->image = scanner.Art("Flash", "cashier/scan_flash").Faded(0);
    return glass;
}

/// The customer waits, holds out the money once the till is open, and hops away with the bag.
void AddCustomer(ShouYinTaiGameManager& game, const Desk& desk) {
    const Node customer = desk.behindCounter.Child("Customer").At(kCustomerAt);
    const CustomerFigure figure = AddCustomerFigure(customer);
    figure.looks.Scaled(1.3f);
    game.guKe = customer;
    game.outScreenPos = desk.stage.Child("WayOut").At(-1300, kCustomerAt.y);

    const Ref<CustomerDisplayCtrl2> poses = customer.Add<CustomerDisplayCtrl2>();
    Connect(figure, *poses);
    game.customerDisplayCtrl2 = poses;
    game.part2StartBtn->onClick.Bind({customer, [figure] {
                                          SetAllActive(figure.waiting, false);
                                          SetAllActive(figure.paying, true);
                                      }});

    const Ref<UIJumpAnim> hop = figure.looks.Add<UIJumpAnim>();
    hop->autoStart = false;
    hop->durationMin = hop->durationMax = 0.35f;
    game.finEvent.Bind({hop, &UIJumpAnim::Play});
}

/// The bag comes and goes with the customer, but stands on the counter, in front of the goods that slide in.
void AddBag(ShouYinTaiGameManager& game, const Desk& desk) {
    const Node holder = desk.behindCounter.Child("BagPlace").At(kBagAt).Sorted(kBagOrder);
    const Node bag = holder.Child("Bag").Sized(190, 220);
    const Node filling = bag.Art("Filling", "cashier/bag_filling").At(0, -10).Scaled(0.8f);
    bag.Art("Paper", "cashier/bag");
    game.gouWuDaiPos = holder;

    game.scaleController1_2 = filling.Add<ScaleController>();
    game.scaleController1_2->normalScale = filling->LocalScale();
    game.scaleController1_2->zoomPos = {0, 88, 0};

    const Node paws = Node(game.guKe).Child("Paws").At(30, -50).Sized(260, 260);
    // The bag can be given to any part of the customer.
    paws.Add<DropAreas>()->areas = {game.guKe->Find("Looks")};
    game.gouWuDai = DropOnceInto(MakeDraggable(bag), paws);
    game.gouWuDai->fadeTime = 0.15f;
    bag.Add<DragItemLineGuide>();
}

/// Adds the drawer's slot for a value, and returns the template of its note.
Node AddSlotAndNote(Node drawer, int value, float x) {
    const std::string name = Format("Note{}", value);
    const std::string picture = Format("ui/note_{}", value);
    const Node slot = drawer.Art(name, "cashier/drawer_slot").At(x, 25);
    slot.Art("Under", picture).At(0, -20).Turned(-3);
    slot.Art("Sample", picture).At(0, -4);
    slot.Art("Clip", "cashier/note_clip").At(0, 60);
    slot.Add<LingQianAnim>();

    const Node note = Node::Template(name).Showing(picture);
    MakeDraggable(note)->ForgiveDropsOn(slot);
    note.Add<DragItemLineGuide>();
    return note;
}

/// The till's drawer slides over the counter, beside a dish of the customer's notes.
Ref<LingQianGuiLeiGame> AddChangeSorting(Node canvas) {
    const Node panel = canvas.Child("ChangeSorting").Sized(1240, 280).At(0, -134).Sorted(kDrawerOrder);
    MakePopUp(panel.Touchable(), DisplayAnimType::MoveDown)->SoundDelayTime = -1;
    const Node drawer = panel.Art("Drawer", "cashier/drawer").At(180, 0);

    const Ref<LingQianGuiLeiGame> game = panel.Add<LingQianGuiLeiGame>();
    game->targetPack = drawer;
    game->dragPack = panel.Art("Dish", "cashier/dish").At(-476, 0).Child("Notes").At(0, 10).Scaled(1.1f);
    game->gold1Prefab = AddSlotAndNote(drawer, 1, -318);
    game->gold5Prefab = AddSlotAndNote(drawer, 5, -106);
    game->gold10Prefab = AddSlotAndNote(drawer, 10, 106);
    game->gold20Prefab = AddSlotAndNote(drawer, 20, 318);
    return game;
}

/// The view leans towards the till while its button waits.
void AddTillButton(ShouYinTaiGameManager& game, const Desk& desk) {
    const Ref<ScaleController> zoom = desk.stage.Add<ScaleController>();
    zoom->zoomScale = {1.12f, 1.12f, 1};
    zoom->zoomPos = {-100, -16, 0};
    game.scaleController1 = zoom;
    const Node button = AddRoundButton(desk.till, "OpenTill", "till").At(0, -45).Scaled(1.35f);
    Beckon(button, Lure::Ripples);
    game.part2StartBtn = OnTap(button, {zoom, &ScaleController::ToNormal}).Get<Button>();
}

}  // namespace

Node AddCheckout(Node canvas, const Desk& desk) {
    const Node holder = canvas.Layer("Checkout");
    ShouYinTaiGameManager& game = *holder.Add<ShouYinTaiGameManager>();
    AddBeltPlaces(game, desk.belt);
    game.saoMiaoChu = AddScanning(desk.scanner);
    game.dragItemPrefab = CounterGoodsTemplate(game.saoMiaoChu);
    // The checkout sounds the pick-up itself.
    game.dragItemPrefab->Get<DragItem>()->dragStartSound.clear();
    game.coinSpendTotalTxt = desk.till.Label("Total", "$0", 58).Sized(200, 76).At(kTillScreen).Get<Text>();
    AddTillButton(game, desk);
    AddCustomer(game, desk);
    AddBag(game, desk);
    // Goods that a child puts straight into the bag are scanned first.
    game.saoMiaoChu->Add<DropAreas>()->areas = {game.gouWuDaiPos->Find("Bag")};
    game.lingQianGuiLeiGame = AddChangeSorting(holder);
    DuckBehindDrawer(game, desk.scanner);
    return holder;
}

}  // namespace shop::content::cashier
