#include "services/photos/screenshot_event.h"

#include "platform/core/log.h"

namespace shop {

void ScreenShotEvent::Trigger(const std::string& EventName) {
    e().EventName = EventName;
    // A copy, since a listener may send an event of its own before the others have heard this one.
    EventBus<ScreenShotEvent>::Send(ScreenShotEvent(e()));
}

void MyScreenShotEventBase::OnEvent(const ScreenShotEvent& event) {
    Log::Info(" Receive message: " + event.EventName);
}

}  // namespace shop
