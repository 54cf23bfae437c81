#include "platform/input/input.h"

#include <deque>
#include <map>
#include <optional>

#include "platform/core/run_state.h"
#include "platform/input/gesture.h"

namespace shop {
namespace {

enum class Change { Down, Move, Up, Cancel };

struct Report {
    Change change;
    Vec2 pixel{0};
};

struct KeyState {
    std::deque<bool> waiting;
    bool held = false;
    bool wentDown = false;
};

struct InputState {
    std::optional<std::int64_t> finger;  ///< The one that is the pointer, as of the latest report.
    std::deque<Report> waiting;
    Vec2 position{0};
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
    std::map<Key, KeyState> keys;
    Gesture gesture;
};

InputState& State() {
    return RunState<InputState>();
}

void Lift(Change how) {
    InputState& state = State();
    if (!state.finger) return;
    state.finger.reset();
    state.waiting.push_back({how});
}

/// Takes in reports up to the first that is more than a move, so that each state gets a frame. A lifting
/// that follows moves waits for the next frame, so that whatever follows the finger is seen where it lifts.
Change TakeReports(InputState& state) {
    bool moved = false;
    while (!state.waiting.empty()) {
        const Report report = state.waiting.front();
        if (report.change != Change::Move && moved) break;
        state.waiting.pop_front();
        if (report.change == Change::Down || report.change == Change::Move) state.position = report.pixel;
        if (report.change != Change::Move) return report.change;
        moved = true;
    }
    return Change::Move;
}

void TakeReports(KeyState& key) {
    const bool wasHeld = key.held;
    for (; key.held == wasHeld && !key.waiting.empty(); key.waiting.pop_front())
        key.held = key.waiting.front();
    key.wentDown = key.held && !wasHeld;
}

}  // namespace

Vec2 Input::PointerPosition() {
    return State().position;
}

bool Input::PointerHeld() {
    return State().held;
}

bool Input::PointerWentDown() {
    return State().wentDown;
}

bool Input::PointerWentUp() {
    return State().wentUp;
}

bool Input::KeyHeld(Key key) {
    return State().keys[key].held;
}

bool Input::KeyWentDown(Key key) {
    return State().keys[key].wentDown;
}

void Input::FeedDown(Vec2 pixel, std::int64_t finger) {
    InputState& state = State();
    // The same finger cannot land twice, so its lifting went unreported.
    if (state.finger == finger) Lift(Change::Cancel);
    if (state.finger) return;
    state.finger = finger;
    state.waiting.push_back({Change::Down, pixel});
}

void Input::FeedMove(Vec2 pixel, std::int64_t finger) {
    if (State().finger == finger) State().waiting.push_back({Change::Move, pixel});
}

void Input::FeedUp(std::int64_t finger) {
    if (State().finger == finger) Lift(Change::Up);
}

void Input::FeedKey(Key key, bool down) {
    State().keys[key].waiting.push_back(down);
}

void Input::FeedFocusLost() {
    Lift(Change::Cancel);
    for (auto& [name, key] : State().keys) key.waiting.push_back(false);
}

void Input::BeginFrame() {
    InputState& state = State();
    for (auto& [name, key] : state.keys) TakeReports(key);

    const Change change = TakeReports(state);
    state.wentDown = change == Change::Down;
    state.wentUp = change == Change::Up || change == Change::Cancel;
    state.held = state.wentDown || (state.held && !state.wentUp);

    if (state.wentDown) {
        state.gesture.Begin(state.position);
    } else if (state.held || state.wentUp) {
        state.gesture.Continue(state.position);
    }
    if (state.wentUp) state.gesture.End(change == Change::Up);
}

}  // namespace shop
