#include "desktop/window.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "desktop/frame_pacing.h"
#include "desktop/sdl_graphics.h"
#include "desktop/window_events.h"
#include "platform/draw/display.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"

namespace shop::desktop {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr glm::ivec2 kSmallestWindow{320, 180};
constexpr int kIconPixels = 128;
/// After so many frames in which nothing moved, frames come more slowly until something does.
constexpr int kFramesBeforeDozing = 30;
constexpr int kDozeMilliseconds = 35;

/// Left to itself, SDL falls back on a driver that shows nothing.
void ChooseVideoDriver() {
    const auto isSet = [](const char* name) { return SDL_getenv(name) && *SDL_getenv(name); };
    if (isSet("SDL_VIDEODRIVER")) return;
    const bool x11 = isSet("DISPLAY");
    const bool wayland = isSet("WAYLAND_DISPLAY");
    if (!x11 && !wayland) throw std::runtime_error("cannot open a display: DISPLAY is not set");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, wayland ? "wayland,x11" : "x11", SDL_HINT_OVERRIDE);
}

/// The display's period where showing a picture does not wait for the display, so that no frame is drawn that
/// it would not show; a little under it where showing does, so that the renderer never misses its turn.
Seconds ShortestFrame(const SdlRenderer& renderer) {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(renderer.Window()), &mode);
    return Seconds((renderer.WaitsForDisplay() ? 0.92 : 1.0) /
                   (mode.refresh_rate > 0 ? mode.refresh_rate : 60));
}

/// False once the window is closed.
bool TakeEvents(SdlRenderer& renderer) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        // The window may have lost its picture, and a driver its targets.
        if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET) {
            if (renderer.PixelSize() != Screen::Size()) Screen::Resize(renderer.PixelSize());
            Display::Invalidate();
        }
        glm::ivec2 size;
        SDL_GetWindowSize(renderer.Window(), &size.x, &size.y);
        FeedInput(event, size);
    }
    return true;
}

}  // namespace

Window::Window(const std::filesystem::path& assetFolder, glm::ivec2 size, bool fullscreen) {
    ChooseVideoDriver();
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    graphics_ = std::make_shared<SdlGraphics>(assetFolder, std::make_unique<SdlRenderer>(size, flags));
    SDL_SetWindowMinimumSize(graphics_->Renderer().Window(), kSmallestWindow.x, kSmallestWindow.y);
    // An input method would swallow W, A, S and D.
    SDL_StopTextInput();
}

std::shared_ptr<GraphicsDevice> Window::Graphics() const {
    return graphics_;
}

glm::ivec2 Window::PixelSize() const {
    return graphics_->Renderer().PixelSize();
}

void Window::Run(App& app) {
    SdlRenderer& renderer = graphics_->Renderer();
    SDL_Window* window = renderer.Window();
    const Bitmap icon = graphics_->Rasterise("ui/window_icon", glm::ivec2{kIconPixels});
    SDL_SetWindowIcon(window, ViewOf(icon).get());

    Clock::time_point previous = Clock::now();
    FramePacing pacing;
    int stillFrames = 0;
    while (!App::HasQuit() && TakeEvents(renderer)) {
        if (SDL_GetWindowFlags(window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) {
            SDL_WaitEvent(nullptr);
            previous = Clock::now();
            continue;
        }
        const Clock::time_point start = Clock::now();
        const double seconds = Seconds(start - previous).count();
        app.Frame(seconds);
        previous = start;
        const Display::Refreshed shown = Display::Refresh();
        stillFrames = shown.drew ? 0 : std::min(stillFrames + 1, kFramesBeforeDozing);
        // The window may have moved to a display of another rate.
        const Seconds shortest = ShortestFrame(renderer);
        const Seconds period(pacing.Period(shortest.count(), seconds, shown, Input::PointerHeld()));

        std::this_thread::sleep_until(start + shortest);
        if (stillFrames == kFramesBeforeDozing) SDL_WaitEventTimeout(nullptr, kDozeMilliseconds);
        // A touch ends a longer frame at once.
        const auto rest =
            std::chrono::duration_cast<std::chrono::milliseconds>(start + period - Clock::now());
        if (rest.count() > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(rest.count()));
    }
}

}  // namespace shop::desktop
