#pragma once

#include <filesystem>
#include <memory>

#include "platform/app.h"

namespace shop::desktop {

class SdlGraphics;

/// The game's window: it shows the frames, and feeds touch, mouse and keys to `Input`.
class Window {
public:
    /// Throws `std::runtime_error`, with one line for the user, when there is no display.
    Window(const std::filesystem::path& assetFolder, glm::ivec2 size, bool fullscreen);

    std::shared_ptr<GraphicsDevice> Graphics() const;
    /// For `AppSetup::screenSize`. On a high-density display it is more than the size asked for.
    glm::ivec2 PixelSize() const;

    /// Runs and draws frames until the game quits or the window is closed.
    void Run(App& app);

private:
    std::shared_ptr<SdlGraphics> graphics_;
};

}  // namespace shop::desktop
