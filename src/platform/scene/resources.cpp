/*
 * Builds templates from the catalog's recipes on demand and keeps them by path below one inactive
 * holder. `Load` hands out the same template until its object is gone, then builds a new one.
 */
#include "platform/scene/resources.h"

#include "platform/core/log.h"
#include "platform/core/run_state.h"
#include "platform/scene/catalog.h"

namespace shop::Resources {
namespace {

struct Templates {
    Ref<SceneObject> holder;  ///< Switched off, so that no hook runs below it.
    std::map<std::string, Ref<SceneObject>, std::less<>> byPath;
};

}  // namespace

bool Exists(std::string_view path) {
    return Catalog::Current().templates.contains(path);
}

Ref<SceneObject> Load(std::string_view path) {
    const auto recipe = Catalog::Current().templates.find(path);
    if (recipe == Catalog::Current().templates.end()) {
        Log::Error(Format("no resource \"{}\"", path));
        return {};
    }
    // A reference into a `std::map` stays valid when the recipe loads other templates and so adds
    // entries.
    Ref<SceneObject>& built = RunState<Templates>().byPath[recipe->first];
    if (!built) {
        // For "a/b/Door" the last slash is at 3, so the name is "Door". Without a slash, `npos +
        // 1` wraps to 0 and the whole path is the name.
        built = CreateTemplate(std::string(path.substr(path.rfind('/') + 1)));
        recipe->second(built);
    }
    return built;
}

Ref<SceneObject> CreateTemplate(std::string name) {
    Ref<SceneObject>& holder = RunState<Templates>().holder;
    if (!holder) {
        holder = SceneObject::Create("Templates");
        holder->SetActive(false);
    }
    return SceneObject::Create(std::move(name), holder);
}

}  // namespace shop::Resources
