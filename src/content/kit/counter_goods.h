#pragma once

#include "content/kit/node.h"
#include "platform/scene/catalog.h"

namespace shop::content {

/// The template of one kind of goods on a counter: a `CommodityItemCtrl` and a `DragItem`, 130 units square,
/// whose barcode is still invisible. While it is armed, the hand points to it. `target` sets its hit radius.
Node CounterGoodsTemplate(Ref<SceneObject> target);

/// The two pictures of every kind of goods, which such a template loads.
void AddGoodsPictures(Catalog& catalog);

}  // namespace shop::content
