#pragma once

#include "DressUpSystem/wardrobe/dress_up_system.h"
#include "content/kit/shopkeeper.h"
#include "ui/lists/paged_table.h"

namespace shop::content {

inline constexpr Vec2 kCabinetAt{300, -5};
/// Where the face is while the head is seen from close up.
inline constexpr Vec2 kCloseFaceAt{-330, 10};

/// Makes `node` stand for an item of a kind.
Ref<DressUpDataItem> AddEntry(Node node, DressUpLayer layer, std::string kind, std::string item = {});

/// Stands the shopkeeper under the wardrobe's object, with every picture as one of its entities.
Shopkeeper AddModel(Ref<DressUpSystemCreate2> wardrobe);

struct Cabinet {
    Ref<ScrollRectTable> categories;
    Node brush;
};

/// The open cabinet with its categories, items and paint brush, and the buttons that open and shut it.
Cabinet AddOpenCabinet(Node controls, Ref<DressUpSystemCreate2> wardrobe);

/// The backdrop that takes the room's place in screenshot mode. Returns the part of it that the zoom
/// enlarges.
Node AddPhotoStudio(Node canvas);
/// Screenshot mode, for which the model steps into the middle of that `set` and the `coach` keeps quiet.
/// The scene's effects must be in `canvas` already.
void AddPhotoSession(Node canvas, Node set, Node modelLayer, Node cameraButton, Ref<Component> coach);

/// Fills in the template that covers an item which has still to be bought.
void DescribeCoinLock(Node overlay);

}  // namespace shop::content
