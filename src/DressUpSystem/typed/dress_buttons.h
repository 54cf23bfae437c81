#pragma once

#include "DressUpSystem/typed/dress_data.h"
#include "platform/platform.h"

namespace shop {

/// A wardrobe button that shows a picture.
class DressIconBtn : public Extends<DressIconBtn> {
public:
    Ref<Image> iconImg;

    void SetIcon(Picture sprite);
    virtual void BtnClick() = 0;

private:
    void OnStart() override;
};

/// A category's button that stands by itself.
class Class1Btn : public Extends<Class1Btn, DressIconBtn> {
public:
    DressClass1 data;

    void SetData(const DressClass1& category) { data = category; }
    void BtnClick() override;
};

/// An item's button that stands by itself.
class Class2Btn : public Extends<Class2Btn, DressIconBtn> {
public:
    int itemId = 0;
    float minHeight = 50;
    float minWidth = 50;

    void SetData(const DressDataItem& item);
    void UpdateBtnSize();
    void BtnClick() override;
};

/// A cell of a wardrobe grid. It shows one icon after another as it is recycled.
class DressGridCell : public Extends<DressGridCell> {
public:
    Ref<SceneObject> iconEntity;
    Ref<SceneObject> effectPrefab;

    /// Puts a copy of `prefab` in the child "slot" of `parent`, in place of whatever was there.
    void SetPrefab(Ref<SceneObject> parent, Ref<SceneObject> prefab);
};

/// A category in the category grid. The scene binds its button to `BtnClick`.
class Class1GridAdapterItem : public Extends<Class1GridAdapterItem, DressGridCell> {
public:
    Ref<Image> iconImg;
    DressClass1 data;

    void SetData(const DressClass1& category);
    void BtnClick();
};

/// An item in the item grid.
class Class2GridAdapterItem : public Extends<Class2GridAdapterItem, DressGridCell> {
public:
    int itemId = 0;
    float minHeight = 50;
    float minWidth = 50;
    float marginX = 0;  ///< Added to the height,
    float marginY = 0;  ///< and this to the width.
    Ref<SceneObject> selectedLightGO;

    void SetData(const DressDataItem& item);
    /// `action` becomes what a tap does.
    void SetData(const DressDataItem& item, bool isSelected, Callback action);
    void UpdateBtnSize();
    void BtnClick();
};

}  // namespace shop
