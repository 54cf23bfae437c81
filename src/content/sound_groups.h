#pragma once

#include "platform/scene/catalog.h"

namespace shop::content {

/// Names every effect under assets/sounds, and says how many of it may play at once.
void AddSoundGroups(Catalog& catalog);

}  // namespace shop::content
