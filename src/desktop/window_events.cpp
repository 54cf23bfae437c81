/*
 * Translates SDL's mouse, touch, key and focus events into calls on `Input`. Mouse and touch
 * positions both become shares of the window, then pixels of the screen, and the left button is
 * fed as one more finger, so both take the same path.
 */
#include "desktop/window_events.h"

#include "platform/input/input.h"
#include "platform/ui/canvas.h"

namespace shop::desktop {
namespace {

constexpr std::int64_t kMouseFinger = -1;

/// From shares of the window, measured from its top left.
Vec2 ToPixel(Vec2 share) {
    // Flips the height, as the result counts from the bottom: on an 800 by 600 screen, the share
    // (0.25, 0.25) becomes (200, 450).
    return Vec2{share.x, 1 - share.y} * Vec2{Screen::Size()};
}

// `FeedUp` takes no position, so a release first moves the finger to where it was lifted.
void FeedContact(bool down, Vec2 share, std::int64_t finger) {
    if (down) return Input::FeedDown(ToPixel(share), finger);
    Input::FeedMove(ToPixel(share), finger);
    Input::FeedUp(finger);
}

void FeedKey(const SDL_KeyboardEvent& event) {
    // A held key sends further presses, which are dropped so that one hold is one press.
    if (event.repeat) return;
    const bool down = event.state == SDL_PRESSED;
    if (event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK) Input::FeedKey(Key::Back, down);
    // By position, so that they form a cross on every keyboard layout.
    if (event.keysym.scancode == SDL_SCANCODE_W) Input::FeedKey(Key::W, down);
    if (event.keysym.scancode == SDL_SCANCODE_A) Input::FeedKey(Key::A, down);
    if (event.keysym.scancode == SDL_SCANCODE_S) Input::FeedKey(Key::S, down);
    if (event.keysym.scancode == SDL_SCANCODE_D) Input::FeedKey(Key::D, down);
}

}  // namespace

void FeedInput(const SDL_Event& event, glm::ivec2 windowSize) {
    // In the window's own units, like the mouse's, which can differ from pixels. At least 1, so
    // that an empty window causes no division by zero.
    const Vec2 size = glm::max(windowSize, 1);
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            FeedContact(event.type == SDL_MOUSEBUTTONDOWN, Vec2{event.button.x, event.button.y} / size,
                        kMouseFinger);
            break;
        case SDL_MOUSEMOTION:
            // Hovering without the left button feeds nothing.
            if (!(event.motion.state & SDL_BUTTON_LMASK)) break;
            Input::FeedMove(ToPixel(Vec2{event.motion.x, event.motion.y} / size), kMouseFinger);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
            // SDL gives touches as shares already, so they are not divided by the size.
            FeedContact(event.type == SDL_FINGERDOWN, {event.tfinger.x, event.tfinger.y},
                        event.tfinger.fingerId);
            break;
        case SDL_FINGERMOTION:
            Input::FeedMove(ToPixel({event.tfinger.x, event.tfinger.y}), event.tfinger.fingerId);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: FeedKey(event.key); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::FeedFocusLost();
            break;
        default: break;
    }
}

}  // namespace shop::desktop
