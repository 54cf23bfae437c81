#pragma once

#include "foundation/sound/my_play_sound.h"
#include "interaction/effects/particle_manager.h"

namespace shop {

/// How a small game, or a stage of one, tells the child that it is done.
inline void Cheer() {
    ParticleManager::BigSuccess();
    MyPlaySound::SmallSuccess();
}

}  // namespace shop
