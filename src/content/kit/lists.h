#pragma once

#include "content/kit/node.h"
#include "platform/scene/catalog.h"
#include "platform/ui/scroll_view.h"
#include "ui/lists/paged_table.h"

namespace shop::content {

/// Makes `node` a clipped list that scrolls along `axis`. Rows go into the view's `content`, which lines them
/// up and grows with them. Its bar is not drawn: children scroll by swiping and by arrows.
Ref<ScrollView> MakeScrollList(Node node, Axis axis);

/// Makes `node` a clipped table of pages, with a row of dots at `dotsAt`. Pages go into the table's
/// `content`, and then its `Init` lays them out.
Ref<ScrollRectTable> MakePagedTable(Node node, Vec2 dotsAt);

/// Makes `node` a page of a table. What it shows goes into the page's `content`.
Ref<ScrollRectTableItem> MakeTablePage(Node node);

/// The selection highlights and the empty list.
void AddListTemplates(Catalog& catalog);

}  // namespace shop::content
