#pragma once

#include <string>

#include "platform/scene/component.h"

namespace shop {

/// Writes into the `Text` on its object, a letter at a time.
class Typewriter : public Extends<Typewriter> {
public:
    /// Starts afresh, and is done after `seconds`.
    void TypeOut(const std::string& words, int seconds);
};

}  // namespace shop
