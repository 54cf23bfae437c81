#pragma once

#include "platform/scene/catalog.h"

namespace shop::content {

/// Every scene, template and sound group of the game.
Catalog MakeCatalog();

/// Begins the running app in `scene`, or at the title. `mode` is "QingJie", "GouWu", "BuHuo" or empty, and
/// asks for a day's state in which the scene is cleaned, shopped in or restocked.
void OpenFirstScene(std::string_view scene = {}, std::string_view mode = {});

}  // namespace shop::content
