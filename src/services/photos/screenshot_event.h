#pragma once

#include <string>

#include "platform/scene/listening.h"

namespace shop {

/// Tells the scene that screenshot mode begins or ends.
struct ScreenShotEvent {
    static constexpr char kOpen[] = "OpenScreenShot";
    static constexpr char kClose[] = "CloseScreenShot";

    std::string EventName;

    /// The one record that is sent every time.
    static ScreenShotEvent& e() { return RunState<ScreenShotEvent>(); }
    static void Trigger(const std::string& EventName);
    static void SendEvent(bool isOpen) { Trigger(isOpen ? kOpen : kClose); }
};

/// The base of whatever comes or goes with screenshot mode.
class MyScreenShotEventBase : public Extends<MyScreenShotEventBase, Listening<ScreenShotEvent>> {
public:
    void OnEvent(const ScreenShotEvent& event) override;
};

}  // namespace shop
