#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/ref.h"

namespace shop {

class SceneObject;

/// A call by method name, with an object or a text as its argument, or none.
struct Message {
    std::string_view name;
    Ref<SceneObject> object = {};
    std::optional<std::string> text = {};

    /// Calls the form of a method that suits the argument. False when it has no form that can be called.
    template <class Receiver, class Method>
    bool Deliver(Receiver& receiver, Method method) const {
        constexpr bool takesNothing = std::invocable<Method, Receiver&>;
        if constexpr (std::invocable<Method, Receiver&, std::string>) {
            if (text) {
                method(receiver, *text);
                return true;
            }
        }
        if constexpr (std::invocable<Method, Receiver&, Ref<SceneObject>>) {
            if (object || !takesNothing) {
                method(receiver, object);
                return true;
            }
        }
        if constexpr (takesNothing) method(receiver);
        return takesNothing;
    }
};

}  // namespace shop

/// Lists the methods of a component that messages can call, besides `Play` and `Init`, which always can.
/// It goes in the class's public section: `CALLABLE_BY_NAME(Restart, ActionStart)`.
#define CALLABLE_BY_NAME(...)                                                              \
    bool Receive(const ::shop::Message& message) override {                                \
        return SHOP_EXPAND(SHOP_DELIVER_EACH(__VA_ARGS__)) this->ReceiveUnlisted(message); \
    }

#define SHOP_DELIVER(receiver, method)                                                                \
    (message.name == #method &&                                                                       \
     message.Deliver(receiver, [](auto& self, auto... args) -> decltype(void(self.method(args...))) { \
         self.method(args...);                                                                        \
     }))
#define SHOP_DELIVER_EACH(method, ...) \
    SHOP_DELIVER(*this, method) || __VA_OPT__(SHOP_DELIVER_REST SHOP_PARENS(__VA_ARGS__))
#define SHOP_DELIVER_REST() SHOP_DELIVER_EACH
#define SHOP_PARENS ()
#define SHOP_EXPAND(...) SHOP_EXPAND4(SHOP_EXPAND4(SHOP_EXPAND4(SHOP_EXPAND4(__VA_ARGS__))))
#define SHOP_EXPAND4(...) SHOP_EXPAND1(SHOP_EXPAND1(SHOP_EXPAND1(SHOP_EXPAND1(__VA_ARGS__))))
#define SHOP_EXPAND1(...) __VA_ARGS__
