#pragma once

#include "ui/panels/view_item_display.h"

/// What the story presenters are put together from.
namespace shop::story {

/// The object's panel, added if it has none.
Ref<ViewItemDisplay> PanelOf(Ref<SceneObject> object);

/// Turns the object into an invisible button that fills its parent.
Ref<Button> MakeTapArea(Ref<SceneObject> object);

}  // namespace shop::story
