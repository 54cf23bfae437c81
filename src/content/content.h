#pragma once

#include <optional>
#include <string>

#include "platform/scene/catalog.h"

namespace shop::content {

/// Every scene, template and sound group of the game.
Catalog MakeCatalog();

/// Begins the running app in `scene`, or at the title. `mode` is "QingJie", "GouWu", "BuHuo" or empty, and
/// asks for a day's state in which the scene is cleaned, shopped in or restocked. Until a grown-up has
/// accepted the privacy notice, the title shows it first, and then opens `scene` in its own place.
void OpenFirstScene(std::string_view scene = {}, std::string_view mode = {});

/// A scene that waits for the privacy notice to be accepted.
struct AskedScene {
    std::string name;
    std::string mode;

    /// With the day that it needs.
    void Load() const;
};

/// For the title, once: the scene to open in its place, if any.
std::optional<AskedScene> TakeAskedScene();

}  // namespace shop::content
