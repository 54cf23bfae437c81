#pragma once

#include <string_view>

#include "platform/scene/scene_object.h"

/// Templates by path. A template is an object that is never active, and is there to be copied; a data asset
/// is a template whose component holds the data.
namespace shop::Resources {

bool Exists(std::string_view path);

/// Builds the template on its first use in a scene. An unknown path logs an error and gives nothing.
Ref<SceneObject> Load(std::string_view path);

/// A new template that lasts as long as the open scene.
Ref<SceneObject> CreateTemplate(std::string name);

}  // namespace shop::Resources
