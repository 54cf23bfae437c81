#pragma once

#include <vector>

#include "platform/core/callback.h"

namespace shop {

/// A list of listeners. Those that the scene binds are part of the object: they are copied with it and
/// cannot be removed. Those that code adds are neither copied nor permanent.
template <class... Args>
class Event {
public:
    using Listener = Handler<Args...>;

    void Bind(Listener listener) { bound_.push_back(std::move(listener)); }

    void Add(Listener listener) {
        std::erase_if(*added_, [](const Listener& old) { return !old; });
        added_->push_back(std::move(listener));
    }
    /// Removes every added listener with this owner and method.
    void Remove(const Listener& listener) { std::erase(*added_, listener); }
    void RemoveAll() { added_->clear(); }

    /// Calls the bound listeners, then the added ones. Changes made meanwhile count from the next time.
    void Raise(Args... args) const {
        std::vector<Listener> listeners = bound_;
        listeners.insert(listeners.end(), added_->begin(), added_->end());
        for (const Listener& listener : listeners) listener(args...);
    }

private:
    std::vector<Listener> bound_;
    NotCopied<std::vector<Listener>> added_;
};

extern template class Handler<>;
extern template class Event<>;

}  // namespace shop
