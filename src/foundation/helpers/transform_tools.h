#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene_object.h"

namespace shop {

/// Adds, lists and searches an object's children. A search that fails gives nothing.
class MethodExtensionForTransform {
public:
    static Ref<SceneObject> GetRoot(Ref<SceneObject> object) { return object->Root(); }

    /// An empty child at its parent's origin, upright in the world.
    static Ref<SceneObject> AddChild(Ref<SceneObject> parent, const std::string& childName);
    static Ref<SceneObject> FindOrAddChild(Ref<SceneObject> parent, const std::string& childName);
    static Ref<SceneObject> AddChildRect(Ref<SceneObject> parent, const std::string& childName) {
        return AddChild(parent, childName);
    }
    static Ref<SceneObject> FindOrAddChildRect(Ref<SceneObject> parent, const std::string& childName) {
        return FindOrAddChild(parent, childName);
    }
    static void DestoryAllChild(Ref<SceneObject> parent);

    static Refs<SceneObject> GetAllChild(Ref<SceneObject> parent) { return parent->Children(); }
    static Refs<SceneObject> GetAllChildGO(Ref<SceneObject> parent) { return parent->Children(); }
    /// Each child's `T`, with an empty place for a child that has none.
    template <ComponentClass T>
    static Refs<T> GetAllChild(Ref<SceneObject> parent) {
        Refs<T> components;
        for (const Ref<SceneObject>& child : parent->Children()) components.push_back(child->Get<T>());
        return components;
    }

    static Ref<SceneObject> GetRandomChild(Ref<SceneObject> parent);
    static Ref<SceneObject> GetRandomTran(const Refs<SceneObject>& objects);
    /// The nearest live one; of two as near, the earlier.
    static Ref<SceneObject> GetClosestChild(Ref<SceneObject> object, const Refs<SceneObject>& candidates);

    /// Each name as it is, then in lower case.
    static Ref<SceneObject> FindFuzzy(Ref<SceneObject> parent, const std::vector<std::string>& childNames);
    /// The first child whose lowered name begins with `startName`, which is not lowered itself.
    static Ref<SceneObject> FindWithStartName(Ref<SceneObject> parent, const std::string& startName);

    // These search all descendants, depth first. The forms with a list append to it.

    static Refs<SceneObject> FindChilds(Ref<SceneObject> parent, const std::string& childName);
    static void FindChilds(Ref<SceneObject> parent, const std::string& childName, Refs<SceneObject>& list);
    /// Whatever the case.
    static Refs<SceneObject> FindAllChildWithStartName(Ref<SceneObject> parent, const std::string& startName);
    static void GetAllChildWithStartNameOneLayer(Ref<SceneObject> parent, const std::string& startName,
                                                 Refs<SceneObject>& list);
    /// Case counts for the ending only.
    static Refs<SceneObject> FindAllChildWith(Ref<SceneObject> parent, const std::string& startName,
                                              const std::string& endName);
};

/// Picks from lists of objects.
class TransformTools {
public:
    /// The first that is switched on itself and not faded out.
    static Ref<SceneObject> GetActiveTran(const Refs<SceneObject>& objects);
    static Ref<SceneObject> GetActiveTran(Ref<SceneObject> parent);

    /// The objects of the live elements, which are objects or components.
    template <class T>
    static Refs<SceneObject> GameObject2Tran(const Refs<T>& items) {
        Refs<SceneObject> objects;
        for (const Ref<T>& item : items) {
            if (item) objects.push_back(ObjectOf(item));
        }
        return objects;
    }
    static Refs<SceneObject> Tran2GameObject(const Refs<SceneObject>& objects) {
        return GameObject2Tran(objects);
    }

    /// An object itself, or the object that carries a component.
    static Ref<SceneObject> ObjectOf(Ref<SceneObject> object) { return object; }
    static Ref<SceneObject> ObjectOf(Ref<Component> component) { return component->Object(); }
};

/// Looks for a child by a name as it is given or in lower case.
class TransformSelecter {
public:
    static Ref<SceneObject> FindChild(Ref<SceneObject> parent, const std::string& name);
    static Ref<SceneObject> FindWithExpand(Ref<SceneObject> parent,
                                           const std::vector<std::string>& expandNames);
};

/// Finds the nearest thing that can be hit.
class VectorTools {
public:
    /// Only objects with a collider count; of two as near, the earlier.
    static Ref<SceneObject> GetClosestTran(Ref<SceneObject> self, const Refs<SceneObject>& candidates);
};

/// Turns objects in the plane.
class Transform2D {
public:
    /// Points the object's right side at `target`.
    static void LookAt(Ref<SceneObject> object, Ref<SceneObject> target);
};

}  // namespace shop
