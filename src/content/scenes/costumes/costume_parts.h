#pragma once

#include "DressUpSystem/typed/dress_up_builder.h"
#include "content/kit/node.h"
#include "platform/scene/catalog.h"

namespace shop::content {

inline constexpr Vec2 kBoothAt{345, 5};
inline constexpr Vec2 kCostumeCellSize{164, 140};

/// The two lists, which fit the booth, their buttons and the standard table of names.
void AddCostumeLists(Catalog& catalog);

/// The shopkeeper with every costume, and the categories and icons, all named for the builder's scan.
Node AddCostumeModel(Node wardrobe);
/// The words in those names.
Ref<DressTypeCorrespondence> MakeCostumeNames();
/// Enters what the scan found in the builder's data assets.
void FillCostumeData(DressUpSystemCreate& builder);

}  // namespace shop::content
