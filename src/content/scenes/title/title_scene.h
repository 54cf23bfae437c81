#pragma once

#include "platform/scene/catalog.h"

namespace shop::content {

/// "Start": the title.
void AddTitleScene(Catalog& catalog);

}  // namespace shop::content
