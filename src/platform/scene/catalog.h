#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/sound.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/scene_object.h"

namespace shop {

struct SceneRecipe {
    std::string name;
    std::function<void()> build;
};

/// Everything that the game asks for by name. The content fills it in before the app starts.
struct Catalog {
    /// The running app's.
    static const Catalog& Current();

    std::vector<SceneRecipe> scenes;  ///< A scene's position is its build index.
    /// By resource path. Each function fills in an empty object named after the path's last step.
    std::map<std::string, std::function<void(Ref<SceneObject>)>, std::less<>> templates;
    std::map<std::string, SoundGroup, std::less<>> soundGroups;
    std::vector<std::string> layers{"Default"};  ///< Their names, by number.
    SceneTransition transition;

    const SceneRecipe* FindScene(std::string_view name) const;
};

}  // namespace shop
