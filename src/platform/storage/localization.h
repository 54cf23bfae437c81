#pragma once

#include <string>
#include <string_view>

namespace shop {

/// Something to say, in each language.
struct Phrase {
    std::string english;
    std::string chinese;
};

/// The language of the texts that code puts together. The choice is kept between runs.
class Localization {
public:
    static constexpr std::string_view kEnglish = "English";
    static constexpr std::string_view kChinese = "Chinese";

    static bool HasLanguage(std::string_view language);
    /// Of the two, the one that suits the machine's own.
    static std::string_view SystemLanguage();
    /// The system's, until one has been chosen.
    static std::string CurrentLanguage();
    /// Ignores a language that it does not have.
    static void SetCurrentLanguage(std::string_view language);

    static std::string Translate(const Phrase& phrase);
};

}  // namespace shop
