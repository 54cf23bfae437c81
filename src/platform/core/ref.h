#pragma once

#include <concepts>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace shop {

class Entity;

/// Names an entity by its slot and by which occupant of that slot it is. The default names nothing.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool operator==(const Handle&) const = default;
};

/// While one of these exists a subtree is being copied, and every `Ref` into the subtree that gets copied
/// points into the copy.
class CopyScope {
public:
    CopyScope();
    ~CopyScope();
    CopyScope(const CopyScope&) = delete;
    CopyScope& operator=(const CopyScope&) = delete;

    /// Sets a handle aside for the copy of `source`. All are reserved before anything is copied.
    void Reserve(const Entity& source);

    static bool IsOpen() { return open_ != nullptr; }
    static Handle Reaim(Handle handle) { return open_ ? open_->Lookup(handle) : handle; }

private:
    Handle Lookup(Handle handle) const;

    static inline const CopyScope* open_ = nullptr;
    std::unordered_map<const Entity*, Handle> copies_;
};

/// Something that a `Ref` can point at: a scene object or a component.
class Entity {
public:
    virtual ~Entity();
    Entity& operator=(const Entity&) = delete;

    Handle GetHandle() const { return handle_; }
    /// False from the moment it is destroyed, though its memory lasts until the frame is over.
    bool IsAlive() const { return Resolve(handle_) != nullptr; }

    static Entity* Resolve(Handle handle) {
        const Slot& slot = slots_[handle.slot];
        return slot.generation == handle.generation ? slot.entity : nullptr;
    }

protected:
    Entity();
    Entity(const Entity& source);

    /// Makes every `Ref` to this entity test false.
    void Retire();

private:
    friend class CopyScope;

    struct Slot {
        Entity* entity = nullptr;
        std::uint32_t generation = 0;
    };

    static Handle Allocate();

    static std::vector<Slot> slots_;
    static std::vector<std::uint32_t> freeSlots_;
    Handle handle_;
};

[[noreturn]] void ThrowMissing(const std::type_info& type);

/// A checked reference to a scene object or component. It tests false when empty or once its target is
/// destroyed, and using it then throws. Two dead or empty references are equal.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(target ? target->GetHandle() : Handle{}) {}
    Ref(const Ref& other) : handle_(CopyScope::Reaim(other.handle_)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : handle_(other.GetHandle()) {}
    Ref& operator=(const Ref&) = default;

    explicit operator bool() const { return Entity::Resolve(handle_) != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        Entity* target = Entity::Resolve(handle_);
        if (!target) ThrowMissing(typeid(T));
        return static_cast<T*>(target);
    }

    /// The same target as a `U`, or nothing when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Entity::Resolve(handle_));
    }

    /// Stays the same after the target is gone, and so can serve as a key.
    Handle GetHandle() const { return handle_; }

    friend bool operator==(const Ref& a, const Ref& b) {
        return Entity::Resolve(a.handle_) == Entity::Resolve(b.handle_);
    }

private:
    Handle handle_;
};

template <class T>
using Refs = std::vector<Ref<T>>;

/// A field for what a component is in the middle of (a queue, a flag). A copy of the component gets a
/// default `T` there, where every other field is copied.
template <class T>
class NotCopied {
public:
    NotCopied() = default;
    NotCopied(const NotCopied&) {}
    NotCopied& operator=(const NotCopied&) = delete;

    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

private:
    T value_{};
};

}  // namespace shop

template <>
struct std::hash<shop::Handle> {
    std::size_t operator()(shop::Handle handle) const noexcept {
        return (std::size_t{handle.generation} << 32) | handle.slot;
    }
};
