#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/callback.h"
#include "platform/core/type_name.h"
#include "platform/scene/message.h"

namespace shop {

class Component;
class Routine;
class SceneObject;

/// What is known about a component class at run time.
struct ComponentType {
    using Factory = std::unique_ptr<Component> (*)();

    ComponentType(std::string typeName, const ComponentType* baseType, Factory factory);

    /// The class with this name, or null.
    static const ComponentType* Named(std::string_view name);

    bool Is(const ComponentType& other) const { return this == &other || (base && base->Is(other)); }

    std::string name;
    const ComponentType* base;
    Factory create;  ///< Null for an abstract class.
};

/// A behaviour on a scene object. Classes derive from it through `Extends`.
class Component : public Entity {
public:
    using Self = Component;
    static const ComponentType kType;

    Ref<SceneObject> Object() const;
    const ComponentType& Type() const { return *type_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active.
    bool IsRunning() const { return life_->running; }

    /// Removes this component from its object when the frame ends.
    void Destroy();
    void DestroyNow();

    /// Timed calls belong to their component: they end with it, and no one else can cancel them.
    template <class Class, class Result>
    void CallLater(float delay, Result (Class::*method)()) {
        CallLater(delay, {static_cast<Class*>(this), method});
    }
    void CallLater(float delay, Callback callback);
    void CallRepeating(float delay, float interval, Callback callback);
    template <class Class, class Result>
    void CancelTimedCalls(Result (Class::*method)()) {
        CancelTimedCalls({static_cast<Class*>(this), method});
    }
    void CancelTimedCalls(const Callback& callback);
    void CancelTimedCalls();

    /// Runs `routine` up to its first wait. It ends early when the object is switched off or destroyed.
    void StartRoutine(Routine routine);

    /// Takes a call by name; see `CALLABLE_BY_NAME`. True when this component has such a method.
    virtual bool Receive(const Message&) { return false; }

protected:
    Component() = default;
    Component(const Component&) = default;

    /// Once, when the object first becomes active; inside the add when it already is.
    virtual void OnCreate() {}
    /// Whenever the component begins or stops running.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before its first frame.
    virtual void OnStart() {}
    virtual void OnFrame() {}
    /// Every frame, after timed calls, tweens and routines.
    virtual void OnLateFrame() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Scene;

    struct Life {
        bool created = false;
        bool started = false;
        bool running = false;
        bool ending = false;
    };

    virtual const ComponentType& MostDerivedType() const = 0;
    virtual std::unique_ptr<Component> Clone() const = 0;

    /// Runs the hooks that a change of `enabled_` or of the object's activity calls for.
    void CatchUp();
    void RunEndingHooks();
    void RunHook(void (Component::*hook)());

    SceneObject* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    NotCopied<Life> life_;
};

/// The base of every component class: `class Door : public Extends<Door>`, or
/// `Extends<SlidingDoor, Door>` for a subclass. It supplies the type's name, copying, and the calls by the
/// names "Play" and "Init". A copy is made by the class's own copy constructor.
template <class Derived, class Base = Component>
class Extends : public Base {
public:
    using Self = Derived;
    static const ComponentType kType;

    bool Receive(const Message& message) override { return ReceiveUnlisted(message); }

protected:
    bool ReceiveUnlisted(const Message& message) {
        auto& derived = static_cast<Derived&>(*this);
        return SHOP_DELIVER(derived, Play) || SHOP_DELIVER(derived, Init) || Base::Receive(message);
    }

private:
    static constexpr ComponentType::Factory MakeFactory() {
        if constexpr (std::is_abstract_v<Derived>) {
            return nullptr;
        } else {
            return []() -> std::unique_ptr<Component> { return std::make_unique<Derived>(); };
        }
    }

    const ComponentType& MostDerivedType() const override { return kType; }

    std::unique_ptr<Component> Clone() const override {
        if constexpr (std::is_abstract_v<Derived>) {
            return nullptr;
        } else {
            return std::make_unique<Derived>(static_cast<const Derived&>(*this));
        }
    }
};

template <class Derived, class Base>
const ComponentType Extends<Derived, Base>::kType{TypeName(typeid(Derived)), &Base::kType, MakeFactory()};

/// A component class that names itself in `Extends`.
template <class T>
concept ComponentClass = std::same_as<T, typename T::Self>;

}  // namespace shop
