#pragma once

#include <functional>
#include <memory>

#include "platform/core/callback.h"
#include "platform/time/easing.h"

namespace shop {

enum class LoopMode {
    Restart,
    BackAndForth,
    Incremental,  ///< Each round goes on from the end of the last by the same amount.
};

enum class StopAt {
    Here,
    End,             ///< Jumps to its end value, without its completion action.
    EndAndComplete,  ///< Jumps to its end value and runs its completion action.
};

/// A handle to a running change of a value; `tweens.h` starts them. It tests false once the tween is over,
/// and then ignores every call. A tween takes its start value when its delay ends, eases with OutQuad
/// unless told otherwise, and ends silently with its target. A copied component holds no running tweens.
class Tween {
public:
    static constexpr int kForever = -1;

    /// Sets the value for a progress that runs from 0 to 1, and beyond when it overshoots or adds up.
    using Apply = std::function<void(float progress)>;

    /// `begin` runs when the delay ends: it reads the start value and returns the function that applies it.
    /// Neither runs once `target` is gone.
    static Tween Start(Ref<Entity> target, float duration, std::function<Apply()> begin);
    /// Stops every tween of `target`. An object's tweens are separate from those of its components.
    static void StopAll(Ref<Entity> target, StopAt where = StopAt::Here);
    static bool IsAnyRunning(Ref<Entity> target);

    Tween() = default;
    Tween(const Tween& other);
    Tween& operator=(const Tween&) = default;

    Tween SetEasing(Easing easing) const;
    Tween SetCurve(std::function<float(float)> curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int rounds, LoopMode mode = LoopMode::Restart) const;
    /// Multiplies the game's time scale for this tween.
    Tween SetTimeScale(float scale) const;
    /// Goes by the real clock, and so keeps its pace while the game runs slowed.
    Tween InRealTime() const;
    /// Replaces the action set before.
    Tween OnComplete(Callback action) const;

    /// A tween that loops for ever has no end, and always stops where it is.
    void Stop(StopAt where = StopAt::Here) const;

    explicit operator bool() const;
    float Delay() const;
    /// Of all rounds together, without the delay.
    float Duration() const;

    struct State;

private:
    friend class App;
    static void AdvanceAll();

    template <class Change>
    Tween Changed(Change change) const;

    std::weak_ptr<State> state_;
};

}  // namespace shop
