/*
 * Builds the panels for grown-ups on the title, which are the help sheet and three panels of
 * recommended games, together with the buttons down the right edge that open them. AddSheet gives
 * them a common frame, and the controller component of each panel then takes the sheet's backdrop
 * and close button. Game cards come from MakeSlot, either in a centred row through AddSlots or as
 * the template for the long list. The panels are built with the scene, and a tap only shows them.
 */
#include "content/scenes/title/title_services.h"

#include "content/kit/buttons.h"
#include "content/kit/labels.h"
#include "content/kit/lists.h"
#include "content/kit/panels.h"
#include "foundation/sound/sound_controls.h"
#include "platform/devices.h"
#include "platform/ui/layout.h"
#include "services/recommended/recommended_panels.h"
#include "services/support/customer_service_ctrl.h"

namespace shop::content {
namespace {

constexpr Vec2 kSlotSize{230, 280};
// With cards 230 wide, this leaves a gap of 20 between neighbours.
constexpr float kSlotPitch = 250;
constexpr int kNameSize = 26;

/// A modal whose card pops up by itself, with a heading and a close button.
struct Sheet {
    Node root;
    Node card;
    // The modal's own display. AddGameList uses it as the view that scales, while the other panels
    // take it as background and give the card a pop-up of its own.
    Ref<ViewItemDisplay> backdrop;
    Ref<Button> close;
};

Sheet AddSheet(Node canvas, std::string name, Vec2 size, const Phrase& heading) {
    const Modal modal = AddModal(canvas, std::move(name), size);
    modal.display->SoundDelayTime = -1;
    LocalLabel(modal.card, "Heading", heading, 44).Pinned(edge::kTop, 0, -66);
    const Node close = AddRoundButton(modal.card, "CloseBtn", "close", ButtonColor::Tomato);
    // The values follow the order of Sheet's fields, so reordering those means reordering these.
    return {modal.root, modal.card, modal.display, close.Pinned(edge::kTopRight, -16, -16).Get<Button>()};
}

void AddAdvice(Node card, float y, std::string_view icon, const Phrase& advice) {
    card.Art("Icon", Format("icons/{}", icon)).At(-370, y).Scaled(1.1f);
    // Centred at 50 and 730 wide, the words run from -315 to 415, which clears the icon at -370
    // and stays inside the help card, whose half width is 470. The 80 of height fits rows that are
    // 95 apart.
    const Ref<Text> text = LocalLabel(card, "Advice", advice, 27).At(50, y).Sized(730, 80).Get<Text>();
    text->align = TextAlign::Left;
    text->wrap = true;
}

/// A card with the icon above the name. It shows a gift until an icon has arrived.
Ref<RecommendedGameDisplayItem> MakeSlot(Node node, Vec2 size, int nameLines) {
    const Node face = node.Sized(size).Touchable().Panel("Face", "ui/card", size);
    node.Add<Button>()->face = face;
    node.Add<MyButtonSound>();
    const float nameHeight = GraphicsDevice::kLineHeight * static_cast<float>(kNameSize * nameLines);
    // The picture is a square that takes the height the name leaves over. The 36 is made up of 18
    // above the picture, 2 between picture and name, and 16 below the name, so a card 280 high has
    // 244 for the two together. More name lines mean a smaller picture.
    const float side = size.y - nameHeight - 36;
    const Node icon = face.Art("Icon", "icons/gift").Sized(side, side).Pinned(edge::kTop, 0, -18 - side / 2);
    const Node name =
        face.Child("Name").Sized(size.x - 32, nameHeight).Pinned(edge::kBottom, 0, 16 + nameHeight / 2);

    const Ref<RecommendedGameDisplayItem> slot = node.Add<RecommendedGameDisplayItem>();
    slot->image = icon.Get<Image>();
    // Icons that arrive later may have another shape than the gift, and must not be stretched to
    // the square.
    slot->image->keepAspect = true;
    slot->txt = name.Label("Text", "", kNameSize).Stretched().Get<Text>();
    slot->txt->wrap = true;
    slot->txt->shortens = true;
    // A name shorter than its space stays close under the picture instead of sinking to the
    // middle.
    slot->txt->anchor = TextAnchor::Top;
    return slot;
}

Refs<RecommendedGameDisplayItem> AddSlots(Node row, int count) {
    Refs<RecommendedGameDisplayItem> slots;
    for (int i = 0; i < count; ++i) {
        // Centres the row on its parent. Four cards stand at -375, -125, 125 and 375, three at
        // -250, 0 and 250. The division must be in floats, or an even count would be off by half a
        // card.
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * kSlotPitch;
        slots.push_back(MakeSlot(row.Child("Game").At(x, 0), kSlotSize, 2));
    }
    return slots;
}

Ref<RecommendedGameListCtrl> AddGameList(Node canvas) {
    const Sheet sheet = AddSheet(canvas, "GameList", kGameListSize, {"More games", "更多游戏"});
    sheet.card.At(kGameListAt);
    const Node content =
        MakeScrollList(sheet.card.Child("List").Sized(1040, 500).At(0, -40), Axis::Vertical)->content;
    // The parts below are placed by hand, so the list's own layout has to go before it can move
    // them. The height that it would have worked out is then set directly.
    content->Get<RowLayout>()->DestroyNow();
    content->rect.sizeOffset.y = 520;

    // The panel's arithmetic takes rows of 210 units, shown at seven tenths of their size.
    const Node grid = content.Child("Below")
                          .Sized(0, 0)
                          .Pinned(edge::kTop, 0, -400)
                          .Scaled(0.7f)
                          .Child("Grid")
                          .Sized(1425, 0);
    const Ref<GridLayout> layout = grid.Add<GridLayout>();
    // Five columns of 285 make up the grid's width of 1425, which at seven tenths is 997.5 and
    // fits the list's 1040.
    layout->columns = 5;
    layout->cellSize = {285, 210};
    layout->alignment = edge::kTopLeft;
    LocalLabel(content, "Subheading", {"All games", "全部游戏"}, 34).Pinned(edge::kTop, 0, -355);

    const Ref<RecommendedGameListCtrl> list = sheet.root.Add<RecommendedGameListCtrl>();
    list->scaleView = sheet.backdrop;
    list->backBtn = sheet.close;
    // Centred 160 below the top and 280 high, these cards reach from -20 to -300. The subheading
    // at -355 and the grid at -400 are spaced to follow, so a taller card means moving both.
    list->topViewItems = AddSlots(content.Child("Featured").Pinned(edge::kTop, 0, -160), 4);
    // A template for the list to make its items from, not a card on show. It is smaller than the
    // 285 by 210 cell, which leaves the gaps between cards, and has room for one line of name.
    list->itemPrefab = MakeSlot(Node::Template("Game"), {265, 200}, 1)->Object();
    list->subViewContent = grid;
    list->ScrollViewContent = content;
    return list;
}

// The two offer panels have these fields under the same names, so a template can fill them with no
// common base type. A field that only one of them has, such as exitBtn, is set by the caller.
template <class Panel>
Ref<Panel> AddChoice(const Sheet& sheet, int slots, float y) {
    const Ref<Panel> panel = sheet.root.Add<Panel>();
    panel->BGView = sheet.backdrop;
    panel->scaleView = MakePopUp(sheet.card);
    panel->backBtn = sheet.close;
    // Each row must fit its card: three slots span 730 of the exit offer's 860, and four span 980
    // of the next game offer's 1100.
    panel->displayItems = AddSlots(sheet.card.Child("Games").At(0, y), slots);
    return panel;
}

Ref<ExitWithRecommendedGame> AddExitOffer(Node canvas) {
    const Sheet sheet = AddSheet(canvas, "ExitOffer", {860, 560}, {"Before you go", "离开之前看一看"});
    const auto panel = AddChoice<ExitWithRecommendedGame>(sheet, 3, 25);
    const Node quit =
        AddWideButton(sheet.card, "QuitBtn", "exit", {"Quit", "退出"}, ButtonColor::Orange, 260);
    panel->exitBtn = quit.At(0, -188).Get<Button>();
    return panel;
}

Ref<GameOverWithRecommendedGame> AddNextGameOffer(Node canvas) {
    const Sheet sheet =
        AddSheet(canvas, "NextGameOffer", {1100, 450}, {"What shall we play next?", "接下来玩什么？"});
    return AddChoice<GameOverWithRecommendedGame>(sheet, 4, -35);
}

Node AddOpener(Node buttons, int row, std::string name, std::string_view icon, ButtonColor color) {
    const Node button = AddRoundButton(buttons, std::move(name), icon, color);
    // The mirror image of InLeftColumn, with the same pitch and scale. Row 0 belongs to the help
    // button and rows 1 to 3 to the recommended games.
    return button.Pinned(edge::kTopRight, -70, -64 - 98 * static_cast<float>(row)).Scaled(0.86f);
}

}  // namespace

void AddHelpPanel(Node canvas, Node buttons) {
    const Sheet sheet = AddSheet(canvas, "Help", {940, 580}, {"Help for grown-ups", "家长帮助"});
    AddAdvice(
        sheet.card, 135, "shop",
        {"Your child cleans the shop, serves the customers and fills the shelves. A hand shows what to do.",
         "孩子打扫商店、接待顾客、补充货架。小手会提示下一步怎么做。"});
    AddAdvice(sheet.card, 40, "shield",
              {"Nothing costs real money. Locks open with the game's coins, or with a short video.",
               "游戏中没有任何付费内容。锁住的物品用游戏金币或观看短片解锁。"});
    AddAdvice(sheet.card, -55, "save",
              {"The game saves itself and its photos in this folder. To start afresh, delete prefs.db there.",
               "存档和照片都保存在下面的文件夹里。删除其中的 prefs.db 即可重新开始。"});
    const Node folder = sheet.card.Panel("Folder", "ui/card", {820, 110}).At(0, -175);
    // A plain label, since the path is the same in either language. It is read once, when the
    // panel is built, and wraps because a folder's path can be long.
    folder.Label("Path", Devices::Current().dataFolder.string(), 24).Stretched({24, 10}).Get<Text>()->wrap =
        true;

    const Ref<CustomerServiceCtrl> help = sheet.root.Add<CustomerServiceCtrl>();
    help->bgView = sheet.backdrop;
    help->contentView = MakePopUp(sheet.card);
    // This controller is given its opener as a field, whereas the recommended panels are connected
    // through OnTap.
    help->openBtn = AddOpener(buttons, 0, "HelpBtn", "help", ButtonColor::Sky).Get<Button>();
    help->closeBtn = sheet.close;
}

void AddRecommendedGames(Node canvas, Node buttons) {
    // Leaving before anything is built keeps openers without a panel off the screen. The help
    // button above them is not affected.
    if (!AppList::HasService()) return;
    // C++ does not fix which argument is made first, the opener or the panel. They go under
    // different parents, so neither order changes how siblings are arranged.
    OnTap(AddOpener(buttons, 1, "GameListBtn", "games", ButtonColor::Grape),
          {AddGameList(canvas), &RecommendedGameListCtrl::Show});
    OnTap(AddOpener(buttons, 2, "NextGameOfferBtn", "gift", ButtonColor::Butter),
          {AddNextGameOffer(canvas), &GameOverWithRecommendedGame::Show});
    OnTap(AddOpener(buttons, 3, "ExitOfferBtn", "exit", ButtonColor::Orange),
          {AddExitOffer(canvas), &ExitWithRecommendedGame::Show});
}

}  // namespace shop::content
