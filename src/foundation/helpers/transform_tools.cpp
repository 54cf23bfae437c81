/*
 * Adds, removes and searches the children of scene objects, and picks one object from a list by
 * chance, distance or visibility. The name searches that return lists share one recursive
 * collector and differ in the test they give it. TransformSelecter instead asks the parent for one
 * name at a time, as given and then in lower case. Parents are used without a check, so callers
 * must pass a live one.
 */
#include "foundation/helpers/transform_tools.h"

#include <cmath>

#include "foundation/helpers/array_tools.h"
#include "platform/core/text_tools.h"
#include "platform/physics/collider.h"
#include "platform/ui/canvas.h"

namespace shop {
namespace {

/// At or below this alpha an object counts as faded out.
constexpr float kFadedOutAlpha = 0.3f;

// Lists a match ahead of its own descendants and searches below it whether it matched or not.
// `parent` itself is not tested. If A holds A1, B follows A and all match, the order is A, A1, B.
template <class Matches>
void CollectDescendants(Ref<SceneObject> parent, const Matches& matches, Refs<SceneObject>& list) {
    for (const Ref<SceneObject>& child : parent->Children()) {
        if (matches(child->name)) list.push_back(child);
        CollectDescendants(child, matches, list);
    }
}

}  // namespace

Ref<SceneObject> MethodExtensionForTransform::AddChild(Ref<SceneObject> parent,
                                                       const std::string& childName) {
    const Ref<SceneObject> child = SceneObject::Create(childName, parent);
    // The angles are set in world terms, so a turned parent does not tilt the child, while the
    // position is relative to the parent.
    child->SetAngles(Vec3{0});
    child->SetLocalPosition(Vec3{0});
    return child;
}

Ref<SceneObject> MethodExtensionForTransform::FindOrAddChild(Ref<SceneObject> parent,
                                                             const std::string& childName) {
    const Ref<SceneObject> found = parent->Find(childName);
    return found ? found : AddChild(parent, childName);
}

void MethodExtensionForTransform::DestoryAllChild(Ref<SceneObject> parent) {
    // Holds its own list, so the loop does not depend on the parent's list while children are
    // being destroyed.
    const Refs<SceneObject> children = parent->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (*child) (*child)->DestroyNow();
    }
}

Ref<SceneObject> MethodExtensionForTransform::GetRandomChild(Ref<SceneObject> parent) {
    // Throws for a parent without children, because the draw needs at least one item.
    return ArrayTools::GetRandomItem(parent->Children());
}

Ref<SceneObject> MethodExtensionForTransform::GetRandomTran(const Refs<SceneObject>& objects) {
    // An empty list gives nothing here instead of throwing. An empty place in the list can be
    // drawn like any other.
    return objects.empty() ? nullptr : ArrayTools::GetRandomItem(objects);
}

Ref<SceneObject> MethodExtensionForTransform::GetClosestChild(Ref<SceneObject> object,
                                                              const Refs<SceneObject>& candidates) {
    Ref<SceneObject> closest;
    float shortest = 0;
    for (const Ref<SceneObject>& candidate : candidates) {
        if (!candidate) continue;
        const float distance = glm::distance(object->Position(), candidate->Position());
        // `shortest` means nothing until `closest` is set, so the first live candidate is taken
        // whatever its distance. After that a tie changes nothing: distances 5, 3, 3 keep the
        // second.
        if (closest && distance >= shortest) continue;
        closest = candidate;
        shortest = distance;
    }
    return closest;
}

Ref<SceneObject> MethodExtensionForTransform::FindFuzzy(Ref<SceneObject> parent,
                                                        const std::vector<std::string>& childNames) {
    return TransformSelecter::FindWithExpand(parent, childNames);
}

Ref<SceneObject> MethodExtensionForTransform::FindWithStartName(Ref<SceneObject> parent,
                                                                const std::string& startName) {
    for (const Ref<SceneObject>& child : parent->Children()) {
        // Only the child's name is lowered, so `startName` must come in lower case: "btn" finds
        // "Btn_Play", but "Btn" finds nothing.
        if (ToLower(child->name).starts_with(startName)) return child;
    }
    return {};
}

Refs<SceneObject> MethodExtensionForTransform::FindChilds(Ref<SceneObject> parent,
                                                          const std::string& childName) {
    Refs<SceneObject> found;
    FindChilds(parent, childName, found);
    return found;
}

void MethodExtensionForTransform::FindChilds(Ref<SceneObject> parent, const std::string& childName,
                                             Refs<SceneObject>& list) {
    const auto matches = [&](const std::string& name) { return name == childName; };
    CollectDescendants(parent, matches, list);
}

Refs<SceneObject> MethodExtensionForTransform::FindAllChildWithStartName(Ref<SceneObject> parent,
                                                                         const std::string& startName) {
    Refs<SceneObject> found;
    // The collector's test lowers only the objects' names, so the prefix has to be lowered here:
    // "Icon" then finds "ICON_2".
    GetAllChildWithStartNameOneLayer(parent, ToLower(startName), found);
    return found;
}

void MethodExtensionForTransform::GetAllChildWithStartNameOneLayer(Ref<SceneObject> parent,
                                                                   const std::string& startName,
                                                                   Refs<SceneObject>& list) {
    const auto matches = [&](const std::string& name) { return ToLower(name).starts_with(startName); };
    CollectDescendants(parent, matches, list);
}

Refs<SceneObject> MethodExtensionForTransform::FindAllChildWith(Ref<SceneObject> parent,
                                                                const std::string& startName,
                                                                const std::string& endName) {
    Refs<SceneObject> found = FindAllChildWithStartName(parent, startName);
    // Narrows the prefix matches by the exact ending: for "btn" and "_On", "Btn_On" stays and
    // "Btn_on" goes.
    std::erase_if(found, [&](Ref<SceneObject> object) { return !object->name.ends_with(endName); });
    return found;
}

Ref<SceneObject> TransformTools::GetActiveTran(const Refs<SceneObject>& objects) {
    for (const Ref<SceneObject>& object : objects) {
        if (!object || !object->IsActiveSelf()) continue;
        // Only the object's own group is read, so a faded parent does not rule out its child.
        // Without a group the object counts as visible.
        const Ref<AlphaGroup> group = object->Get<AlphaGroup>();
        if (!group || group->alpha > kFadedOutAlpha) return object;
    }
    return {};
}

Ref<SceneObject> TransformTools::GetActiveTran(Ref<SceneObject> parent) {
    return GetActiveTran(parent->Children());
}

Ref<SceneObject> TransformSelecter::FindChild(Ref<SceneObject> parent, const std::string& name) {
    const Ref<SceneObject> found = parent->Find(name);
    return found ? found : parent->Find(ToLower(name));
}

Ref<SceneObject> TransformSelecter::FindWithExpand(Ref<SceneObject> parent,
                                                   const std::vector<std::string>& expandNames) {
    for (const std::string& name : expandNames) {
        // Both spellings of one name are tried before the next name: "Icon" and "Img" are sought
        // as Icon, icon, Img, img.
        if (const Ref<SceneObject> found = FindChild(parent, name)) return found;
    }
    return {};
}

Ref<SceneObject> VectorTools::GetClosestTran(Ref<SceneObject> self, const Refs<SceneObject>& candidates) {
    Refs<SceneObject> solid = candidates;
    // Empty places are dropped first, so the collider lookup never runs on one.
    std::erase_if(solid, [](Ref<SceneObject> object) { return !object || !object->Get<Collider>(); });
    return MethodExtensionForTransform::GetClosestChild(self, solid);
}

void Transform2D::LookAt(Ref<SceneObject> object, Ref<SceneObject> target) {
    const Vec3 direction = target->Position() - object->Position();
    // The angle runs anticlockwise from the x axis: a target straight above gives 90, one to the
    // left 180. Any turn about x or y is reset to 0.
    object->SetAngles({0, 0, glm::degrees(std::atan2(direction.y, direction.x))});
}

}  // namespace shop
