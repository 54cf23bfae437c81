#pragma once

#include <string>
#include <string_view>

namespace shop {

/// Lowers A to Z; all other UTF-8 text stays as it is.
std::string ToLower(std::string_view text);

/// Below, at or above 0, in dictionary order: case counts only between texts that are otherwise equal, and
/// then lower case comes first. The same on every machine.
int CompareText(std::string_view a, std::string_view b);

}  // namespace shop
