#pragma once

#include "platform/platform.h"

namespace shop {

/// The shade that a card spreads over the scene, which keeps the scene's touches from it while the card is
/// open. What the back key opens comes only while no card is open, so that a card always shows alone.
class CardShade : public Extends<CardShade> {
public:
    /// Whether a finger could answer a card now: one that is on its way out no longer counts. Cards below
    /// `apartFrom` are left out.
    static bool AnyOpen(Ref<SceneObject> apartFrom = {});
};

}  // namespace shop
