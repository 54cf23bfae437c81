/*
 * Drives timed changes of values. Start files a shared State in the run state's list, which owns
 * it, while Tween handles only point to it weakly. AdvanceAll moves each running state on once per
 * call; State::Advance turns elapsed time into a round and a share, and Show turns these into
 * progress for the apply function. Stop is the one way to a regular end, whether time runs out or
 * a handle asks. Finished states are swept out after the loop, and their handles then test false.
 */
#include "platform/time/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/run_state.h"
#include "platform/time/clock.h"

namespace shop {

struct Tween::State {
    Ref<Entity> target;
    std::function<Apply()> begin;
    Apply apply;
    std::function<float(float)> curve = [](float share) { return Ease(Easing::OutQuad, share); };
    Callback onComplete;
    float roundTime = 0;
    float delay = 0;
    float timeScale = 1;
    bool inRealTime = false;
    int rounds = 1;
    LoopMode loopMode = LoopMode::Restart;
    double elapsed = 0;
    double startedAt = 0;  ///< Real time.
    bool over = false;

    bool IsRunning() const { return !over && target; }
    bool IsEndless() const { return rounds < 0; }

    void Show(double round, float share) {
        // Made on the first showing, so the start value is read after the delay. A tween stopped
        // at its end while still delayed also reads it here, just before the jump.
        if (!apply) apply = begin();
        // Odd rounds run mirrored: in round 1 a share of 0.25 becomes 0.75. With two rounds the
        // tween therefore ends at its start value.
        if (loopMode == LoopMode::BackAndForth && std::fmod(round, 2) == 1) share = 1 - share;
        // A full share skips the curve, so the end is exact even if a custom curve does not return
        // 1 there.
        const float progress = share >= 1 ? 1 : curve(share);
        // Rounds count from 0, so in round 2 a progress of 0.5 is applied as 2.5.
        apply(loopMode == LoopMode::Incremental ? static_cast<float>(round) + progress : progress);
    }

    void Stop(StopAt where) {
        if (!IsRunning()) return;
        // Set before anything is called, so that a Stop from within the apply function or the
        // completion action returns at once.
        over = true;
        if (where == StopAt::Here || IsEndless()) return;
        Show(rounds - 1, 1);
        if (where == StopAt::EndAndComplete) onComplete();
    }

    void Advance() {
        // The step that led up to the frame in which it was started is not its own.
        const float step = inRealTime ? Time::RealDelta() : Time::Delta();
        if (startedAt < Time::RealNow()) elapsed += static_cast<double>(step) * timeScale;
        // Negative while the delay lasts.
        const double time = elapsed - delay;
        if (time < -Time::kTolerance) return;
        // With a duration of 0 this holds as soon as the delay is over, and the tween jumps to its
        // end.
        if (!IsEndless() && time >= static_cast<double>(roundTime) * rounds - Time::kTolerance) {
            // The last step goes through Stop, which shows the exact end rather than the overshot
            // time.
            Stop(StopAt::EndAndComplete);
        } else if (roundTime > 0) {
            // The tolerance lets time be a hair below 0, hence the max. With rounds of 0.5 s, a
            // time of 1.2 gives 2.4: round 2 at share 0.4. An endless tween with rounds of no
            // length never gets here, which avoids dividing by 0.
            const double roundsDone = std::max(time, 0.0) / roundTime;
            Show(std::floor(roundsDone), static_cast<float>(roundsDone - std::floor(roundsDone)));
        }
    }
};

namespace {

using TweenList = std::vector<std::shared_ptr<Tween::State>>;

}  // namespace

Tween Tween::Start(Ref<Entity> target, float duration, std::function<Apply()> begin) {
    if (!target) ThrowMissing(typeid(Entity));
    const auto state = std::make_shared<State>();
    state->target = target;
    state->begin = std::move(begin);
    state->roundTime = std::max(duration, 0.0f);
    state->startedAt = Time::RealNow();
    // Nothing is applied yet, so settings chained onto the returned handle count from the first
    // showing.
    RunState<TweenList>().push_back(state);
    Tween tween;
    tween.state_ = state;
    return tween;
}

// Both loops go by index up to the old size: completion actions add tweens, which are left alone.
void Tween::StopAll(Ref<Entity> target, StopAt where) {
    const auto& all = RunState<TweenList>();
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        if (all[i]->target.GetHandle() == target.GetHandle()) all[i]->Stop(where);
    }
}

void Tween::AdvanceAll() {
    auto& all = RunState<TweenList>();
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        State& state = *all[i];
        if (!state.IsRunning()) continue;
        try {
            state.Advance();
        } catch (const std::exception& failure) {
            // A tween that throws a standard exception ends without its completion action, and the
            // others still get their step.
            state.over = true;
            Log::Error(Format("tween: {}", failure.what()));
        }
    }
    std::erase_if(all, [](const auto& state) { return !state->IsRunning(); });
}

bool Tween::IsAnyRunning(Ref<Entity> target) {
    return std::ranges::any_of(RunState<TweenList>(), [&](const auto& state) {
        return state->IsRunning() && state->target == target;
    });
}

Tween::Tween(const Tween& other) {
    // Copies made while a CopyScope is open stay empty, so a copied holder cannot steer the tween
    // of its model.
    if (!CopyScope::IsOpen()) state_ = other.state_;
}

template <class Change>
Tween Tween::Changed(Change change) const {
    // A running tween still has its state, so the lock cannot be null here. Changes made midway
    // take effect at the next step.
    if (*this) change(*state_.lock());
    return *this;
}

Tween Tween::SetEasing(Easing easing) const {
    return SetCurve([easing](float share) { return Ease(easing, share); });
}

Tween Tween::SetCurve(std::function<float(float)> curve) const {
    return Changed([&](State& state) { state.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    return Changed([&](State& state) { state.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int rounds, LoopMode mode) const {
    return Changed([&](State& state) {
        // No rounds at all would have no end to show, so 0 counts as 1. Any negative number means
        // endless.
        state.rounds = rounds == 0 ? 1 : rounds;
        state.loopMode = mode;
    });
}

Tween Tween::SetTimeScale(float scale) const {
    return Changed([&](State& state) { state.timeScale = scale; });
}

Tween Tween::InRealTime() const {
    return Changed([](State& state) { state.inRealTime = true; });
}

Tween Tween::OnComplete(Callback action) const {
    return Changed([&](State& state) { state.onComplete = std::move(action); });
}

void Tween::Stop(StopAt where) const {
    if (const auto state = state_.lock()) state->Stop(where);
}

Tween::operator bool() const {
    const auto state = state_.lock();
    return state && state->IsRunning();
}

float Tween::Delay() const {
    return *this ? state_.lock()->delay : 0;
}

float Tween::Duration() const {
    if (!*this) return 0;
    const auto state = state_.lock();
    // Counted in the tween's own time: four rounds of 0.5 give 2, even if a time scale of 2 gets
    // through them in 1 s.
    return state->IsEndless() ? std::numeric_limits<float>::infinity()
                              : state->roundTime * static_cast<float>(state->rounds);
}

}  // namespace shop
