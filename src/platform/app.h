#pragma once

#include <cstdint>

#include "platform/core/log.h"
#include "platform/core/run_state.h"
#include "platform/devices.h"
#include "platform/scene/catalog.h"

namespace shop {

struct AppSetup {
    Devices devices;
    Catalog catalog;
    LogSink log;
    std::uint32_t seed = 0;
    glm::ivec2 screenSize{1280, 720};
};

/// One run of the game. It owns all state that lasts a run, and only one exists at a time.
class App {
public:
    static constexpr std::string_view kIdentifier = "shopday";

    explicit App(AppSetup setup);
    ~App();

    /// Moves the game on by one frame that lasted `seconds`. Drawing is up to the caller.
    void Frame(double seconds);

    /// Asks whoever runs the frames to stop.
    static void Quit();
    static bool HasQuit();

private:
    RunStateStore state_;
};

}  // namespace shop
