/*
 * Runs coroutines across frames. Start resumes one up to its next wait and files it in the run
 * state's list, and ResumeAll goes through that list and hands those that are due back to Start.
 */
#include "platform/time/routine.h"

#include <vector>

#include "platform/core/log.h"
#include "platform/core/run_state.h"
#include "platform/scene/scene_object.h"
#include "platform/time/clock.h"

namespace shop {
namespace {

struct Waiting {
    Ref<Component> owner;
    Routine routine;
    double since;  ///< Real time, which tells one frame from the next even when game time stands still.
};

}  // namespace

void Routine::promise_type::unhandled_exception() {
    // Rethrows the current exception inside Guarded. The coroutine then reaches its final suspend,
    // so Start sees it done and drops it.
    Guarded("routine", [] { throw; });
}

void Wait::await_suspend(Routine::Coroutine coroutine) const {
    coroutine.promise().wakeTime = Time::Now() + seconds;
}

void Routine::Start(Ref<Component> owner, Routine routine) {
    // Clears the condition of the wait just finished, or it would also gate the next one.
    routine.coroutine_.promise().isReady = nullptr;
    routine.coroutine_.resume();
    if (routine.coroutine_.done()) return;
    RunState<std::vector<Waiting>>().push_back({owner, std::move(routine), Time::RealNow()});
}

void Routine::ResumeAll() {
    auto& all = RunState<std::vector<Waiting>>();
    // Works on the emptied-out old list, since a resumed routine may start others, which push into
    // `all`.
    for (Waiting& waiting : std::exchange(all, {})) {
        // A routine whose owner is gone or inactive is not put back, and so is destroyed with the
        // old list; it does not resume later.
        if (!waiting.owner || !waiting.owner->Object()->IsActive()) continue;
        const Routine::promise_type& promise = waiting.routine.coroutine_.promise();
        if (waiting.since < Time::RealNow() && promise.wakeTime <= Time::Now() + Time::kTolerance &&
            (!promise.isReady || promise.isReady())) {
            Start(waiting.owner, std::move(waiting.routine));
        } else {
            all.push_back(std::move(waiting));
        }
    }
}

}  // namespace shop
