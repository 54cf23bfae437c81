#pragma once

#include "DressUpSystem/typed/dress_buttons.h"
#include "DressUpSystem/typed/dress_up_event.h"
#include "platform/ui/recycling_grid.h"

namespace shop {

/// Finds the component of a grid's cell, whose pictures are under its child "Views".
template <class Cell>
struct MyGridItemViewsHolder {
    explicit MyGridItemViewsHolder(Ref<SceneObject> root) : views(root->Find("Views")) { CollectViews(); }

    void CollectViews() { cell = views->Parent()->template Get<Cell>(); }

    Ref<SceneObject> views;
    Ref<Cell> cell;
};

/// The grid of categories.
class List1GridAdapter : public Extends<List1GridAdapter, GridAdapter<DressClass1>> {
public:
    /// Chooses the first category.
    void ClickDefaultBtn();

private:
    using Holder = MyGridItemViewsHolder<Class1GridAdapterItem>;

    void Fill(Ref<SceneObject> cell, int index) override { Holder(cell).cell->SetData(Data[index]); }
};

/// The grid of a category's items. An entry without an item is a blank cell.
class BasicGridAdapter : public Extends<BasicGridAdapter, GridAdapter<std::optional<DressDataItem>>> {
public:
    int selectedIndex = -1;

    /// The cells take the size of the first item's icon.
    void SetItems(std::vector<std::optional<DressDataItem>> items);

private:
    using Holder = MyGridItemViewsHolder<Class2GridAdapterItem>;

    void Fill(Ref<SceneObject> cell, int index) override;
};

/// Fills the category grid, and scrolls through it to show how much there is.
class DressClass1Manager : public Extends<DressClass1Manager> {
public:
    Ref<DressClass1Data> dressClass1Data;
    Ref<SceneObject> btnPrefab;  ///< Has a `Class1Btn`.
    Ref<List1GridAdapter> gridAdapter;

    void DisplayInit();
    void ShowAllItem();
    void ToBottomShow();
    void ToTopShow();
    void AddBtn(const DressClass1& item);
    void SelectDefaultType();

    CALLABLE_BY_NAME(DisplayInit, ShowAllItem, ToBottomShow, ToTopShow, SelectDefaultType)

private:
    void OnStart() override;
};

/// Fills the item grid with the chosen category.
class DressClass2Manager : public Extends<DressClass2Manager, DressUpManagerBase> {
public:
    Ref<DressClass2Data> dressClass2Data;
    Ref<DressData> dressData;
    Ref<SceneObject> btnPrefab;
    Ref<SceneObject> Content;
    DressType dressType = DressType::Error;
    bool Horizontal = false;
    bool Vertical = true;
    Ref<BasicGridAdapter> gridAdapter;
    bool isShow = false;

    static Ref<DressClass2Manager>& instance() { return Registered<DressClass2Manager>(); }
    static Ref<DressClass2Manager> Instance() { return instance(); }

    void OnEvent(const DressUpEvent& event) override;
    void Display(DressType type);
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    void ShowAllItem();
    void ToBottom();
    void ToTopShow();

    // For trying a list out.
    void Fun1() { Choose(DressType::Other1); }
    void Fun2() { Choose(DressType::Other2); }
    void TestShowAllItem();
    void TestToTopShow();

    CALLABLE_BY_NAME(Show, Hide, ShowAllItem, ToBottom, ToTopShow, TestToTopShow)

private:
    void OnCreate() override { instance() = this; }

    void Choose(DressType type);
    void SetShown(bool shown);
};

}  // namespace shop
