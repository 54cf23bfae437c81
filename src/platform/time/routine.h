#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "platform/core/ref.h"

namespace shop {

class Component;

/// A component's method that waits across frames with `co_await Wait{}`. Pass it to `StartRoutine`. Its
/// parameters must be values or `Ref`s, since it outlives the call.
class Routine {
public:
    struct promise_type {
        double wakeTime = 0;
        /// Set by what a routine awaits other than time, and asked once a frame until it holds.
        std::function<bool()> isReady;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(coroutine_, other.coroutine_);
        return *this;
    }
    ~Routine() {
        if (coroutine_) coroutine_.destroy();
    }

private:
    friend class App;
    friend class Component;

    explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

    static void Start(Ref<Component> owner, Routine routine);
    static void ResumeAll();

    Coroutine coroutine_;
};

/// Waits for so many game seconds, and at least until the next frame.
struct Wait {
    float seconds = 0;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Coroutine coroutine) const;
    void await_resume() const {}
};

}  // namespace shop
