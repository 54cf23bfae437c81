/*
 * Runs keyed callbacks repeatedly from OnFrame. Each entry carries its own due time, and
 * nextTimeMin is a lower bound of them all, so a frame with nothing due can return at once. Append
 * lowers that bound, and a pass rebuilds it after running what is due.
 */
#include "foundation/loop_exec.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/time/clock.h"

namespace shop {

ActionInfo::ActionInfo(Callback action, float interval, std::string name)
    : ombrelAction(std::move(action)), intervalTime(interval), key(std::move(name)) {}

ActionInfo::ActionInfo(Callback action, float intervalMin, float intervalMax, std::string name)
    : ombrelAction(std::move(action)),
      IsRandomIntervalTime(true),
      intervalTimeMin(intervalMin),
      intervalTimeMax(intervalMax),
      key(std::move(name)) {}

ActionInfo::ActionInfo(Callback action, float interval)
    : ombrelAction(std::move(action)), nextTime(0), intervalTime(interval) {}

void LoopExec::Add(Callback action, float intervalTime, const std::string& key) {
    Append({std::move(action), intervalTime, key});
}

void LoopExec::AddWithRandomTime(Callback action, float intervalTimeMin, float intervalTimeMax,
                                 const std::string& key) {
    Append({std::move(action), intervalTimeMin, intervalTimeMax, key});
}

void LoopExec::Remove(const std::string& key) {
    std::erase_if(actions, [&](const auto& entry) { return entry->key == key; });
}

void LoopExec::Remove(const Callback& action) {
    std::erase_if(actions, [&](const auto& entry) { return entry->ombrelAction == action; });
}

void LoopExec::Append(ActionInfo info) {
    Remove(info.key);
    actions.push_back(std::make_shared<ActionInfo>(std::move(info)));
    ResetTime();
}

// Can only lower the bound. After a removal it may lie too early, which costs one pass that
// rebuilds it.
void LoopExec::ResetTime() {
    for (const auto& entry : actions) nextTimeMin = std::min(nextTimeMin, entry->nextTime);
}

void LoopExec::OnFrame() {
    const double now = Time::Now();
    const double dueBy = now + Time::kTolerance;
    if (dueBy < nextTimeMin) return;
    // Raised first, because ResetTime takes a minimum and would otherwise stay at the old time.
    nextTimeMin = std::numeric_limits<float>::max();
    // Walks a copy, since an action may change the list; the find skips entries that an earlier
    // action of this pass removed.
    for (const auto& entry : std::vector(actions)) {
        if (dueBy < entry->nextTime || std::ranges::find(actions, entry) == actions.end()) continue;
        Guarded("LoopExec " + entry->key, entry->ombrelAction);
        // Counted from this pass, not from the due time: interval 2, due at 10 but run at 10.3,
        // gives 12.3, so missed runs are not made up.
        entry->nextTime = now + (entry->IsRandomIntervalTime
                                     ? Random::Game().Float(entry->intervalTimeMin, entry->intervalTimeMax)
                                     : entry->intervalTime);
    }
    ResetTime();
}

}  // namespace shop
