#pragma once

#include "platform/scene/catalog.h"

namespace shop::content {

/// "Microphone": the announcement desk, where a parrot repeats what was recorded.
void AddMicrophoneScene(Catalog& catalog);

}  // namespace shop::content
