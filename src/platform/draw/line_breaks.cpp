#include "platform/draw/line_breaks.h"

#include <bit>

namespace shop {
namespace {

constexpr char32_t kFirstIdeographic = 0x2e80;
constexpr std::u32string_view kClosingMarks = U"，。、；：？！）》」』】”’…,.;:?!)";
constexpr std::u32string_view kOpeningMarks = U"（《「『【“‘(";

bool MayBreakBetween(char32_t before, char32_t after) {
    if (after == ' ' || kClosingMarks.find(after) != kClosingMarks.npos) return false;
    if (kOpeningMarks.find(before) != kOpeningMarks.npos) return false;
    return before == ' ' || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

std::string_view WithoutEndSpaces(std::string_view line) {
    return line.substr(0, line.find_last_not_of(' ') + 1);
}

/// How many bytes of `paragraph` go on its first line: at least one character's.
std::size_t FirstLineLength(std::string_view paragraph, const std::function<bool(std::string_view)>& fits) {
    std::size_t lastBreak = 0;
    char32_t before = 0;
    for (std::string_view rest = paragraph; !rest.empty();) {
        const std::size_t start = paragraph.size() - rest.size();
        const char32_t character = TakeCharacter(rest);
        if (start > 0 && MayBreakBetween(before, character)) lastBreak = start;
        before = character;
        if (start == 0 || character == ' ') continue;
        if (!fits(paragraph.substr(0, paragraph.size() - rest.size()))) return lastBreak ? lastBreak : start;
    }
    return paragraph.size();
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return '?';
    char32_t character = lead & (0x7f >> length);
    for (int taken = 1; taken < length; ++taken) {
        if (text.empty() || (text.front() & 0xc0) != 0x80) return '?';
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

std::vector<std::string> BreakLines(std::string_view text,
                                    const std::function<bool(std::string_view)>& fits) {
    std::vector<std::string> lines;
    for (;;) {
        const std::size_t end = text.find('\n');
        std::string_view paragraph = text.substr(0, end);
        if (paragraph.ends_with('\r')) paragraph.remove_suffix(1);
        do {
            const std::size_t length = FirstLineLength(paragraph, fits);
            lines.emplace_back(WithoutEndSpaces(paragraph.substr(0, length)));
            paragraph.remove_prefix(length);
        } while (!paragraph.empty());
        if (end == text.npos) return lines;
        text.remove_prefix(end + 1);
    }
}

}  // namespace shop
