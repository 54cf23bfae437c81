/*
 * Counts the wardrobe's change events and brings up a finish button once enough have come, either
 * by showing its own object or by calling `ShowFinishBtn` on the wardrobe beside it.
 */
#include "DressUpSystem/wardrobe/finish_checks.h"

#include <algorithm>

#include "DressUpSystem/wardrobe/dress_up_system.h"
#include "ui/panels/view_item_display.h"

namespace shop {
namespace {

constexpr int kChangesBeforeFinish = 3;

}  // namespace

void DressUpFinishBtn::OnStart() {
    count = 0;
    isShow = false;
    const auto wardrobe = Object()->GetInParents<DressUpSystemCreate2>();
    wardrobe->dressUpChangeEvent.Add(
        {this, [this](const std::string&, const std::string&) { ItemChanged(); }});
    Object()->GetOrAdd<Button>()->onClick.Add({wardrobe, &DressUpSystemCreate2::Finish});
}

void DressUpFinishBtn::ItemChanged() {
    // `isShow` turns true once, so the third change calls `Show` and the fourth does not.
    if (++count >= kChangesBeforeFinish && !std::exchange(isShow, true))
        Object()->Get<ViewItemDisplay>()->Show();
}

void DressUpFinishCheck2::OnStart() {
    Object()->Get<DressUpSystemCreate2>()->dressUpChangeEvent.Add(
        {this, [this](const std::string& typeName, const std::string&) { ItemChanged(typeName); }});
}

void DressUpFinishCheck2::ItemChanged(const std::string& typeName) {
    if (std::ranges::count(targetTypeNames, typeName) == 0) return;
    if (++count >= changeCount) Object()->Get<DressUpSystemCreate2>()->ShowFinishBtn();
}

void DressUpFinishCheck::ItemChanged(const std::string& typeName) {
    DressUpFinishCheck2::ItemChanged(typeName);
    // Erased after the base has counted it, so the next change of this type fails the base's test.
    // With `changeCount` at 3, three different types are then needed.
    if (oneTypeOneTime) std::erase(targetTypeNames, typeName);
}

}  // namespace shop
