/*
 * Grants or refuses repeated actions by component handle and key.
 */
#include "foundation/limit_exec.h"

#include "platform/time/clock.h"

namespace shop {

bool LimitExec::IsUsable(const std::string& key, float intervalTime, Ref<Component> component) {
    const double now = Time::Now();
    const auto [entry, isFirst] = data[component.GetHandle()].try_emplace(key, LimitExecStruct{key, now});
    if (isFirst) return true;
    double& last = entry->second.lastExecTime;
    // A refusal leaves the time alone, so waiting counts from the last grant: with interval 2 and
    // a grant at 10, 11 is refused and 13 granted.
    if (intervalTime < 0 || now <= last + intervalTime + Time::kTolerance) return false;
    last = now;
    return true;
}

bool LimitOnceExec::IsUsable(const std::string& key, Ref<Component> component) {
    return data[component.GetHandle()].insert(key).second;
}

}  // namespace shop
