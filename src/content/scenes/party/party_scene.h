#pragma once

#include "platform/scene/catalog.h"

namespace shop::content {

/// "VictoryParty": the customers bring a present, with a cake in its innermost box, a trophy and a photo.
void AddPartyScene(Catalog& catalog);

}  // namespace shop::content
