#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/core/run_state.h"

namespace shop {

/// Delivers small records, at once, to whoever listens for their type anywhere in the app.
template <class Record>
class EventBus {
public:
    using Listener = Handler<const Record&>;

    static void Listen(Listener listener) { Listeners().Add(std::move(listener)); }
    static void StopListening(const Listener& listener) { Listeners().Remove(listener); }
    static void Send(const Record& record) { Listeners().Raise(record); }

private:
    static Event<const Record&>& Listeners() { return RunState<Event<const Record&>>(); }
};

/// The bus's general-purpose record.
struct GameEvent {
    std::string name;
};

}  // namespace shop
