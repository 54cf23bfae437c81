#pragma once

#include "content/kit/node.h"
#include "interaction/drag/drop_animation.h"
#include "interaction/drag/one_time_drop.h"

namespace shop::content {

/// A picture that can be carried to `targets`, once its game arms it. It sits at zero in a holder of its own,
/// which is placed at `home`; both are called `name`. A target answers through its `DragItemAnimLauncher`.
/// For a target that the game sets later, call the result's `ForgiveDropsOn`.
///
///     const Ref<DragItem> broom = Draggable(canvas, "Broom", "props/broom", {420, -120}, {dust, crumbs});
Ref<DragItem> Draggable(Node parent, const std::string& name, std::string_view picture, Vec2 home,
                        const Refs<SceneObject>& targets = {});

/// The same for an object that the scene has built and sized itself.
Ref<DragItem> MakeDraggable(Node item, const Refs<SceneObject>& targets = {});

/// Makes `slot` the item's one target, into which it flies and vanishes. Start it with the result's `Play`.
Ref<DragItemTrigger1Time> DropOnceInto(Ref<DragItem> item, Ref<SceneObject> slot);

}  // namespace shop::content
