#pragma once

#include <string>
#include <vector>

#include "DressUpSystem/wardrobe/dress_up_data_item.h"
#include "foundation/my_message.h"

namespace shop {

class SampleScrollView2;
class ScaleController;
class ScrollRectTable;
class ViewItemDisplay;

/// The wardrobe: the child opens a category ("class 1"), picks an item ("class 2"), and the model wears its
/// picture (an "entity"). Objects that stand for a type are named "<prefix>_<type>".
class DressUpSystemCreate2 : public Extends<DressUpSystemCreate2> {
public:
    bool ShowAllClass1 = false;  ///< `Play` parades through the pages of categories.
    bool autoHideClass2 = true;  ///< Turning a page hides the items.
    Ref<ViewItemDisplay> Class1View;
    Ref<SampleScrollView2> class2View;
    Ref<SceneObject> classAllHideBtn;
    Ref<ViewItemDisplay> class1ShowBtnView;
    Ref<Button> class1ShowBtn;  ///< Brings the lists back.
    Ref<SceneObject> class2ArrowPack;
    Ref<ScaleController> scaleController1;
    std::vector<std::string> scale1TypeNames;
    Ref<ScaleController> scaleController2;
    std::vector<std::string> scale2TypeNames;
    std::vector<MutuallyExclusiveDressUpItem> MEList;
    Refs<DressUpDataItem> DefItemList;             ///< The default outfit,
    Refs<SceneObject> DefTypeList;                 ///< and the entity parents that it makes transparent.
    Ref<SceneObject> liZiPrefab;                   ///< An effect in place of the standard ones.
    std::string huanZhuangSoundName = "换装小件";  ///< Of an item appearing.
    Ref<SceneObject> finishBtn;
    DressUpChangeEvent dressUpChangeEvent;
    bool isDisplayModel = false;  ///< Only shows an outfit.
    MyMessage finMsg;
    Event<> finEvent;
    bool isShowParticle = true;
    std::string DataKey = "DressUpData";
    std::string LoadDataKey = "DressUpData";
    std::vector<std::string> saveTypes;  ///< Empty for all.
    std::vector<std::string> loadTypes;  ///< Empty for all.
    bool autoLoad = false;
    std::vector<std::string> specialTypeNames;  ///< The types that are painted on.
    Ref<SceneObject> dragItemParent;            ///< Of the paint tools.
    Refs<SceneObject> dragImageChangeTypes;     ///< One for each painted type.
    Refs<DressUpDataItem> class2DataList;
    Refs<DressUpDataItem> entityDataList;
    Refs<SceneObject> entityParentList;
    double lastClickTime = 0;  ///< Of `classAllHideBtn`.
    std::string currentTypeName;
    Ref<DressUpDataItem> currentItemName;  ///< The last item chosen, as is the next.
    Ref<DressUpDataItem> currentSelectItem;
    bool isfinishBtnShow = false;

    CALLABLE_BY_NAME(HideClass2, Finish, FinishImmediately)

    // The lists (dress_up_lists.cpp)

    void Play();
    void ChangeClass1(Ref<DressUpDataItem> entry);
    void ShowClass1();
    void HideClass2();
    void HideClassAll();
    void ShowFinishBtn();
    /// Hides the lists and saves the outfit.
    void PlayEnd();
    void Finish();
    /// Does not save.
    void FinishImmediately();
    void FinishLastType(const std::string& /*typeName*/) {}

    // What is worn (dress_up_outfit.cpp)

    /// With `displayAnim`, the tool of a painted type jumps.
    void ChangeItem(Ref<DressUpDataItem> entry, bool displayAnim);
    void ClearType(Ref<DressUpDataItem> entry);
    void DressUpItemActive(Ref<SceneObject> entity, bool value);
    /// Celebrates an entity that has come into view.
    void ShowParticle(Ref<SceneObject> target);
    void MutuallyExclusiveCheck(Ref<DressUpDataItem> entry) { ExcludeOpposites(entry->typeName); }
    void ShowItemImmediate(Ref<DressUpDataItem> entry) { Wear({entry->typeName, entry->itemName}); }
    /// Completes every active entity below the wardrobe.
    void ShowDisplay();
    void SetDefModel();
    void LoadData();
    void SaveData();

    Refs<DressUpDataItem> EntitiesOf(const std::string& typeName) const;

private:
    void OnStart() override;

    static std::string TypeOf(Ref<SceneObject> object);

    Ref<ScrollRectTable> CategoryTable() const;
    void WireButtons();
    void AimTools();
    void ZoomFor(const std::string& typeName);
    void PickFirstPainting();
    void HideLists();
    void Close();

    void Wear(const OutfitRecord& record);
    void ExcludeOpposites(const std::string& typeName);
    bool IsExcluded(const std::string& typeName) const;
    void PutAwayOthers(Ref<DressUpDataItem> entry);
};

}  // namespace shop
