/*
 * Copies templates, walks object trees, and looks up components, objects and layers by name. The
 * button, trigger and drag searches differ only in the suffixes they hand to FindWithExpand.
 * Lookups that fail return an empty reference or an empty mask, so callers must check what they
 * get.
 */
#include "foundation/helpers/game_object_tools.h"

#include "platform/core/text_tools.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

namespace shop {

Ref<SceneObject> GameObjectTools::CreateEntity(Ref<SceneObject> prefab, Ref<SceneObject> parent) {
    constexpr std::string_view kCopyMark = "(Clone)";
    const Ref<SceneObject> entity = prefab->Copy(parent);
    entity->SetLocalScale(1);
    entity->SetLocalPosition(Vec3{0});
    // Loops because a copy made from a copy can carry the mark more than once:
    // "Coin(Clone)(Clone)" becomes "Coin".
    for (std::size_t at; (at = entity->name.find(kCopyMark)) != std::string::npos;) {
        entity->name.erase(at, kCopyMark.size());
    }
    return entity;
}

void MethodExtensionForOmbrel::walk(Ref<SceneObject> object,
                                    const std::function<void(Ref<SceneObject>)>& action) {
    // Runs before the null check, so an action must cope with an empty object if the walk may
    // start from one. Empty children are skipped.
    action(object);
    if (!object) return;
    for (const Ref<SceneObject>& child : object->Children()) {
        if (child) walk(child, action);
    }
}

Ref<Component> MethodExtensionForComponent::AddComponentWithName(Ref<SceneObject> object,
                                                                 const std::string& componentName) {
    const ComponentType* type = ComponentType::Named(componentName);
    if (type && type->create) return object->Add(*type);
    Log::Error(Format("cannot add a component \"{}\" to {}", componentName, object->Path()));
    return {};
}

Ref<Component> MethodExtensionForComponent::GetOrAddComponentWithName(Ref<SceneObject> object,
                                                                      const std::string& componentName) {
    const ComponentType* type = ComponentType::Named(componentName);
    const Ref<Component> found = type ? object->Get(*type) : nullptr;
    // An unknown name also ends up here, and AddComponentWithName then logs the error.
    return found ? found : AddComponentWithName(object, componentName);
}

Ref<SceneObject> GameObjectSelecter::Find(const std::string& name) {
    const Ref<SceneObject> found = Scene::FindObject(name);
    return found ? found : Scene::FindObject(ToLower(name));
}

Ref<SceneObject> GameObjectSelecter::FindWithExpand(const std::string& name,
                                                    const std::vector<std::string>& expandNames) {
    // Every suffix is tried as given before any is lowered, and `name` itself keeps its case.
    // "Play" with "Button" and "Btn" tries Play_Button, Play_Btn, Play_button, Play_btn.
    for (const bool lowered : {false, true}) {
        for (const std::string& suffix : expandNames) {
            if (const auto found = Scene::FindObject(name + "_" + (lowered ? ToLower(suffix) : suffix))) {
                return found;
            }
        }
    }
    return {};
}

Ref<SceneObject> GameObjectSelecter::FindButton(const std::string& name) {
    return FindWithExpand(name, {"Button", "Btn"});
}

Ref<SceneObject> GameObjectSelecter::FindTrigger(const std::string& name) {
    return FindWithExpand(name, {"Trigger", "TriggerActivation"});
}

Ref<SceneObject> GameObjectSelecter::FindDragItem(const std::string& name) {
    return FindWithExpand(name, {"DragItem", "Drag"});
}

std::uint32_t MyLayerMask::Get(const std::string& layerName) {
    const int layer = Physics::LayerNamed(layerName);
    // A negative number means no such layer and must not reach the shift. Layer 3 gives 8.
    return layer < 0 ? 0 : LayerMask{1} << layer;
}

}  // namespace shop
