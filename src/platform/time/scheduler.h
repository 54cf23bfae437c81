#pragma once

#include <string>
#include <string_view>

#include "platform/core/callback.h"

namespace shop {

/// Runs calls after a delay in game time, earliest first, and never inside the request.
class Scheduler {
public:
    /// A deferred call. It survives scene loads, though not the loss of its callback's owner.
    static void After(float delay, Callback callback, std::string tag = {});
    /// Drops the deferred calls of `owner` that carry `tag`.
    static void Cancel(Ref<Entity> owner, std::string_view tag);
    /// Drops every deferred call. Components' timed calls stay.
    static void CancelAll();

private:
    friend class App;
    friend class Component;
    friend class SceneObject;

    /// Repeats when `interval` is above 0.
    static void AddTimed(Ref<Entity> holder, float delay, float interval, Callback callback);
    /// Drops those equal to `only`, or all of the holder's when that is null.
    static void CancelTimed(Ref<Entity> holder, const Callback* only);
    static void RunDueCalls();
};

}  // namespace shop
