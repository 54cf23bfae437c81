#include "platform/physics/collider.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/run_state.h"
#include "platform/physics/shape.h"
#include "platform/scene/catalog.h"
#include "platform/scene/handlers.h"

namespace shop {
namespace {

/// One is found whenever a trigger touches another collider, on another object. The objects are kept too,
/// since one whose collider is removed still hears that the contact has ended.
struct Contact {
    Ref<Collider> a;  ///< The one that began to run first.
    Ref<Collider> b;
    Ref<SceneObject> objectA;
    Ref<SceneObject> objectB;
    std::pair<std::uint64_t, std::uint64_t> order;  ///< Of `a` and `b`, which orders the contacts.

    void Tell(void (ContactHandler::*method)(Ref<Collider>)) const {
        TellHandlers(objectA, method, b);
        TellHandlers(objectB, method, a);
    }
};

/// The same two colliders, whichever began to run first.
struct Pair {
    Handle first;
    Handle second;

    Pair(const Contact& contact) : first(contact.a.GetHandle()), second(contact.b.GetHandle()) {
        if (std::tie(second.slot, second.generation) < std::tie(first.slot, first.generation)) {
            std::swap(first, second);
        }
    }
    bool operator==(const Pair&) const = default;
};

struct PairHash {
    std::size_t operator()(const Pair& pair) const noexcept {
        const std::hash<Handle> hash;
        return hash(pair.first) * 31 ^ hash(pair.second);
    }
};

using PairSet = std::unordered_set<Pair, PairHash>;

/// Sibling indexes from the root down, which sort as the hierarchy does.
std::vector<int> PlaceInHierarchy(Ref<SceneObject> object) {
    std::vector<int> place;
    for (; object; object = object->Parent()) place.insert(place.begin(), object->SiblingIndex());
    return place;
}

}  // namespace

/// The colliders that queries see, in the order they began to run, and the contacts among them.
struct RunningColliders {
    Refs<Collider> running;
    /// By the order of each collider that touches another. Each contact is in the lists of both.
    std::unordered_map<std::uint64_t, std::vector<Contact>> contactsOf;
    std::vector<std::uint64_t> stopped;  ///< The orders of those that stopped since the last search.
    std::uint64_t begun = 0;

    void Start(Collider& collider) {
        *collider.placement_ = {};
        collider.placement_->order = ++begun;
        running.push_back(&collider);
    }

    void Stop(Collider& collider) {
        stopped.push_back(std::exchange(collider.placement_->order, 0));
        std::erase(running, Ref<Collider>(&collider));
    }

    /// The orders of the colliders that have stopped, moved, been reshaped or become triggers or not, or are
    /// new, since the last search.
    std::vector<std::uint64_t> Place() {
        std::vector<std::uint64_t> changed = std::exchange(stopped, {});
        for (const Ref<Collider>& collider : running) {
            Collider::Placement& placement = *collider->placement_;
            Shape shape = Shape::Of(*collider);
            placement.moved =
                !placement.placed || shape != placement.shape || collider->isTrigger != placement.isTrigger;
            if (!placement.moved) continue;
            changed.push_back(placement.order);
            placement = {placement.order, true, true, std::move(shape), collider->isTrigger};
        }
        return changed;
    }

    /// Every contact of these colliders, once each and in order.
    std::vector<Contact> ContactsOf(const std::vector<std::uint64_t>& orders) const {
        std::vector<Contact> found;
        for (const std::uint64_t order : orders) {
            if (const auto list = contactsOf.find(order); list != contactsOf.end()) {
                found.insert(found.end(), list->second.begin(), list->second.end());
            }
        }
        std::ranges::sort(found, {}, &Contact::order);
        const auto repeated = std::ranges::unique(found, {}, &Contact::order);
        found.erase(repeated.begin(), repeated.end());
        return found;
    }

    void Keep(const Contact& contact) {
        contactsOf[contact.order.first].push_back(contact);
        contactsOf[contact.order.second].push_back(contact);
    }

    void Forget(const Contact& contact) {
        for (const std::uint64_t order : {contact.order.first, contact.order.second}) {
            const auto list = contactsOf.find(order);
            std::swap(*std::ranges::find(list->second, contact.order, &Contact::order), list->second.back());
            list->second.pop_back();
            if (list->second.empty()) contactsOf.erase(list);
        }
    }

    /// The contacts of the colliders that moved, found afresh by sweeping over the bounds of all from left to
    /// right, in order.
    std::vector<Contact> FindMovedContacts() const {
        struct Swept {
            Rect bounds;
            Ref<Collider> collider;
            const Collider::Placement* placement;
        };
        std::vector<Swept> swept;
        for (const Ref<Collider>& collider : running) {
            const Collider::Placement& placement = *collider->placement_;
            swept.push_back({placement.shape.Bounds(), collider, &placement});
        }
        std::ranges::sort(swept, {}, [](const Swept& each) { return each.bounds.min.x; });
        std::vector<Contact> found;
        const auto meet = [&](const Swept& one, const Swept& other) {
            const auto [first, second] = one.placement->order < other.placement->order
                                             ? std::pair(&one, &other)
                                             : std::pair(&other, &one);
            const Collider::Placement& p = *first->placement;
            const Collider::Placement& q = *second->placement;
            const bool overlapUpright =
                first->bounds.min.y <= second->bounds.max.y && second->bounds.min.y <= first->bounds.max.y;
            if (!(p.isTrigger || q.isTrigger) || !overlapUpright) return;
            const Ref<Collider> a = first->collider;
            const Ref<Collider> b = second->collider;
            if (a->Object() == b->Object() || !p.shape.Touches(q.shape)) return;
            found.push_back({a, b, a->Object(), b->Object(), {p.order, q.order}});
        };
        // Those that are still open to the right, apart, so that two that stayed where they were are never
        // compared.
        std::vector<const Swept*> open[2];
        for (const Swept& next : swept) {
            const bool moved = next.placement->moved;
            for (const bool openMoved : {true, false}) {
                if (!moved && !openMoved) continue;
                std::erase_if(open[openMoved], [&](const Swept* other) {
                    if (other->bounds.max.x < next.bounds.min.x) return true;
                    meet(next, *other);
                    return false;
                });
            }
            open[moved].push_back(&next);
        }
        std::ranges::sort(found, {}, &Contact::order);
        return found;
    }
};

namespace {

template <class Distance>
Refs<Collider> Query(const Shape& probe, LayerMask layers, Distance distanceOf) {
    struct Hit {
        std::pair<float, std::vector<int>> rank;
        Ref<Collider> collider;
    };
    std::vector<Hit> hits;
    for (const Ref<Collider>& collider : RunState<RunningColliders>().running) {
        const auto layer = static_cast<unsigned>(collider->Object()->layer);
        if (layer >= 32 || !(layers >> layer & 1)) continue;
        const Shape shape = Shape::Of(*collider);
        if (!shape.Touches(probe)) continue;
        hits.push_back({{distanceOf(shape), PlaceInHierarchy(collider->Object())}, collider});
    }
    std::ranges::stable_sort(hits, {}, &Hit::rank);
    Refs<Collider> found;
    for (const Hit& hit : hits) found.push_back(hit.collider);
    return found;
}

}  // namespace

void Collider::OnEnable() {
    RunState<RunningColliders>().Start(*this);
}

void Collider::OnDisable() {
    RunState<RunningColliders>().Stop(*this);
}

Refs<Collider> Physics::AtPoint(Vec2 point, LayerMask layers) {
    return InCircle(point, 0, layers);
}

Refs<Collider> Physics::AlongLine(Vec2 from, Vec2 to, LayerMask layers) {
    return Query({{from, to}}, layers, [&](const Shape& shape) { return shape.EntryAlong(from, to); });
}

Refs<Collider> Physics::InCircle(Vec2 centre, float radius, LayerMask layers) {
    return Query({{centre}, radius}, layers,
                 [&](const Shape& shape) { return shape.DistanceTo({{centre}}); });
}

int Physics::LayerNamed(std::string_view name) {
    const std::vector<std::string>& layers = Catalog::Current().layers;
    const auto found = std::ranges::find(layers, name);
    return found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
}

void Physics::UpdateContacts() {
    RunningColliders& world = RunState<RunningColliders>();
    const std::vector<std::uint64_t> changed = world.Place();
    if (changed.empty()) return;
    // Contacts between colliders that stayed as they were stay too. Those of the others end, go on or begin.
    const std::vector<Contact> before = world.ContactsOf(changed);
    const std::vector<Contact> now = world.FindMovedContacts();
    std::vector<Contact> ended;
    std::ranges::set_difference(before, now, std::back_inserter(ended), {}, &Contact::order, &Contact::order);
    std::vector<Contact> begun;
    std::ranges::set_difference(now, before, std::back_inserter(begun), {}, &Contact::order, &Contact::order);
    for (const Contact& contact : ended) world.Forget(contact);
    for (const Contact& contact : begun) world.Keep(contact);

    // A collider that stopped and ran again at once has a new order, but its contacts go on.
    const PairSet wereTouching(ended.begin(), ended.end());
    const PairSet touch(begun.begin(), begun.end());
    for (const Contact& contact : ended) {
        if (!touch.contains(Pair(contact))) contact.Tell(&ContactHandler::OnContactEnd);
    }
    for (const Contact& contact : begun) {
        if (!contact.a || !contact.b || wereTouching.contains(Pair(contact))) continue;
        contact.Tell(&ContactHandler::OnContactBegin);
    }
}

}  // namespace shop
