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

    /// Takes away every contact of these colliders, in order.
    std::vector<Contact> TakeContactsOf(const std::vector<std::uint64_t>& orders) {
        std::vector<Contact> taken;
        for (const std::uint64_t order : orders) {
            const auto found = contactsOf.find(order);
            if (found == contactsOf.end()) continue;
            for (Contact& contact : found->second) {
                const auto [first, second] = contact.order;
                std::vector<Contact>& theirs = contactsOf.at(first == order ? second : first);
                std::swap(*std::ranges::find(theirs, contact.order, &Contact::order), theirs.back());
                theirs.pop_back();
                taken.push_back(std::move(contact));
            }
            contactsOf.erase(found);
        }
        std::ranges::sort(taken, {}, &Contact::order);
        return taken;
    }

    void Keep(const Contact& contact) {
        contactsOf[contact.order.first].push_back(contact);
        contactsOf[contact.order.second].push_back(contact);
    }

    /// The contacts of the colliders that moved, found afresh, sorted by sweeping over their bounds from
    /// left to right.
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
        std::vector<const Swept*> open;
        for (const Swept& next : swept) {
            std::erase_if(open, [&](const Swept* each) { return each->bounds.max.x < next.bounds.min.x; });
            for (const Swept* other : open) {
                const Collider::Placement& p = *next.placement;
                const Collider::Placement& q = *other->placement;
                if (!(p.moved || q.moved) || !(p.isTrigger || q.isTrigger)) continue;
                if (next.bounds.min.y > other->bounds.max.y || other->bounds.min.y > next.bounds.max.y)
                    continue;
                const auto [first, second] =
                    p.order < q.order ? std::pair(&next, other) : std::pair(other, &next);
                const Ref<Collider> a = first->collider;
                const Ref<Collider> b = second->collider;
                if (a->Object() == b->Object() || !first->placement->shape.Touches(second->placement->shape))
                    continue;
                found.push_back(
                    {a, b, a->Object(), b->Object(), {first->placement->order, second->placement->order}});
            }
            open.push_back(&next);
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
    // Contacts between colliders that stayed as they were stay too. Those of the others end, or are found
    // again.
    const std::vector<Contact> before = world.TakeContactsOf(changed);
    const std::vector<Contact> now = world.FindMovedContacts();
    for (const Contact& contact : now) world.Keep(contact);

    const PairSet wasTouching(before.begin(), before.end());
    const PairSet touches(now.begin(), now.end());
    for (const Contact& contact : before) {
        if (!touches.contains(Pair(contact))) contact.Tell(&ContactHandler::OnContactEnd);
    }
    for (const Contact& contact : now) {
        if (!contact.a || !contact.b || wasTouching.contains(Pair(contact))) continue;
        contact.Tell(&ContactHandler::OnContactBegin);
    }
}

}  // namespace shop
