#pragma once

#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace shop {

class Graphic;
class SceneObject;

/// A running graphic with all that it takes from the objects above it. The pointers hold only until the scene
/// next changes.
struct PlacedGraphic {
    const Graphic* graphic = nullptr;
    const SceneObject* object = nullptr;
    Mat4 world{1};
    float alpha = 1;           ///< Of its alpha groups, without its own colour's.
    std::optional<Rect> clip;  ///< World units; never empty.
    int order = 0;
};

enum class Purpose {
    Drawing,   ///< Leaves out what an alpha group has faded away.
    Touching,  ///< Leaves out what lets touches through. Transparency makes no difference.
};

/// Replaces the contents of `graphics` with those of the scene, from back to front. A caller that keeps the
/// list between frames saves its allocation.
void CollectBackToFront(Purpose purpose, std::vector<PlacedGraphic>& graphics);

}  // namespace shop
