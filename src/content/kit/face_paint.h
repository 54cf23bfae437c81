#pragma once

#include "content/kit/node.h"

namespace shop::content {

/// Makes a picture one that the brush paints into view.
void MakePaintable(Node node);

/// The brush, with its tip on `rest`; its `UIInteractiveManager` arms it. A press on any of `handles` picks
/// it up too, since a child who rubs the face, or takes hold of the palette, means to paint.
Node AddFaceBrush(Node rest, std::initializer_list<Node> handles);

}  // namespace shop::content
