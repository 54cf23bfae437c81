/*
 * Registers the templates that the wardrobe's builder loads by name: the table of names, two
 * scrolling lists and two buttons. Both lists follow one pattern, in which a cell template is made
 * first, given its parts and its tap, and then handed to AddGrid, which lays copies of it out in a
 * clipped viewport. The lists are placed from kBoothAt, so they move with the booth.
 */
#include "DressUpSystem/typed/dress_grids.h"
#include "content/kit/buttons.h"
#include "content/kit/panels.h"
#include "content/scenes/costumes/costume_parts.h"
#include "foundation/scene_helpers.h"
#include "foundation/sound/sound_controls.h"

namespace shop::content {
namespace {

constexpr float kListHeight = 476;
constexpr float kListY = -52;

Node Sparkles() {
    const Node effect = Resources::Load("Particle/Star")->Copy(Node::Template("Sparkles"));
    effect.Add<DestroyByTime>();
    return effect;
}

template <class Grid>
Ref<Grid> AddGrid(Node list, Node cell) {
    const Node node = list.Layer("Grid").Touchable();
    const Node viewport = node.Layer("Viewport");
    viewport.Add<Clip>();
    const Ref<Grid> grid = node.Add<Grid>();
    grid->viewport = viewport;
    grid->content = viewport.Child("Content");
    grid->horizontal = false;
    grid->cellPrefab = cell;
    // The size is read here, once, so the cell must have been sized before it is passed in.
    grid->cellSize = cell->Size();
    grid->spacing = Vec2{6};
    grid->padding = 6;
    return grid;
}

/// Its icon sinks under the finger.
Node MakeCellTappable(Node cell) {
    cell.Touchable().Add<Button>()->face = cell.Child("slot");
    return cell;
}

void DescribeCategoryList(Node list) {
    // The order matters: the picture goes in before MakeCellTappable adds the "slot" child, and
    // the tap is bound to the adapter item, which has to be on the cell by then.
    const Node cell = Node::Template("Category").Sized(110, 100);
    cell.Art("Views", "wardrobe/category");
    const Ref<Class1GridAdapterItem> item = cell.Add<Class1GridAdapterItem>();
    item->effectPrefab = Sparkles();
    OnTap(MakeCellTappable(cell), {item, &Class1GridAdapterItem::BtnClick}).Add<MyButtonSound>();

    list.Sized(128, kListHeight).At(kBoothAt + Vec2{-184, kListY});
    list.Add<DressClass1Manager>()->gridAdapter = AddGrid<List1GridAdapter>(list, cell);
}

void DescribeItemList(Node list) {
    const Node cell = Node::Template("Item").Sized(kCostumeCellSize);
    const Node card = cell.Panel("Views", "ui/card", {}).Stretched();
    // MakeCellTappable returns the cell it was given, so the adapter item lands on the same node
    // as the button.
    const Ref<Class2GridAdapterItem> item = MakeCellTappable(cell).Add<Class2GridAdapterItem>();
    item->selectedLightGO = card.Panel("Light", "ui/slot_selected", {}).Stretched();
    item->effectPrefab = Sparkles();

    list.Sized(354, kListHeight).At(kBoothAt + Vec2{72, kListY}).Tinted(palette::kCream);
    MakePopUp(list, DisplayAnimType::FadeFast)->SoundDelayTime = -1;
    const Ref<DressClass2Manager> manager = list.Add<DressClass2Manager>();
    manager->gridAdapter = AddGrid<BasicGridAdapter>(list, cell);
    // The manager and its grid must share one content node, so this follows AddGrid, which creates
    // it.
    manager->Content = manager->gridAdapter->content;
}

// The two buttons differ just in the component that receives the icon's image, so that type is the
// parameter.
template <class IconButton>
void DescribeButton(Node button) {
    const Node icon = button.Showing("wardrobe/category").Touchable().Art("Icon", "icons/shirt");
    button.Add<Button>()->face = icon;
    button.Add<IconButton>()->iconImg = icon.Get<Image>();
}

}  // namespace

void AddCostumeLists(Catalog& catalog) {
    using Builder = DressUpSystemCreate;
    // The builder's own constants are the keys, which keeps the names here and those it asks for
    // from drifting apart.
    catalog.templates[Builder::kDefaultCorrespondence] = [](Node node) {
        node.Add<DressTypeCorrespondence>();
    };
    catalog.templates[Builder::kCategoryList] = DescribeCategoryList;
    catalog.templates[Builder::kItemList] = DescribeItemList;
    catalog.templates[Builder::kCategoryButton] = DescribeButton<Class1Btn>;
    catalog.templates[Builder::kItemButton] = DescribeButton<Class2Btn>;
}

}  // namespace shop::content
