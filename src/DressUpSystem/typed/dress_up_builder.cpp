/*
 * Builds the typed wardrobe from objects whose names carry a prefix for their role and a word for
 * their type. `SetFilePath` sorts them into the packages that the later steps read. `CreateData`
 * makes the data templates, and `AddUI` hands the data and the packages to the model manager and
 * the lists. `SetDefaultModel` comes last, since it needs the manager that `AddUI` puts on the
 * object.
 */
#include "DressUpSystem/typed/dress_up_builder.h"

#include "DressUpSystem/typed/dress_grids.h"
#include "DressUpSystem/typed/dress_model.h"

namespace shop {

void MyDressUpManager::SetFilePath() {
    // A correspondence that is already set takes precedence over the default one.
    if (!correspondence && Resources::Exists(kDefaultCorrespondence)) {
        correspondence = Resources::Load(kDefaultCorrespondence)->Get<DressTypeCorrespondence>();
    }
    if (!correspondence) {
        return Log::Error("找不到参照关系数据,请手动设置 \n correspondence can't find,please manual setting");
    }
    // Called for its effect: it fills `result`, which `PartsNamed` reads. Left out or moved down,
    // the parts would be matched against an empty or outdated list.
    correspondence->GetAllRelationship();

    typePackageList = PartsNamed("Class1_");
    // Emptied so that a second run doesn't double the packages. They have to be built from the
    // "Class2_" objects before any layer is assigned, because `AssignLayers` fills existing
    // packages and adds none.
    PackageList.clear();
    for (const auto& [type, icons] : PartsNamed("Class2_")) PackageList.push_back({type, icons});
    AssignLayers("Entity1_", &DressUpResourcePackage::prefab1Package);
    AssignLayers("Entity2_", &DressUpResourcePackage::prefab2Package);
    AssignLayers("Entity3_", &DressUpResourcePackage::prefab3Package);
}

// Visits an object before its children, beginning with `object` itself, and goes on below a match.
// Results are appended, so the caller passes an empty list.
void MyDressUpManager::FindAllChildTransform(Ref<SceneObject> object, const std::string& prefix,
                                             Refs<SceneObject>& list) {
    if (object->name.starts_with(prefix)) list.push_back(object);
    for (const Ref<SceneObject>& child : object->Children()) FindAllChildTransform(child, prefix, list);
}

// The pointer leads into `PackageList` and must not be kept once that list changes. If a type has
// two packages, the first is returned.
DressUpResourcePackage* MyDressUpManager::GetDressUpResourcePackage(DressType type) {
    const auto package = std::ranges::find(PackageList, type, &DressUpResourcePackage::dressType);
    return package == PackageList.end() ? nullptr : &*package;
}

std::vector<DressUpTypePackage> MyDressUpManager::PartsNamed(const std::string& prefix) const {
    Refs<SceneObject> objects;
    FindAllChildTransform(Object(), prefix, objects);
    std::vector<DressUpTypePackage> parts;
    for (const Ref<SceneObject>& object : objects) {
        // The first word in table order that occurs anywhere in the name decides. With the default
        // table, "Class2_头发耳环" contains both hair and earring and becomes `Earring`, which is
        // listed earlier.
        for (const auto& [word, type] : correspondence->result) {
            if (object->name.find(word) == std::string::npos) continue;
            parts.push_back({type, object});
            // Keeps an object from becoming two parts. One whose name has no known word is left
            // out.
            break;
        }
    }
    return parts;
}

// `layer` selects which member of the package is filled, so one loop serves all three layers. If
// two objects share a prefix and a type, the later one replaces the earlier.
void MyDressUpManager::AssignLayers(const std::string& prefix,
                                    Ref<SceneObject> DressUpResourcePackage::*layer) {
    for (const auto& [type, object] : PartsNamed(prefix)) {
        if (DressUpResourcePackage* package = GetDressUpResourcePackage(type)) {
            package->*layer = object;
        } else {
            Log::Info("dressUpResourcePackage is null:" + NameOf(type));
        }
    }
}

void DressUpSystemCreate::OnStart() {
    Log::Info("DressUpSystemCreate on " + Object()->name);
}

void DressUpSystemCreate::CreateData() {
    if (path.empty()) return Log::Info("Path is empty");
    dressClass1Data = CreateDressClass1Data();
    // `CreateMainData` is an argument here, so it runs before the second template is created.
    dressClass2Data = CreateDressClass2Data(CreateMainData());
    Log::Info("Finish");
}

Ref<DressClass1Data> DressUpSystemCreate::CreateDressClass1Data() const {
    Log::Info("Start CreateDressClass1Data");
    return Resources::CreateTemplate(path + "/DressClass1Data")->Add<DressClass1Data>();
}

Ref<DressClass2Data> DressUpSystemCreate::CreateDressClass2Data(Ref<DressData> /*data*/) const {
    Log::Info("Start CreateDressClass2Data");
    return Resources::CreateTemplate(path + "/DressClass2Data")->Add<DressClass2Data>();
}

DressDataList DressUpSystemCreate::CreateDataList(DressType type, Ref<SceneObject> iconPackage,
                                                  Ref<SceneObject>, Ref<SceneObject>, Ref<SceneObject>) {
    DressDataList list{type};
    // An id is the icon's position in its package: three icons get 0, 1 and 2. Putting a new icon
    // in front therefore shifts the ids of the rest, and the `TypeId` labels on the model have to
    // match.
    for (int id = 0; id < iconPackage->ChildCount(); ++id) list.dressItems.push_back({id});
    return list;
}

// Uses `dressData` and `dressClass2Data` as they are now, so both have to be set beforehand.
void DressUpSystemCreate::AddUI() {
    CreateModelManager(dressData);
    AddList(dressData, dressClass2Data);
}

void DressUpSystemCreate::CreateModelManager(Ref<DressData> data) {
    const Ref<DressModelManager> model = Object()->GetOrAdd<DressModelManager>();
    model->dressData = data;
    // `GetOrAdd` may return a manager from an earlier call, whose old paths would be found before
    // the new ones.
    model->entityPaths.clear();
    for (const DressUpResourcePackage& package : PackageList) {
        model->entityPaths.push_back(
            {package.dressType, package.prefab1Package, package.prefab2Package, package.prefab3Package});
    }
}

void DressUpSystemCreate::AddList(Ref<DressData> data, Ref<DressClass2Data> class2Data) {
    if (CreateList1) {
        const auto categories = Resources::Load(kCategoryList)->Copy(Object())->Get<DressClass1Manager>();
        categories->dressClass1Data = dressClass1Data;
        categories->btnPrefab = Resources::Load(kCategoryButton);
    }
    if (CreateAllButton1) {
        // Makes the "Class1_" objects themselves into buttons. This doesn't depend on
        // `CreateList1`, so a scene can have the list, the buttons, both or neither.
        for (const auto& [type, object] : typePackageList) object->GetOrAdd<Class1Btn>()->SetData({type});
    }
    // The item list is added whatever the two switches say.
    const auto items = Resources::Load(kItemList)->Copy(Object())->Get<DressClass2Manager>();
    items->dressClass2Data = class2Data;
    items->dressData = data;
    items->btnPrefab = Resources::Load(kItemButton);
}

void DressUpSystemCreate::SetDefaultModel() {
    for (const DressDataList& list : dressData->dataList) {
        // `CreateDataList` numbers from 0, so 0 is a type's first item. Types without items are
        // passed over, because asking for 0 there would take off the labelled pictures that have
        // another id.
        if (!list.dressItems.empty())
            Object()->Get<DressModelManager>()->ChangeDressUpItem(list.type, 0, false);
    }
}

}  // namespace shop
