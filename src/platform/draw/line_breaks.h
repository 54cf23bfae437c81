#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace shop {

/// Removes the first character from UTF-8 text that is not empty, and returns it. A stray byte reads as "?".
char32_t TakeCharacter(std::string_view& text);

/// Breaks text at "\n", and wherever a line would no longer satisfy `fits`: between English words, between
/// Chinese characters (but not before a closing mark), after a slash, and inside a word only when it fits on
/// no line. A paragraph never ends in a line of one Chinese character.
std::vector<std::string> BreakLines(std::string_view text, const std::function<bool(std::string_view)>& fits);

}  // namespace shop
