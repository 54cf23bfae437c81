/*
 * Builds the cabinet from which the shopkeeper is dressed: the button that opens it, pages of
 * categories, a scrolling grid of garment cards, and the palette and brush for face paint. The
 * nodes report to one DressUpSystemCreate2, whose fields and lists are filled along the way, so
 * the order of calls matters: the item view must exist before cards are added to it, and the
 * brush's entry must come after the cards. The camera-like zoom on the head is tied to opening and
 * shutting here, while its positions are set with the model. DescribeCoinLock separately lays out
 * the cover of a garment that costs coins.
 */
#include <algorithm>

#include "DressUpSystem/wardrobe/dress_up_buttons.h"
#include "DressUpSystem/wardrobe/dress_up_entity.h"
#include "content/kit/buttons.h"
#include "content/kit/face_paint.h"
#include "content/kit/lists.h"
#include "content/kit/panels.h"
#include "content/scenes/wardrobe/wardrobe_parts.h"
#include "foundation/my_pennock.h"
#include "game/economy/gold_coin_lock_btn.h"
#include "platform/ui/layout.h"
#include "services/adverts/reward_btn.h"
#include "ui/animation/looping_anims.h"
#include "ui/lists/scroll_lists.h"
#include "ui/lists/selection_highlight.h"
#include "ui/my_ugui.h"
#include "ui/pointer_relays.h"
#include "ui/scale_controller.h"

namespace shop::content {
namespace {

// The open button and the shelves share this place, so the cabinet appears where it was tapped.
constexpr Vec2 kShelvesAt = kCabinetAt + Vec2{0, 11};
constexpr Vec2 kCardSize{128, 124};
constexpr int kColumns = 4;
constexpr float kCategoryPitch = 110;

void AddCategory(Node page, const GarmentKind& kind, Ref<DressUpSystemCreate2> wardrobe) {
    // Read before the new child is added, so the count is this button's own index on the page.
    // Indices 0 to 3 give columns -1.5 to 1.5, which puts the buttons at -165, -55, 55 and 165.
    const float column = static_cast<float>(page->ChildCount()) - (kColumns - 1) / 2.0f;
    const Node button = page.Child(kind.name).Sized(104, 104).At(column * kCategoryPitch, 0).Touchable();
    const Node face = button.Art("Face", "wardrobe/category");
    face.Art("Icon", "shopkeeper/categories/" + kind.name).Scaled(0.72f);
    button.Add<Button>()->face = face;
    AddEntry(button, DressUpLayer::Class1, kind.name);
    button.Add<DressUpClass1BtnClick>()->modelManager = wardrobe;
}

Ref<ScrollRectTable> AddCategories(Node shelves, Ref<DressUpSystemCreate2> wardrobe) {
    const Node node = shelves.Child("Categories").Sized(462, 132).At(0, 145);
    const Ref<ScrollRectTable> table = MakePagedTable(node, {0, -70});
    table->indexMarkParent->SetSize({64, 28});
    Node page;
    for (const GarmentKind& kind : GarmentKinds()) {
        // The first kind finds no page and makes one, and after that a full page calls for the
        // next. Six kinds would make a page of four and a page of two. With no kinds there is no
        // page at all.
        if (!page || page->ChildCount() == kColumns)
            page = MakeTablePage(Node(table->content).Child("Page"))->content;
        AddCategory(page, kind, wardrobe);
    }
    const auto arrow = [&](std::string name, std::string_view icon, float x) {
        return AddRoundButton(node, std::move(name), icon, ButtonColor::Orange).At(x, 0).Scaled(0.8f);
    };
    table->leftBtn = arrow("PageBackBtn", "back", -272).Get<Button>();
    table->rightBtn = arrow("PageOnBtn", "next", 272).Get<Button>();
    // Comes last, when the pages and both arrows are in place.
    table->Init();
    return table;
}

Node AddItem(const GarmentKind& kind, const std::string& name, const std::string& icon,
             Ref<DressUpSystemCreate2> wardrobe) {
    // The cards go into the view's content, so AddItems must have set class2View before the first
    // call.
    const Node rows = wardrobe->class2View->content();
    // Cards start inactive, since those of all kinds share this one grid and would otherwise show
    // together.
    const Node card =
        rows.Panel(Format("{}.{}", kind.name, name), "ui/card", kCardSize).Touchable().Inactive();
    card.Add<Button>()->face = card.Art("Face", icon);
    card.Add<DressUpClass2BtnClick>()->modelManager = wardrobe;
    // The list keeps the order of creation, on which AddBrush relies.
    wardrobe->class2DataList.push_back(AddEntry(card, DressUpLayer::Class2, kind.name, name));
    return card;
}

void AddItems(Node shelves, Ref<DressUpSystemCreate2> wardrobe) {
    const Node list = shelves.Child("Items").Sized(560, 272).At(0, -71);
    const Ref<SceneObject> rows = MakeScrollList(list, Axis::Vertical)->content;
    // Removed at once and not later, so that the grid added next is the only layout on these rows.
    rows->Get<RowLayout>()->DestroyNow();
    const Ref<GridLayout> grid = rows->Add<GridLayout>();
    grid->columns = kColumns;
    grid->cellSize = kCardSize;
    // Four cards of 128, three gaps of 12 and a padding of 6 on both sides come to 560, the width
    // of the list. Two rows need 248 + 12 + 12 = 272, its height. Changing one of these numbers
    // means changing the others.
    grid->spacing = Vec2{12};
    grid->padding = Vec2{6};
    grid->alignment = edge::kTopLeft;
    grid->fitToChildren = true;
    MakePopUp(list, DisplayAnimType::FadeFast)->SoundDelayTime = -1;
    wardrobe->class2View = list.Add<SampleScrollView2>();

    for (const GarmentKind& kind : GarmentKinds()) {
        for (const Garment& garment : kind.garments) {
            // Serves both as the path of the icon and as the key of the coin lock. A garment `red`
            // of the kind `tops` would have the key `tops/red` and the icon
            // `shopkeeper/tops/red_icon`.
            const std::string key = Format("{}/{}", kind.name, garment.name);
            const Node card = AddItem(kind, garment.name, Format("shopkeeper/{}_icon", key), wardrobe);
            if (garment.forVideo) card.Add<RewardBtn>();
            // Comes after the check for a video, since a garment without a price may still have a
            // reward button.
            if (garment.price == 0) continue;
            const Ref<GoldCoinLockBtn> lock = card.Add<GoldCoinLockBtn>();
            lock->key = key;
            lock->coinSpend = garment.price;
        }
        if (!kind.canGoWithout) continue;
        // Added after the kind's garments, so it is the last card among them. Its kind and item
        // name match the entity that AddEntities makes for going without.
        const Node clear = AddItem(kind, DressUpDataItem::kClear, "shopkeeper/categories/clear", wardrobe);
        FaceOf(clear).Scaled(0.8f);
        clear.Add<ItemSelectEffectBtn>()->ShowOnParent = false;
    }
}

/// The whole shopkeeper is seen while the cabinet is shut, and when it opens again on hats, hair, glasses or
/// face paint, the head is seen close up again with them.
void ZoomWithTheCabinet(Node open, Node shut, Ref<DressUpSystemCreate2> wardrobe) {
    const Callback seeWhole{wardrobe, [wardrobe] {
                                // Checked when the callback runs and not when the button is
                                // pressed, so a cabinet that stayed open keeps its close view.
                                if (!wardrobe->Class1View->isShowing())
                                    wardrobe->scaleController1->ToNormal();
                            }};
    // Once the press has been handled, since one too soon after the last leaves the cabinet open.
    shut.Add<PointerDown>()->trigger.Bind({wardrobe, [seeWhole] { MyPennock::Run(0, seeWhole); }});
    OnTap(open, {wardrobe, [wardrobe] {
                     wardrobe->class2View->Show();
                     // AddHeadZoom fills these names from the kinds worn on the head. For other
                     // kinds the count is 0 and the view stays as it is.
                     if (std::ranges::count(wardrobe->scale1TypeNames, wardrobe->currentTypeName) > 0)
                         wardrobe->scaleController1->ToZoom();
                 }});
}

Node AddBrush(Node parent, Ref<DressUpSystemCreate2> wardrobe) {
    const Node tools = parent.Layer("Tools");
    const Node tool = tools.Layer("Tool_paint").Inactive();
    // Listed after the paintings, it comes and goes with their buttons.
    wardrobe->class2DataList.push_back(AddEntry(tool, DressUpLayer::Class2, "paint"));
    wardrobe->dragItemParent = tools;
    wardrobe->dragImageChangeTypes = {tool};

    // The area stays still while the model moves: it lies where the zoom brings the face, so it
    // fits only the close view.
    const Node face = tool.Child("FaceArea").At(kCloseFaceAt).Sized(340, 300).Touchable();
    const Node palette = tool.Art("Palette", "wardrobe/palette").At(-112, -100).Touchable();
    const Node rest = palette.Child("Rest").At(-45, 50);
    const Ref<UIJumpAnim> jump = rest.Add<UIJumpAnim>();
    // The jump neither starts by itself nor repeats, which leaves it to be set off when the tool
    // is used.
    jump->autoStart = jump->isLoop = false;
    jump->durationMin = jump->durationMax = 0.5f;
    jump->jumpPower = 50;
    // The animation moves the resting place, and the brush goes with it as its child.
    tool.Add<DressUpUseToolAnim>()->item = rest;

    return AddFaceBrush(rest, {face, palette});
}

}  // namespace

Cabinet AddOpenCabinet(Node controls, Ref<DressUpSystemCreate2> wardrobe) {
    const Node open = AddRoundButton(controls, "OpenCabinetBtn", "shirt", ButtonColor::Pink);
    wardrobe->class1ShowBtn = open.At(kShelvesAt).Scaled(1.3f).Get<Button>();
    wardrobe->class1ShowBtnView = MakePopUp(open);

    const Node cabinet = controls.Layer("OpenCabinet");
    wardrobe->Class1View = MakePopUp(cabinet, DisplayAnimType::Fade);
    const Node shelves = cabinet.Art("Shelves", "wardrobe/shelves").At(kShelvesAt);
    const Ref<ScrollRectTable> categories = AddCategories(shelves, wardrobe);
    // Must come before AddBrush, which puts its entry behind the paintings in the same list.
    AddItems(shelves, wardrobe);

    const Node shut = AddRoundButton(shelves, "ShutCabinetBtn", "door", ButtonColor::Pink);
    wardrobe->classAllHideBtn = shut.At(-272, 250).Scaled(0.78f);
    MakePopUp(shut)->SoundDelayTime = -1;
    ZoomWithTheCabinet(open, shut, wardrobe);
    return {categories, AddBrush(cabinet, wardrobe)};
}

void DescribeCoinLock(Node overlay) {
    const Node face = overlay.Touchable().Layer("Face");
    const Node tag = face.Panel("Tag", "ui/counter", {112, 38}, {19, 0}).Pinned(edge::kBottom, 0, 17);
    tag.Art("Coin", "ui/coin").At(-37, 0).Scaled(0.56f);
    // Starts empty, as the price differs between garments and is not known to this function.
    tag.Label("Price", "", 28).Sized(70, 36).At(14, 1);
    const Node padlock = face.Art("Padlock", "ui/lock").Pinned(edge::kTopRight, -20, -22).Scaled(0.55f);
    overlay.Add<Button>()->face = face;
    OnTap(overlay, {padlock, [padlock] {
                        // A second tap may come while the padlock still swings. Finishing that
                        // swing first brings it back to rest, or the new one would start from a
                        // tilt and could leave it crooked.
                        Tween::StopAll(padlock, StopAt::End);
                        MyUGUI::PunchRotation(padlock);
                    }});
}

}  // namespace shop::content
