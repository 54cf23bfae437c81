/*
 * Builds scrolling lists, paged tables and their pages on nodes that the caller supplies, and
 * registers templates for two highlights and an empty list. In a list and in a table, a clipped
 * viewport holds a content node, and the component placed on the caller's node is told about both
 * that content and its helpers, such as a bar or dots. Callers then fill the content through the
 * returned component.
 */
#include "content/kit/lists.h"

#include "platform/ui/layout.h"
#include "ui/lists/scroll_lists.h"
#include "ui/lists/selection_highlight.h"

namespace shop::content {

Ref<ScrollView> MakeScrollList(Node node, Axis axis) {
    const bool upright = axis == Axis::Vertical;
    const Node viewport = node.Touchable().Layer("Viewport");
    viewport.Add<Clip>();

    // The rows start at the top or the left, and the content spans the list the other way.
    const Node rows = viewport.Child("Content");
    // With no size offset, an upright list's content is as wide as the viewport and has no height
    // of its own. The height comes from the row layout below, which fits itself to its children.
    rows->rect = {.anchorMin = upright ? edge::kTopLeft : edge::kBottomLeft,
                  .anchorMax = upright ? edge::kTopRight : edge::kTopLeft,
                  .pivot = upright ? edge::kTop : edge::kLeft,
                  .sizeOffset = Vec2{0}};
    const Ref<RowLayout> layout = rows.Add<RowLayout>();
    layout->axis = axis;
    layout->fitToChildren = true;

    const Ref<ScrollBar> bar = node.Child("Scrollbar").Add<ScrollBar>();
    bar->axis = axis;

    const Ref<ScrollView> view = node.Add<ScrollView>();
    view->viewport = viewport;
    view->content = rows;
    view->horizontal = !upright;
    view->vertical = upright;
    (upright ? view->verticalBar : view->horizontalBar) = bar;
    return view;
}

Ref<ScrollRectTable> MakePagedTable(Node node, Vec2 dotsAt) {
    const Node viewport = node.Layer("Viewport");
    viewport.Add<Clip>();
    // The dots hang on the table's node rather than in the viewport, so the clip does not cut them
    // off.
    const Node dots = node.Child("Dots").Sized(200, 28).At(dotsAt);
    dots.Add<RowLayout>();
    const Node dot = Node::Template("Dot");
    dot.Art("Picture", "ui/page_dot");

    const Ref<ScrollRectTable> table = node.Add<ScrollRectTable>();
    table->content = viewport.Layer("Content");
    table->indexMarkParent = dots;
    table->indexPrefab = dot;
    table->lightImg = Picture::Named("ui/page_dot_current");
    table->darkImg = Picture::Named("ui/page_dot");
    return table;
}

Ref<ScrollRectTableItem> MakeTablePage(Node node) {
    const Ref<ScrollRectTableItem> page = node.Touchable().Stretched().Add<ScrollRectTableItem>();
    page->content = node.Layer("Content");
    page->vertical = false;
    return page;
}

void AddListTemplates(Catalog& catalog) {
    catalog.templates["ItemSelectEffectBGPrefab"] = [](Node node) {
        node.Showing("ui/slot_selected").Stretched().Get<Image>()->sliceBorder = Vec2{40};
        node.Add<ItemSelectEffectBG>();
    };
    catalog.templates["ItemSelectEffectBGPrefab2"] = [](Node node) {
        // A negative margin makes the ring larger than its parent: -14 gives a size offset of 28,
        // so it reaches 14 units past each side. Stretched comes after Showing, because Showing
        // sets the natural size.
        node.Showing("ui/ring").Stretched(Vec2{-14}).Get<Image>()->keepAspect = true;
        node.Add<ItemSelectEffectBG2>();
    };
    catalog.templates["SampleScrollViewEmpty"] = [](Node node) {
        MakeScrollList(node.Sized(160, 520), Axis::Vertical);
        node.Add<SampleScrollView>();
    };
}

}  // namespace shop::content
