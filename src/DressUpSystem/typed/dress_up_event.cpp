#include "DressUpSystem/typed/dress_up_event.h"

#include "platform/core/log.h"

namespace shop {

void DressUpEvent::Trigger(std::string name) {
    e().EventName = std::move(name);
    // A copy, so that a listener which sends an event of its own does not change this one for the rest.
    EventBus<DressUpEvent>::Send(DressUpEvent(e()));
}

void DressUpEvent::ChangeType(DressType type) {
    e().dressType = type;
    Trigger(kChangeType);
}

void DressUpEvent::ChangeItem(int itemId) {
    e().itemId = itemId;
    Trigger(kChangeItem);
}

void DressUpManagerBase::OnEvent(const DressUpEvent& event) {
    Log::Info(" Receive message: " + event.EventName);
}

}  // namespace shop
