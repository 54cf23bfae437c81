/*
 * Names garments by type and item, turns that into text and back, and looks types up in exclusive
 * groups. ToJsonData and OutfitRecord::Parse must keep to the same format.
 */
#include "DressUpSystem/wardrobe/dress_up_data_item.h"

#include <algorithm>

#include "platform/core/text_tools.h"

namespace shop {

std::optional<OutfitRecord> OutfitRecord::Parse(const std::string& text) {
    const std::size_t open = text.find('{');
    const std::size_t bar = text.find('|');
    const std::size_t close = text.find('}');
    // In "{Hat|Red}" the marks are at 0, 4 and 8, which gives "Hat" and "Red". A missing '{' or
    // '|' is npos and fails the comparisons; a missing '}' would pass them, hence the last test.
    if (open < bar && bar < close && close != std::string::npos) {
        return OutfitRecord{text.substr(open + 1, bar - open - 1), text.substr(bar + 1, close - bar - 1)};
    }
    Log::Info("Data Error:" + text);
    return std::nullopt;
}

bool DressUpDataItem::isClearItem() const {
    return ToLower(itemName) == ToLower(kClear);
}

std::string DressUpDataItem::ToJsonData() const {
    return "{" + typeName + "|" + itemName + "}";
}

void DressUpDataItem::FromJsonData(const std::string& text) {
    if (const auto record = OutfitRecord::Parse(text)) {
        typeName = record->typeName;
        itemName = record->itemName;
    }
}

bool MutuallyExclusiveDressUpItem::Contain(const std::string& typeName) const {
    return std::ranges::count(type1List, typeName) > 0 || std::ranges::count(type2List, typeName) > 0;
}

void MutuallyExclusiveDressUpItem::GetList(const std::string& typeName, std::vector<std::string>& sameList,
                                           std::vector<std::string>& difList) const {
    // A type in neither group is treated as one of the second, so ask Contain first. A type in
    // both counts as the first.
    const bool inFirst = std::ranges::count(type1List, typeName) > 0;
    sameList = inFirst ? type1List : type2List;
    difList = inFirst ? type2List : type1List;
}

}  // namespace shop
