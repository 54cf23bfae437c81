#pragma once

#include "platform/scene/component.h"

namespace shop {

/// The game's one-shot deferred call.
class MyPennock : public Extends<MyPennock> {
public:
    /// Runs `action` once after `delay` game seconds, never inside this call. A failure in it is only logged.
    static void Run(float delay, Callback action);

    void Play() {}
};

}  // namespace shop
