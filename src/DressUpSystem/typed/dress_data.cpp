/*
 * Answers the lookups of the typed wardrobe: a type's name, an item by type and id, and a type by
 * the word used for it. A failed lookup returns `nullopt` or `Error`, which callers have to check.
 * `GetAllRelationship` flattens the table into `result`, which then stays available to be read
 * directly.
 */
#include "DressUpSystem/typed/dress_data.h"

#include <algorithm>
#include <array>

#include "platform/core/log.h"

namespace shop {

std::string NameOf(DressType type) {
    // Must keep the order of `DressType`, as the value is the index.
    constexpr std::array kNames{"Error",   "Coat",  "Pants",   "Earring",   "Necklace", "Hair",
                                "Eyebrow", "Pupil", "Eyelash", "EyeShadow", "Shoe"};
    const auto value = static_cast<std::size_t>(type);
    // The eleven names cover 0 to 10, so `Other3`, whose value is 13, gives 13 - 11 + 1 = 3.
    return value < kNames.size() ? kNames.at(value) : Format("Other{}", value - kNames.size() + 1);
}

std::optional<DressDataItem> DressData::GetItemWithId(DressType type, int id) const {
    for (const DressDataList& list : dataList) {
        // A type may be spread over several lists: if one lacks the id, the search goes on to the
        // next.
        if (list.type != type) continue;
        const auto item = std::ranges::find(list.dressItems, id, &DressDataItem::id);
        if (item != list.dressItems.end()) return *item;
    }
    Log::Info("dressItem is not exist");
    return std::nullopt;
}

std::vector<DressTypeCorrespondence::DressTypeCorrespondenceItem> DressTypeCorrespondence::DefaultTable() {
    using enum DressType;
    return {{Coat, {"衣服"}},      {Earring, {"耳环"}}, {Eyebrow, {"眉毛"}},  {Eyelash, {"睫毛"}},
            {EyeShadow, {"眼影"}}, {Hair, {"头发"}},    {Necklace, {"项链"}}, {Pants, {"裤子"}},
            {Pupil, {"美瞳"}},     {Shoe, {"鞋"}}};
}

void DressTypeCorrespondence::OnEnable() {
    if (dataList.empty()) dataList = DefaultTable();
}

DressType DressTypeCorrespondence::GetDress(const std::string& customName) const {
    for (const auto& [type, names] : dataList) {
        if (std::ranges::find(names, customName) != names.end()) return type;
    }
    return DressType::Error;
}

const DressTypeCorrespondence::Relationship& DressTypeCorrespondence::GetAllRelationship() {
    result.clear();
    for (const auto& [type, names] : dataList) {
        for (const std::string& name : names) {
            const auto known = std::ranges::find(result, name, &Relationship::value_type::first);
            if (known == result.end()) {
                // The first type to claim a word keeps it; a repeat is only logged, even within
                // the same type.
                result.emplace_back(name, type);
            } else {
                Log::Error(Format("定义错误，有重复的customName:{},dressType1:{},dressType2:{}", name,
                                  NameOf(known->second), NameOf(type)));
            }
        }
    }
    return result;
}

}  // namespace shop
