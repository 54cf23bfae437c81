/*
 * Splits UTF-8 text into lines that pass the caller's `fits` test. `BreakLines` cuts at newlines
 * and hands each paragraph to `BreakParagraph`, which takes the longest first line again and again
 * through `FirstLineLength` and then mends a lonely last line. Positions are byte offsets, and
 * they fall between characters because every walk over the text goes through `TakeCharacter`.
 * Spaces stay in the measured ranges and are trimmed from the ends of lines only for measuring the
 * last line and for output.
 */
#include "platform/draw/line_breaks.h"

#include <bit>

namespace shop {
namespace {

// Full-width punctuation lies above this too, so `MayBreakBetween` has to rule out the marks
// before it compares with this bound.
constexpr char32_t kFirstIdeographic = 0x2e80;
constexpr std::u32string_view kClosingMarks = U"，。、；：？！）》」』】”’…,.;:?!)";
constexpr std::u32string_view kOpeningMarks = U"（《「『【“‘(";

bool IsClosingMark(char32_t character) {
    return kClosingMarks.find(character) != kClosingMarks.npos;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // No break comes before a space, so a run of spaces stays at the end of the line it follows,
    // where it is trimmed.
    if (after == ' ' || IsClosingMark(after)) return false;
    if (kOpeningMarks.find(before) != kOpeningMarks.npos) return false;
    // A path or an address breaks after a slash.
    return before == ' ' || (before == '/' && after != '/') || before >= kFirstIdeographic ||
           after >= kFirstIdeographic;
}

std::string_view WithoutEndSpaces(std::string_view line) {
    // For a line of nothing but spaces the search gives npos, and adding 1 wraps to 0, which
    // leaves an empty line.
    return line.substr(0, line.find_last_not_of(' ') + 1);
}

/// Where the last line of `text` could begin, or 0.
std::size_t LastBreak(std::string_view text) {
    std::size_t lastBreak = 0;
    char32_t before = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t start = text.size() - rest.size();
        const char32_t character = TakeCharacter(rest);
        if (start > 0 && MayBreakBetween(before, character)) lastBreak = start;
        before = character;
    }
    return lastBreak;
}

/// How many bytes of `paragraph` go on its first line: at least one character's.
std::size_t FirstLineLength(std::string_view paragraph, const std::function<bool(std::string_view)>& fits) {
    for (std::string_view rest = paragraph; !rest.empty();) {
        const std::size_t start = paragraph.size() - rest.size();
        // The character must be taken first, since that shortens `rest`. A space is not measured,
        // as it would be trimmed at the end of a line. The first character is accepted unmeasured,
        // so `BreakParagraph` always moves forward.
        if (TakeCharacter(rest) == ' ' || start == 0) continue;
        const std::string_view line = paragraph.substr(0, paragraph.size() - rest.size());
        if (fits(line)) continue;
        // `line` includes the character that did not fit, so a break right before it counts. If
        // only "ab c" fits of "ab cd", the break is at 3 and "cd" moves down whole. With no break
        // the word is cut at `start`.
        const std::size_t lastBreak = LastBreak(line);
        return lastBreak > 0 ? lastBreak : start;
    }
    return paragraph.size();
}

/// One Chinese character, with nothing after it but closing marks.
bool IsLoneCharacter(std::string_view line) {
    if (line.empty()) return false;
    const char32_t first = TakeCharacter(line);
    if (first < kFirstIdeographic || IsClosingMark(first)) return false;
    while (!line.empty()) {
        if (!IsClosingMark(TakeCharacter(line))) return false;
    }
    return true;
}

/// Adds the lines of a paragraph. A last line of one Chinese character takes the end of the line before it
/// along, as a typesetter would do.
void BreakParagraph(std::string_view paragraph, const std::function<bool(std::string_view)>& fits,
                    std::vector<std::string>& lines) {
    std::vector<std::size_t> starts;
    // The test for no starts lets an empty paragraph through once, so it still yields one empty
    // line.
    for (std::size_t start = 0; starts.empty() || start < paragraph.size();) {
        starts.push_back(start);
        start += FirstLineLength(paragraph.substr(start), fits);
    }
    if (starts.size() > 1 && IsLoneCharacter(WithoutEndSpaces(paragraph.substr(starts.back())))) {
        const std::size_t above = starts[starts.size() - 2];
        // Only the line above is searched, so it keeps at least one character. With three Chinese
        // characters of 3 bytes to a line, four of them start lines at 0 and 9; the last break is
        // at 6, and the lines become two and two.
        const std::size_t cut = LastBreak(paragraph.substr(above, starts.back() - above));
        if (cut > 0 && fits(WithoutEndSpaces(paragraph.substr(above + cut)))) starts.back() = above + cut;
    }
    // The end serves as one more start, so each line runs from its own start to the next.
    starts.push_back(paragraph.size());
    for (std::size_t line = 0; line + 1 < starts.size(); ++line)
        lines.emplace_back(WithoutEndSpaces(paragraph.substr(starts[line], starts[line + 1] - starts[line])));
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length in bytes: 0xe4 is 11100100, so 3. None means ASCII, one
    // is a continuation byte with no lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return '?';
    char32_t character = lead & (0x7f >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The offending byte is left in `text`, to be read as the start of the next character.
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
        BreakParagraph(paragraph, fits, lines);
        // What follows the last newline is a paragraph even when empty, so "a\n" gives two lines.
        if (end == text.npos) return lines;
        text.remove_prefix(end + 1);
    }
}

}  // namespace shop
