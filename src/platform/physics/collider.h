#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/shape.h"
#include "platform/scene/component.h"

namespace shop {

/// One bit for each layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

struct RunningColliders;

/// A flat shape that queries find while it is running. Its measures are in its object's own units.
class Collider : public Extends<Collider> {
public:
    Vec2 offset{0};
    /// A trigger reports its contacts with other colliders to the `ContactHandler`s of both objects.
    bool isTrigger = false;

private:
    friend struct RunningColliders;

    /// How the last search for contacts found it.
    struct Placement {
        std::uint64_t order = 0;  ///< Later for a collider that began to run later; 0 while it does not run.
        bool placed = false;      ///< Searched since it began to run.
        bool moved = false;       ///< Since the search before, so that its contacts were looked for again.
        Shape shape;
        bool isTrigger = false;
    };

    void OnEnable() override;
    void OnDisable() override;

    NotCopied<Placement> placement_;
};

class BoxCollider : public Extends<BoxCollider, Collider> {
public:
    Vec2 size{100};
};

class CircleCollider : public Extends<CircleCollider, Collider> {
public:
    float radius = 50;
};

/// Convex, with three to eight corners.
class PolygonCollider : public Extends<PolygonCollider, Collider> {
public:
    std::vector<Vec2> points;
};

/// A component also derives from this to hear of trigger contacts. A contact ends too when either collider
/// stops running; `other` is then empty if it was destroyed.
class ContactHandler {
public:
    virtual ~ContactHandler() = default;
    virtual void OnContactBegin(Ref<Collider> /*other*/) {}
    virtual void OnContactEnd(Ref<Collider> /*other*/) {}
};

/// Queries in world units. Hits come nearest first, and otherwise in hierarchy order.
class Physics {
public:
    static Refs<Collider> AtPoint(Vec2 point, LayerMask layers = kAllLayers);
    static Refs<Collider> AlongLine(Vec2 from, Vec2 to, LayerMask layers = kAllLayers);
    static Refs<Collider> InCircle(Vec2 centre, float radius, LayerMask layers = kAllLayers);

    /// The number of a layer in `Catalog::layers`, or -1.
    static int LayerNamed(std::string_view name);

private:
    friend class App;
    static void UpdateContacts();
};

}  // namespace shop
