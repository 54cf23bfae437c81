#pragma once

#include <string>
#include <vector>

#include "DressUpSystem/typed/dress_data.h"

namespace shop {

struct DressUpTypePackage {
    DressType dressType = DressType::Error;
    Ref<SceneObject> spriteTran = {};  ///< The category's object.
};

/// The parents of a type's icons and of its layers on the model.
struct DressUpResourcePackage {
    DressType dressType = DressType::Error;
    Ref<SceneObject> iconPackage = {};
    Ref<SceneObject> prefab1Package = {};
    Ref<SceneObject> prefab2Package = {};
    Ref<SceneObject> prefab3Package = {};
};

/// Sorts the parts of a model into types by their names: "Class1_" for a category, "Class2_" for its icons
/// and "Entity1_" to "Entity3_" for its layers, each with a word from `correspondence`.
class MyDressUpManager : public Extends<MyDressUpManager> {
public:
    static constexpr char kDefaultCorrespondence[] = "BaseData/DressTypeCorrespondenceBase";

    std::vector<DressUpTypePackage> typePackageList;
    std::vector<DressUpResourcePackage> PackageList;
    Ref<DressTypeCorrespondence> correspondence;

    void SetFilePath();
    /// Depth first, beginning with `object` itself.
    static void FindAllChildTransform(Ref<SceneObject> object, const std::string& prefix,
                                      Refs<SceneObject>& list);
    /// Null when there is none; good until the next scan.
    DressUpResourcePackage* GetDressUpResourcePackage(DressType type);

private:
    std::vector<DressUpTypePackage> PartsNamed(const std::string& prefix) const;
    void AssignLayers(const std::string& prefix, Ref<SceneObject> DressUpResourcePackage::*layer);
};

/// Makes a typed wardrobe of such a model. A scene runs its commands while it is being described:
/// `SetFilePath`, `CreateData`, and once the data assets are filled in, `AddUI` and `SetDefaultModel`.
class DressUpSystemCreate : public Extends<DressUpSystemCreate, MyDressUpManager> {
public:
    static constexpr char kCategoryList[] = "Prefab/List/Class1List";
    static constexpr char kItemList[] = "Prefab/List/Class2List";
    static constexpr char kCategoryButton[] = "Prefab/Button/Class1Btn";
    static constexpr char kItemButton[] = "Prefab/Button/Class2Btn";

    std::string path = "Assets/DressUpSystem/TempPath/Resources/DressUpData";
    bool CreateList1 = false;      ///< Adds a category grid.
    bool CreateAllButton1 = true;  ///< Makes a button of every category's object.
    Ref<DressData> dressData;
    Ref<DressClass1Data> dressClass1Data;
    Ref<DressClass2Data> dressClass2Data;
    Ref<SceneObject> spriteToParticlesPrefab;

    void CreateData();
    void AddUI();
    /// Puts on item 0 of every type.
    void SetDefaultModel();
    void SetRandomModel() {}

    Ref<DressClass1Data> CreateDressClass1Data() const;
    Ref<DressClass2Data> CreateDressClass2Data(Ref<DressData> data) const;
    Ref<DressData> CreateMainData() const { return dressData; }
    /// An item for each icon, numbered from 0. Their templates are for the scene to fill in.
    static DressDataList CreateDataList(DressType type, Ref<SceneObject> iconPackage,
                                        Ref<SceneObject> prefab1Package = {},
                                        Ref<SceneObject> prefab2Package = {},
                                        Ref<SceneObject> prefab3Package = {});
    void CreateModelManager(Ref<DressData> data);
    void AddList(Ref<DressData> data, Ref<DressClass2Data> class2Data);
    static void Deactivate(Ref<SceneObject> object) { object->SetActive(false); }

private:
    void OnStart() override;
};

}  // namespace shop
