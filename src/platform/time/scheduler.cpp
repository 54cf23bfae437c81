#include "platform/time/scheduler.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/run_state.h"
#include "platform/time/clock.h"

namespace shop {
namespace {

struct Call {
    double due = 0;
    Callback callback = {};
    std::string tag = {};
    std::optional<Ref<Entity>> holder = {};  ///< Set for a timed call.
    float interval = 0;
    std::uint64_t pass = 0;  ///< The pass during or after which it was asked for.
};

struct Calls {
    std::vector<Call> waiting;  ///< By due time, then by order of asking.
    std::uint64_t pass = 0;

    void Add(float delay, Call call) {
        call.due = Time::Now() + std::max(delay, 0.0f);
        call.pass = pass;
        const auto place = std::ranges::upper_bound(waiting, call.due, {}, &Call::due);
        waiting.insert(place, std::move(call));
    }
};

}  // namespace

void Scheduler::After(float delay, Callback callback, std::string tag) {
    RunState<Calls>().Add(delay, {.callback = std::move(callback), .tag = std::move(tag)});
}

void Scheduler::Cancel(Ref<Entity> owner, std::string_view tag) {
    std::erase_if(RunState<Calls>().waiting, [&](const Call& call) {
        return !call.holder && call.tag == tag && call.callback.GetOwner() == owner;
    });
}

void Scheduler::CancelAll() {
    std::erase_if(RunState<Calls>().waiting, [](const Call& call) { return !call.holder; });
}

void Scheduler::AddTimed(Ref<Entity> holder, float delay, float interval, Callback callback) {
    RunState<Calls>().Add(delay, {.callback = std::move(callback), .holder = holder, .interval = interval});
}

void Scheduler::CancelTimed(Ref<Entity> holder, const Callback* only) {
    std::erase_if(RunState<Calls>().waiting, [&](const Call& call) {
        return call.holder && *call.holder == holder && (!only || call.callback == *only);
    });
}

void Scheduler::RunDueCalls() {
    auto& calls = RunState<Calls>();
    ++calls.pass;
    for (;;) {
        // What a call asks for waits for the next pass, so that a chain of zero delays cannot hang a frame.
        const auto next =
            std::ranges::find_if(calls.waiting, [&](const Call& call) { return call.pass < calls.pass; });
        if (next == calls.waiting.end() || next->due > Time::Now() + Time::kTolerance) return;
        const Call call = std::move(*next);
        calls.waiting.erase(next);
        if (call.holder && !*call.holder) continue;
        if (call.interval > 0) calls.Add(static_cast<float>(call.due + call.interval - Time::Now()), call);
        Guarded(call.holder ? "timed call" : "deferred call", call.callback);
    }
}

}  // namespace shop
