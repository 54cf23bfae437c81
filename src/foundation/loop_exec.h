#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "foundation/singleton.h"

namespace shop {

/// One repeating action of `LoopExec`.
struct ActionInfo {
    ActionInfo(Callback action, float interval, std::string name);
    ActionInfo(Callback action, float intervalMin, float intervalMax, std::string name);
    ActionInfo(Callback action, float interval);

    Callback ombrelAction;
    double nextTime = std::numeric_limits<float>::lowest();
    bool IsRandomIntervalTime = false;
    float intervalTime = 0;
    float intervalTimeMin = 0;
    float intervalTimeMax = 0;
    std::string key;
};

/// Repeats actions, such as a hint or a rubbing sound, until they are removed or the scene ends.
class LoopExec : public Singleton<LoopExec> {
public:
    /// Shared, so that a pass can hold on to an entry whose action adds or removes entries.
    std::vector<std::shared_ptr<ActionInfo>> actions;
    double nextTimeMin = 0;  ///< Nothing is due before this.

    /// The first run is at the next pass. An entry with the same key is replaced.
    void Add(Callback action, float intervalTime, const std::string& key);
    void AddWithRandomTime(Callback action, float intervalTimeMin, float intervalTimeMax,
                           const std::string& key);
    void Remove(const std::string& key);
    void Remove(const Callback& action);

private:
    void OnFrame() override;
    void Append(ActionInfo info);
    void ResetTime();
};

}  // namespace shop
