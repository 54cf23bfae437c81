/*
 * Looks for an open card by searching the graphics that can take touches for a shade that is still
 * interactable.
 */
#include "ui/panels/card_shade.h"

#include <algorithm>

#include "platform/ui/draw_order.h"

namespace shop {

bool CardShade::AnyOpen(Ref<SceneObject> apartFrom) {
    std::vector<PlacedGraphic> touchable;
    CollectBackToFront(Purpose::Touching, touchable);
    return std::ranges::any_of(touchable, [&](const PlacedGraphic& placed) {
        const Ref<SceneObject> shade = placed.graphic->Object();
        return shade->Get<CardShade>() && Pointer::IsInteractable(shade) &&
               !(apartFrom && shade->IsWithin(apartFrom));
    });
}

}  // namespace shop
