#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace shop {

/// Lowers A to Z; all other UTF-8 text stays as it is.
std::string ToLower(std::string_view text);

/// Without the white space at its ends.
std::string Trimmed(std::string_view text);

/// The parts between the separators, without the empty ones.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

/// Every part followed by the separator, as stored lists are written.
std::string JoinWithTrailing(const std::vector<std::string>& parts, std::string_view separator);

/// Below, at or above 0, in dictionary order: case counts only between texts that are otherwise equal, and
/// then lower case comes first. The same on every machine.
int CompareText(std::string_view a, std::string_view b);

}  // namespace shop
