#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/core/run_state.h"
#include "platform/physics/shape.h"
#include "platform/scene/catalog.h"
#include "platform/scene/handlers.h"

namespace shop {
namespace {

/// The objects are kept too, since one whose collider is removed still hears that the contact has ended.
struct Contact {
    Ref<Collider> a;
    Ref<Collider> b;
    Ref<SceneObject> objectA;
    Ref<SceneObject> objectB;

    bool operator==(const Contact& other) const {
        return (a == other.a && b == other.b) || (a == other.b && b == other.a);
    }

    void Tell(void (ContactHandler::*method)(Ref<Collider>)) const {
        TellHandlers(objectA, method, b);
        TellHandlers(objectB, method, a);
    }
};

struct World {
    Refs<Collider> running;
    std::vector<Contact> contacts;
};

/// Sibling indexes from the root down, which sort as the hierarchy does.
std::vector<int> PlaceInHierarchy(Ref<SceneObject> object) {
    std::vector<int> place;
    for (; object; object = object->Parent()) place.insert(place.begin(), object->SiblingIndex());
    return place;
}

template <class Distance>
Refs<Collider> Query(const Shape& probe, LayerMask layers, Distance distanceOf) {
    struct Hit {
        std::pair<float, std::vector<int>> rank;
        Ref<Collider> collider;
    };
    std::vector<Hit> hits;
    for (const Ref<Collider>& collider : RunState<World>().running) {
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

std::vector<Contact> FindContacts(const Refs<Collider>& colliders) {
    std::vector<Contact> contacts;
    if (std::ranges::none_of(colliders, [](Ref<Collider> each) { return each->isTrigger; })) return contacts;
    std::vector<Shape> shapes;
    for (const Ref<Collider>& collider : colliders) shapes.push_back(Shape::Of(*collider));
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        for (std::size_t j = i + 1; j < colliders.size(); ++j) {
            const Ref<Collider> a = colliders[i];
            const Ref<Collider> b = colliders[j];
            if (!(a->isTrigger || b->isTrigger) || a->Object() == b->Object()) continue;
            if (shapes[i].Touches(shapes[j])) contacts.push_back({a, b, a->Object(), b->Object()});
        }
    }
    return contacts;
}

}  // namespace

void Collider::OnEnable() {
    RunState<World>().running.push_back(this);
}

void Collider::OnDisable() {
    std::erase(RunState<World>().running, Ref<Collider>(this));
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
    World& world = RunState<World>();
    const std::vector<Contact> now = FindContacts(world.running);
    const std::vector<Contact> before = std::exchange(world.contacts, now);
    for (const Contact& contact : before) {
        if (std::ranges::count(now, contact) == 0) contact.Tell(&ContactHandler::OnContactEnd);
    }
    for (const Contact& contact : now) {
        if (!contact.a || !contact.b || std::ranges::count(before, contact) > 0) continue;
        contact.Tell(&ContactHandler::OnContactBegin);
    }
}

}  // namespace shop
