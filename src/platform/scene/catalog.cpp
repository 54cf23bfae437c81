/*
 * Looks things up in the running app's catalog; a scene name must match exactly, and an unknown
 * one gives null.
 */
#include "platform/scene/catalog.h"

#include <algorithm>

#include "platform/core/run_state.h"

namespace shop {

const Catalog& Catalog::Current() {
    return RunState<Catalog>();
}

const SceneRecipe* Catalog::FindScene(std::string_view name) const {
    const auto found = std::ranges::find(scenes, name, &SceneRecipe::name);
    return found == scenes.end() ? nullptr : &*found;
}

}  // namespace shop
