#pragma once

#include "platform/core/math.h"

namespace shop {

enum class Key { Back, W, A, S, D };

/// The one pointer (the first finger, or the mouse) and the keys, as they stand in this frame.
class Input {
public:
    /// In pixels from the bottom left; once it is lifted, where it last was.
    static Vec2 PointerPosition();
    static bool PointerHeld();
    static bool PointerWentDown();
    static bool PointerWentUp();
    static bool KeyHeld(Key key);
    static bool KeyWentDown(Key key);

    // What the devices report. It takes effect at the start of a frame; a tap shorter than a frame is
    // spread over two. Fingers other than the first one down are ignored.
    static void FeedDown(Vec2 pixel, std::int64_t finger = 0);
    static void FeedMove(Vec2 pixel, std::int64_t finger = 0);
    static void FeedUp(std::int64_t finger = 0);
    static void FeedKey(Key key, bool down);
    /// Lets go of the pointer, without a click, and of every key.
    static void FeedFocusLost();

private:
    friend class App;
    /// Takes in what was fed and delivers the pointer's events.
    static void BeginFrame();
};

}  // namespace shop
