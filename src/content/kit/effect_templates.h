#pragma once

#include "interaction/effects/particle_manager.h"
#include "platform/scene/catalog.h"

namespace shop::content {

/// Effects are drawn over whatever is being dragged or has been lifted.
inline constexpr int kEffectOrder = 150;

/// The celebrations, under "Particle/".
void AddEffectTemplates(Catalog& catalog);

/// Gives a spawner the paths of them all.
void ListEffects(ParticleManager& spawner);

}  // namespace shop::content
