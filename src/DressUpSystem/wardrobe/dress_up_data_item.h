#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace shop {

enum class DressUpLayer {
    Class1,  ///< A category button.
    Class2,  ///< An item button.
    Entity,  ///< A picture on the model.
};

/// One record of a saved outfit, written "{type|item}".
struct OutfitRecord {
    std::string typeName;
    std::string itemName;

    /// A malformed text is logged and gives nothing.
    static std::optional<OutfitRecord> Parse(const std::string& text);
};

/// Says which garment a button or a worn picture stands for.
class DressUpDataItem : public Extends<DressUpDataItem> {
public:
    /// The item that takes off whatever is worn of its type.
    static constexpr char kClear[] = "Clear";

    DressUpLayer dressUpLayer = DressUpLayer::Class1;
    std::string typeName;
    std::string itemName;

    bool isClearItem() const;
    std::string ToJsonData() const;
    /// A malformed text changes nothing.
    void FromJsonData(const std::string& text);
};

/// Carries the type and the item.
using DressUpChangeEvent = Event<std::string, std::string>;

/// Two groups of types that are never seen together, such as dresses against tops and bottoms.
struct MutuallyExclusiveDressUpItem {
    std::vector<std::string> type1List;
    std::vector<std::string> type2List;

    bool Contain(const std::string& typeName) const;
    /// The group that holds the type, and the other one.
    void GetList(const std::string& typeName, std::vector<std::string>& sameList,
                 std::vector<std::string>& difList) const;
};

}  // namespace shop
