/*
 * Compares and trims by bytes and fixed ASCII sets, so the locale has no say in a result.
 */
#include "platform/core/text_tools.h"

namespace shop {

std::string ToLower(std::string_view text) {
    std::string lowered(text);
    for (char& letter : lowered) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lowered;
}

std::string Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kSpace) + 1 - first));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    while (!text.empty()) {
        // An empty separator would be found at 0 for ever without shortening the text, so the
        // whole text becomes one part.
        const std::size_t end = separator.empty() ? text.npos : text.find(separator);
        // An `end` of 0 is an empty part: ";;a;" split at ";" gives just "a".
        if (end > 0) parts.emplace_back(text.substr(0, end));
        if (end == text.npos) break;
        text.remove_prefix(end + separator.size());
    }
    return parts;
}

std::string JoinWithTrailing(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) text.append(part).append(separator);
    return text;
}

int CompareText(std::string_view a, std::string_view b) {
    const int order = ToLower(a).compare(ToLower(b));
    // Swapped, because lower case has the higher bytes: for "a" and "A" this compares "A" with "a"
    // and gives a number below 0.
    return order != 0 ? order : b.compare(a);
}

}  // namespace shop
