#pragma once

#include "content/kit/node.h"
#include "platform/storage/localization.h"

namespace shop::content {

/// Adds text that follows the chosen language: `LocalLabel(card, "Heading", {"Today", "今天"}, 40)`.
Node LocalLabel(Node parent, std::string name, const Phrase& phrase, int fontSize);
/// White with a brown rim, to be read on any colour.
Node Outlined(Node label, float width);

}  // namespace shop::content
