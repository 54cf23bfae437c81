#pragma once

#include <string>

#include "DressUpSystem/typed/dress_data.h"
#include "platform/scene/listening.h"

namespace shop {

/// Tells the typed wardrobe's components what the child has chosen.
struct DressUpEvent {
    static constexpr char kChangeType[] = "ChangeType";
    static constexpr char kChangeItem[] = "ChangeItem";

    std::string EventName;
    DressType dressType = DressType::Coat;
    int itemId = 0;

    /// What is sent. The field that a call does not set keeps its last value.
    static DressUpEvent& e() { return RunState<DressUpEvent>(); }

    static void Trigger(std::string name);
    static void ChangeType(DressType type);
    static void ChangeItem(int itemId);
};

/// The base of whatever follows the child's choices while it is enabled.
class DressUpManagerBase : public Extends<DressUpManagerBase, Listening<DressUpEvent>> {
public:
    void OnEvent(const DressUpEvent& event) override;
};

}  // namespace shop
