/*
 * Supplies the panel and the tap area of the story presenters, adding components only where they
 * are lacking, so that repeated calls are harmless.
 */
#include "ui/story/presenter_parts.h"

#include "foundation/helpers/game_object_tools.h"
#include "ui/my_ugui.h"

namespace shop::story {

Ref<ViewItemDisplay> PanelOf(Ref<SceneObject> object) {
    return MethodExtensionForOmbrel::GetOrAddComponent<ViewItemDisplay>(object);
}

Ref<Button> MakeTapArea(Ref<SceneObject> object) {
    MyUGUI::ToFullScreen(object);
    const Ref<Image> sheet = object->GetOrAdd<Image>();
    // The image is there to catch touches, not to be seen.
    sheet->color = kClear;
    sheet->catchesTouches = true;
    return object->GetOrAdd<Button>();
}

}  // namespace shop::story
