#pragma once

#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "foundation/singleton.h"

namespace shop {

struct LimitExecStruct {
    std::string key;
    double lastExecTime = 0;  ///< Of the last call that was granted.
};

/// Spaces out sounds, hints and presses. Each component has its own history, which ends with the scene.
class LimitExec : public Singleton<LimitExec> {
public:
    std::unordered_map<Handle, std::map<std::string, LimitExecStruct>> data;

    /// True the first time, and again once more than `intervalTime` has passed since the last true. With a
    /// negative interval, only the first time.
    bool IsUsable(const std::string& key, float intervalTime, Ref<Component> component);
};

/// Lets a component do something once in a scene.
class LimitOnceExec : public Singleton<LimitOnceExec> {
public:
    std::unordered_map<Handle, std::set<std::string>> data;

    bool IsUsable(const std::string& key, Ref<Component> component);
};

}  // namespace shop
