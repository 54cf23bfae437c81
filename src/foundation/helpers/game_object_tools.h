#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/scene/scene_object.h"

namespace shop {

/// Makes objects from templates.
class GameObjectTools {
public:
    /// A copy at the origin of `parent`, at scale one, under the template's own name.
    static Ref<SceneObject> CreateEntity(Ref<SceneObject> prefab, Ref<SceneObject> parent);
};

/// Finds, adds and removes components by class.
class MethodExtensionForOmbrel {
public:
    /// The `T` beside `component`, enabled only when `flag` is true.
    template <ComponentClass T>
    static Ref<T> GetOrAddComponent(Ref<Component> component, bool flag) {
        const Ref<T> found = component->Object()->GetOrAdd<T>();
        found->SetEnabled(flag);
        return found;
    }

    /// Always enabled. A failure is logged and gives nothing.
    template <ComponentClass T>
    static Ref<T> GetOrAddComponent(Ref<SceneObject> object) {
        try {
            const Ref<T> found = object->GetOrAdd<T>();
            found->SetEnabled(true);
            return found;
        } catch (const std::exception& failure) {
            Log::Error(Format("{}__type:{}", failure.what(), T::kType.name));
            return {};
        }
    }

    template <ComponentClass T>
    static void RemoveComponentTry(Ref<SceneObject> object) {
        if (const Ref<T> found = object->Get<T>()) found->DestroyNow();
    }

    /// Runs `action` on the object, then on its descendants, depth first.
    static void walk(Ref<SceneObject> object, const std::function<void(Ref<SceneObject>)>& action);
};

/// Finds and adds components by class name. An unknown name logs an error and gives nothing.
class MethodExtensionForComponent {
public:
    static Ref<Component> AddComponentWithName(Ref<SceneObject> object, const std::string& componentName);
    static Ref<Component> GetOrAddComponentWithName(Ref<SceneObject> object,
                                                    const std::string& componentName);
};

/// Looks through the whole scene for an active object, by a name as it is given or in lower case.
class GameObjectSelecter {
public:
    static Ref<SceneObject> Find(const std::string& name);
    /// Tries "name_suffix" for each suffix, then for each suffix in lower case.
    static Ref<SceneObject> FindWithExpand(const std::string& name,
                                           const std::vector<std::string>& expandNames);
    static Ref<SceneObject> FindButton(const std::string& name);
    static Ref<SceneObject> FindTrigger(const std::string& name);
    static Ref<SceneObject> FindDragItem(const std::string& name);
};

/// Turns a layer's name into a mask for collider queries.
class MyLayerMask {
public:
    /// No bits for an unknown name.
    static std::uint32_t Get(const std::string& layerName);
};

}  // namespace shop
