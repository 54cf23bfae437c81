#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace shop {

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;
/// An empty value removes its key.
using PrefChanges = std::map<std::string, std::optional<PrefValue>>;

/// The device that keeps the preferences.
class PrefsStore {
public:
    virtual ~PrefsStore() = default;
    virtual PrefValues Load() = 0;
    /// All of them or none.
    virtual void Commit(const PrefChanges& changes) = 0;
};

}  // namespace shop
