#pragma once

#include "platform/scene/catalog.h"

namespace shop::content {

/// "收银台": the checkout, and on some mornings the repair of the till.
void AddCashierScene(Catalog& catalog);

}  // namespace shop::content
