#include "platform/core/text_tools.h"

namespace shop {

std::string ToLower(std::string_view text) {
    std::string lowered(text);
    for (char& letter : lowered) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lowered;
}

int CompareText(std::string_view a, std::string_view b) {
    const int order = ToLower(a).compare(ToLower(b));
    return order != 0 ? order : b.compare(a);
}

}  // namespace shop
