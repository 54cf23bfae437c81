/*
 * Owns the root objects and takes components through scene changes and frames. A component that
 * begins to run waits in `waitingToStart` until `RunStartHooks` moves it to `started`, the list
 * that the frame hooks walk. Destruction has two steps: the callbacks in `doomed` take things out
 * of the tree, and what they remove rests in `buried` until `FinishDestruction` frees it.
 */
#include "platform/scene/scene.h"

#include "platform/core/log.h"

namespace shop {
namespace {

struct SceneState {
    std::string name;
    bool beingBuilt = false;
    bool closing = false;
    std::vector<std::unique_ptr<SceneObject>> roots;
    std::vector<Component*> started;  ///< In the order they started, which is the order of their frames.
    Refs<Component> waitingToStart;
    std::vector<Callback> doomed;
    std::vector<std::unique_ptr<Entity>> buried;  ///< Destroyed, but perhaps still running a method.
};

SceneState& State() {
    return RunState<SceneState>();
}

// Depth first, a parent before its children. An inactive object hides all that is below it.
Ref<SceneObject> FindActive(const std::vector<std::unique_ptr<SceneObject>>& objects, std::string_view name) {
    for (const auto& object : objects) {
        if (!object->IsActive()) continue;
        if (object->name == name) return object.get();
        if (Ref<SceneObject> found = FindActive(object->ChildList(), name)) return found;
    }
    return {};
}

}  // namespace

const std::string& Scene::Name() {
    return State().name;
}

bool Scene::IsClosing() {
    return State().closing;
}

Ref<SceneObject> Scene::FindObject(std::string_view name) {
    return FindActive(Roots(), name);
}

void Scene::Replace(std::string name, const std::function<void()>& build) {
    // Comes before the name changes, so that ending hooks still read the name of the scene being
    // left.
    DestroyRoots(false);
    SceneState& state = State();
    state.name = std::move(name);
    // While this is set, a new root counts as inactive, so the objects below it run no hooks
    // before the scene is complete.
    state.beingBuilt = true;
    Guarded("building " + state.name, build);
    state.beingBuilt = false;

    Refs<Component> awakened;
    // All roots are marked before the first hook runs, so that it finds the whole new scene
    // active.
    for (const auto& root : state.roots) root->MarkActivity(awakened);
    for (const Ref<Component>& component : awakened) {
        if (component) component->CatchUp();
    }
}

// Every ending hook runs before anything goes, so that each still finds the rest of its scene.
void Scene::DestroyRoots(bool evenKept) {
    // An ending hook may create new roots, so the passes go on until one finds nothing to remove.
    for (;;) {
        Refs<SceneObject> leaving;
        for (const auto& root : Roots()) {
            if (evenKept || !root->kept_) leaving.push_back(root.get());
        }
        State().closing = !leaving.empty();
        if (leaving.empty()) return;
        for (const Ref<SceneObject>& root : leaving) {
            if (root) root->RunEndingHooks();
        }
        for (const Ref<SceneObject>& root : leaving) {
            if (root) root->DestroyNow();
        }
    }
}

std::vector<std::unique_ptr<SceneObject>>& Scene::MutableRoots() {
    return State().roots;
}

bool Scene::IsBeingBuilt() {
    return State().beingBuilt;
}

void Scene::Enlist(Component& component) {
    if (!component.life_->started) State().waitingToStart.push_back(&component);
}

void Scene::DestroyAtFrameEnd(Callback destroy) {
    State().doomed.push_back(std::move(destroy));
}

void Scene::Bury(std::unique_ptr<Entity> entity) {
    State().buried.push_back(std::move(entity));
}

void Scene::RunStartHooks() {
    SceneState& state = State();
    while (!state.waitingToStart.empty()) {
        for (const Ref<Component>& component : std::exchange(state.waitingToStart, {})) {
            // One that has stopped running drops out here and is enlisted again when it next runs.
            // One switched off and on while waiting is queued twice; `started` skips the second
            // entry.
            if (!component || !component->IsRunning() || component->life_->started) continue;
            component->life_->started = true;
            state.started.push_back(&*component);
            component->RunHook(&Component::OnStart);
        }
    }
}

void Scene::RunOnStarted(void (Component::*hook)()) {
    for (Component* component : State().started) {
        // A component destroyed during this walk stays in the list with `running` false, and its
        // memory rests in `buried`.
        if (component->IsRunning()) component->RunHook(hook);
    }
}

void Scene::FinishDestruction() {
    SceneState& state = State();
    while (!state.doomed.empty()) {
        // A callback may doom more objects; they go into the emptied list and are handled by the
        // next pass.
        for (const Callback& destroy : std::exchange(state.doomed, {})) destroy();
    }
    if (state.buried.empty()) return;
    // `started` holds plain pointers, so the dead ones must leave it before `buried` frees them.
    std::erase_if(state.started, [](const Component* component) { return !component->IsAlive(); });
    state.buried.clear();
}

}  // namespace shop
