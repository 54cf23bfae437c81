#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/scene_object.h"

// What the typed wardrobe offers. Each data asset is a component on a template.

namespace shop {

// clang-format off
enum class DressType {
    Error, Coat, Pants, Earring, Necklace, Hair, Eyebrow, Pupil, Eyelash, EyeShadow, Shoe,
    Other1, Other2, Other3, Other4, Other5, Other6, Other7, Other8,
    Other9, Other10, Other11, Other12, Other13, Other14, Other15, Other16,
};
// clang-format on

std::string NameOf(DressType type);

/// A category.
struct DressClass1 {
    DressType type = DressType::Error;
    Ref<SceneObject> iconPrefab = {};
};

/// The ids of the items that a category offers.
struct DressClass2 {
    DressType type = DressType::Error;
    std::vector<int> dressItems = {};
};

/// Something to wear: its icon, and up to three layers on the model.
struct DressDataItem {
    int id = 0;
    Ref<SceneObject> iconPrefab = {};
    Ref<SceneObject> prefab = {};
    Ref<SceneObject> prefab2 = {};
    Ref<SceneObject> prefab3 = {};
};

struct DressDataList {
    DressType type = DressType::Error;
    std::vector<DressDataItem> dressItems = {};
};

/// A data asset that is a list of records.
template <class Record>
class DressTable : public Component {
public:
    std::vector<Record> dataList;

    int GetDataCount() const { return static_cast<int>(dataList.size()); }
    void AddItem(Record item) { dataList.push_back(std::move(item)); }
    const Record& GetItem(int index) const { return dataList.at(index); }
};

/// The categories, in the order shown.
class DressClass1Data : public Extends<DressClass1Data, DressTable<DressClass1>> {};

/// What each category offers.
class DressClass2Data : public Extends<DressClass2Data, DressTable<DressClass2>> {};

/// Every item there is, by type.
class DressData : public Extends<DressData, DressTable<DressDataList>> {
public:
    void Clear() { dataList.clear(); }
    std::optional<DressDataItem> GetItemWithId(DressType type, int id) const;
};

/// The words by which the parts of a model are named after their types.
class DressTypeCorrespondence : public Extends<DressTypeCorrespondence> {
public:
    struct DressTypeCorrespondenceItem {
        DressType dressType = DressType::Error;
        std::vector<std::string> customNameList = {};
    };
    /// Each name once, in the table's order, which decides between two words in one object's name.
    using Relationship = std::vector<std::pair<std::string, DressType>>;

    /// Filled from the outset, since an asset on a template is never enabled.
    std::vector<DressTypeCorrespondenceItem> dataList = DefaultTable();
    Relationship result;

    DressType GetDress(const std::string& customName) const;
    const Relationship& GetAllRelationship();

private:
    static std::vector<DressTypeCorrespondenceItem> DefaultTable();

    void OnEnable() override;
};

/// Labels an object with the item that it shows.
class DressUpItemInfo : public Extends<DressUpItemInfo> {
public:
    int id = 0;
    int dressType = 0;
};

}  // namespace shop
