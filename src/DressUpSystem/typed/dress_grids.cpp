/*
 * Fills the category and item grids from the data assets and scrolls them from end to start. A
 * change of type arrives at `DressClass2Manager::OnEvent`, which opens the panel and, for a new
 * type, collects that category's items for `BasicGridAdapter`. A tap on an item runs the action
 * set in `Fill`, which records the selection, sends the item's event and refreshes the cells. The
 * delayed steps are run through `CallLater`.
 */
#include "DressUpSystem/typed/dress_grids.h"

#include "ui/panels/view_item_display.h"

namespace shop {
namespace {

constexpr float kFillDelay = 0.1f;
constexpr float kPauseAtBottom = 0.1f;
constexpr float kCategoryGlideTime = 1;
constexpr float kItemGlideTime = 0.8f;
constexpr float kTestGlideTime = 6;
constexpr char kNoData[] = "data is null!";

}  // namespace

void List1GridAdapter::ClickDefaultBtn() {
    // Scrolled out of view, it has no cell to press.
    if (!CellAt(0)) ScrollTo(0);
    if (const Ref<SceneObject> first = CellAt(0)) Holder(first).cell->BtnClick();
}

void BasicGridAdapter::SetItems(std::vector<std::optional<DressDataItem>> items) {
    // Only the first entry is measured. If it is blank or has no icon, `cellSize` keeps its
    // earlier value.
    if (!items.empty() && items.front() && items.front()->iconPrefab)
        cellSize = items.front()->iconPrefab->Size();
    // Cleared before the new items go in, since `Fill` compares by index and would light an
    // unrelated item in the new list.
    selectedIndex = -1;
    GridAdapter::SetItems(std::move(items));
}

void BasicGridAdapter::Fill(Ref<SceneObject> cell, int index) {
    const Ref<Class2GridAdapterItem> item = Holder(cell).cell;
    // A default item still has to be set, to clear the icon and the tap action of the item that
    // the recycled cell showed before.
    if (!Data[index]) return item->SetData({}, false, {});
    item->SetData(*Data[index], index == selectedIndex, {this, [this, item, index] {
                                                             // Set before `Refresh`, so that cells filled again
                                                             // light the new choice and darken the old one.
                                                             selectedIndex = index;
                                                             item->BtnClick();
                                                             Refresh();
                                                         }});
}

void DressClass1Manager::OnStart() {
    CallLater(kFillDelay, &DressClass1Manager::DisplayInit);
}

void DressClass1Manager::DisplayInit() {
    if (!dressClass1Data) return Log::Error(kNoData);
    gridAdapter->SetItems(dressClass1Data->dataList);
    // Leaves the list at its end; it glides back only when `ToTopShow` or `ShowAllItem` is called.
    ToBottomShow();
}

void DressClass1Manager::ShowAllItem() {
    ToBottomShow();
    CallLater(kPauseAtBottom, &DressClass1Manager::ToTopShow);
}

void DressClass1Manager::ToBottomShow() {
    gridAdapter->ScrollTo(gridAdapter->Count() - 1);
}

void DressClass1Manager::ToTopShow() {
    gridAdapter->SmoothScrollTo(0, kCategoryGlideTime);
}

void DressClass1Manager::AddBtn(const DressClass1& item) {
    btnPrefab->Copy(Object())->Get<Class1Btn>()->SetData(item);
}

void DressClass1Manager::SelectDefaultType() {
    if (dressClass1Data && dressClass1Data->GetDataCount() > 0) gridAdapter->ClickDefaultBtn();
}

void DressClass2Manager::OnEvent(const DressUpEvent& event) {
    if (event.EventName != DressUpEvent::kChangeType) return;
    Show();
    // Choosing the same type again only opens the panel, and so keeps the selection and the scroll
    // position.
    if (event.dressType != dressType) Choose(event.dressType);
}

void DressClass2Manager::Choose(DressType type) {
    // Set first, because `Display` fetches the items by this field.
    dressType = type;
    Display(type);
}

void DressClass2Manager::Display(DressType type) {
    if (!dressClass2Data || !dressData) return Log::Error(kNoData);
    std::vector<std::optional<DressDataItem>> items;
    const auto offer = std::ranges::find(dressClass2Data->dataList, type, &DressClass2::type);
    if (offer != dressClass2Data->dataList.end()) {
        // An id without a record stays in the list as a blank: for 3, 8 and 5 with 8 unknown, the
        // cells are 3, blank, 5.
        for (const int id : offer->dressItems) items.push_back(dressData->GetItemWithId(dressType, id));
    }
    gridAdapter->SetItems(std::move(items));
    ShowAllItem();
}

void DressClass2Manager::SetShown(bool shown) {
    // Repeated calls leave the panel alone. As `isShow` starts out false, a `Hide` before the
    // first `Show` does nothing.
    if (std::exchange(isShow, shown) == shown) return;
    if (const auto panel = Object()->Get<ViewItemDisplay>()) shown ? panel->Show() : panel->Hide();
}

void DressClass2Manager::ShowAllItem() {
    ToBottom();
    CallLater(kPauseAtBottom, &DressClass2Manager::ToTopShow);
}

void DressClass2Manager::ToBottom() {
    gridAdapter->ScrollTo(gridAdapter->Count() - 1);
}

void DressClass2Manager::ToTopShow() {
    gridAdapter->SmoothScrollTo(0, kItemGlideTime, true);
}

void DressClass2Manager::TestShowAllItem() {
    ToBottom();
    CallLater(kPauseAtBottom, &DressClass2Manager::TestToTopShow);
}

void DressClass2Manager::TestToTopShow() {
    gridAdapter->SmoothScrollTo(0, kTestGlideTime, true);
}

}  // namespace shop
