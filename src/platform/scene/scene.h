#pragma once

#include <functional>
#include <string>

#include "platform/core/run_state.h"
#include "platform/scene/scene_object.h"

namespace shop {

/// The objects that exist now: those of the open scene, and those kept from earlier ones.
class Scene {
public:
    static const std::string& Name();
    /// True while the ending hooks of a scene that is being left run.
    static bool IsClosing();

    /// The first `T` on an active object, in hierarchy order.
    template <ComponentClass T>
    static Ref<T> Find() {
        const Refs<T> all = FindAll<T>();
        return all.empty() ? nullptr : all.front();
    }
    template <ComponentClass T>
    static Refs<T> FindAll() {
        Refs<T> all;
        for (const auto& root : Roots()) {
            if (!root->IsActive()) continue;
            for (const Ref<T>& found : root->GetAllInChildren<T>()) all.push_back(found);
        }
        return all;
    }
    /// The first active object with this name, at any depth.
    static Ref<SceneObject> FindObject(std::string_view name);
    static const std::vector<std::unique_ptr<SceneObject>>& Roots() { return MutableRoots(); }

    /// Destroys all that is not kept, lets `build` make the new objects, and only then runs their creation
    /// hooks. The game changes scene through `SceneLoader`.
    static void Replace(std::string name, const std::function<void()>& build);

private:
    friend class App;
    friend class Component;
    friend class SceneObject;

    static std::vector<std::unique_ptr<SceneObject>>& MutableRoots();
    static bool IsBeingBuilt();
    static void Enlist(Component& component);
    static void DestroyAtFrameEnd(Callback destroy);
    static void Bury(std::unique_ptr<Entity> entity);
    static void DestroyRoots(bool evenKept);

    static void RunStartHooks();
    static void RunFrameHooks() { RunOnStarted(&Component::OnFrame); }
    static void RunLateHooks() { RunOnStarted(&Component::OnLateFrame); }
    static void RunOnStarted(void (Component::*hook)());
    static void FinishDestruction();
};

/// The component of class `T` that announced itself, for classes with a static `Instance`:
/// `static Ref<Guide>& Instance() { return Registered<Guide>(); }`.
template <class T>
Ref<T>& Registered() {
    return RunState<Ref<T>>();
}

}  // namespace shop
