#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

#include "platform/core/ref.h"

namespace shop {

/// Tells one member function from another, so that a listener or timed call can be found again.
class MethodId {
public:
    MethodId() = default;
    template <class Method>
    explicit MethodId(Method method) {
        static_assert(sizeof method <= sizeof bytes_);
        std::memcpy(bytes_.data(), &method, sizeof method);
    }

    bool operator==(const MethodId&) const = default;

private:
    std::array<char, 2 * sizeof(void*)> bytes_{};
};

/// Something to call later, together with its owner. Once the owner is gone it does not run.
///
///     {this, &DragItem::DragStart}       a method; two such handlers are equal
///     {this, [this] { Finish(); }}       a closure, which captures only `this`, `Ref`s and values
///     {panel, [panel] { panel->Show(); }}
template <class... Args>
class Handler {
public:
    Handler() = default;

    template <class Owner, class Class, class Result>
    Handler(const Owner& owner, Result (Class::*method)(Args...))
        : owner_(owner),
          method_(method),
          action_([target = Ref<Class>(owner), method](Args... args) { ((*target).*method)(args...); }) {}

    template <class Owner, class Closure>
    requires std::is_class_v<Closure> && std::invocable<Closure&, Args...> Handler(const Owner& owner,
                                                                                   Closure closure)
        : owner_(owner), holdsThis_(std::is_pointer_v<Owner>), action_(std::move(closure)) {}

    /// A handler with no owner, for the few that must outlive their scene.
    static Handler Unowned(std::function<void(Args...)> action) {
        Handler handler;
        handler.owned_ = false;
        handler.action_ = std::move(action);
        return handler;
    }

    /// A closure over `this` cannot follow its component into a copy, so the copy goes without it.
    Handler(const Handler& other)
        : owner_(other.owner_),
          method_(other.method_),
          owned_(other.owned_),
          holdsThis_(other.holdsThis_),
          action_(holdsThis_ && CopyScope::IsOpen() ? nullptr : other.action_) {}
    Handler(Handler&&) noexcept = default;
    Handler& operator=(const Handler&) = default;
    Handler& operator=(Handler&&) noexcept = default;

    /// Whether a call would do anything.
    explicit operator bool() const { return action_ && (!owned_ || owner_); }

    void operator()(Args... args) const {
        if (*this) action_(args...);
    }

    Ref<Entity> GetOwner() const { return owner_; }

    /// True for the same method of the same owner. Closures equal nothing.
    bool operator==(const Handler& other) const {
        return method_ != MethodId{} && method_ == other.method_ && owner_ == other.owner_;
    }

private:
    Ref<Entity> owner_;
    MethodId method_;
    bool owned_ = true;
    bool holdsThis_ = false;
    std::function<void(Args...)> action_;
};

using Callback = Handler<>;

}  // namespace shop
