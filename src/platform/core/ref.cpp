/*
 * Keeps the table that turns handles into living entities, and redirects handles while a subtree
 * is copied.
 */
#include "platform/core/ref.h"

#include <stdexcept>

#include "platform/core/type_name.h"

namespace shop {

// Slot 0 stays empty: it is what a default handle resolves to.
std::vector<Entity::Slot> Entity::slots_(1);
std::vector<std::uint32_t> Entity::freeSlots_;

CopyScope::CopyScope() {
    open_ = this;
}

CopyScope::~CopyScope() {
    open_ = nullptr;
}

void CopyScope::Reserve(const Entity& source) {
    copies_[&source] = Entity::Allocate();
}

Handle CopyScope::Lookup(Handle handle) const {
    const auto copy = copies_.find(Entity::Resolve(handle));
    // A target that was not reserved, being outside the subtree or dead, keeps its handle.
    return copy == copies_.end() ? handle : copy->second;
}

Entity::Entity() : handle_(Allocate()) {
    slots_[handle_.slot].entity = this;
}

Entity::Entity(const Entity& source) : handle_(CopyScope::Reaim(source.handle_)) {
    // An unchanged handle means that none was reserved for this copy, which would otherwise take
    // over the source's slot.
    if (handle_ == source.handle_) throw std::logic_error("entities are copied with SceneObject::Copy");
    slots_[handle_.slot].entity = this;
}

Entity::~Entity() {
    Retire();
}

void Entity::Retire() {
    // The destructor may follow an earlier `Retire`, and the slot must not be freed twice.
    if (!IsAlive()) return;
    // Once slot 5 is reused, an old {5, 0} no longer matches {5, 1}.
    slots_[handle_.slot] = {nullptr, handle_.generation + 1};
    freeSlots_.push_back(handle_.slot);
}

Handle Entity::Allocate() {
    if (freeSlots_.empty()) {
        slots_.emplace_back();
        return {static_cast<std::uint32_t>(slots_.size() - 1), 0};
    }
    const std::uint32_t slot = freeSlots_.back();
    freeSlots_.pop_back();
    return {slot, slots_[slot].generation};
}

void ThrowMissing(const std::type_info& type) {
    throw std::runtime_error("use of a missing or destroyed " + TypeName(type));
}

}  // namespace shop
