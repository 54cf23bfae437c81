/*
 * Picks one of two texts by the current language, which is looked up in `Prefs` at each call, so a
 * new choice affects the next translation.
 */
#include "platform/storage/localization.h"

#include "platform/core/text_tools.h"
#include "platform/devices.h"
#include "platform/storage/prefs.h"

namespace shop {
namespace {

constexpr std::string_view kLanguageKey = "LocalizationLanguage";

}  // namespace

bool Localization::HasLanguage(std::string_view language) {
    return language == kEnglish || language == kChinese;
}

std::string_view Localization::SystemLanguage() {
    // Compared in lower case by prefix; whatever does not start with "chi" gets English.
    return ToLower(Devices::Current().systemLanguage).starts_with("chi") ? kChinese : kEnglish;
}

std::string Localization::CurrentLanguage() {
    const std::string stored = Prefs::GetText(kLanguageKey);
    // A stored text that names neither language counts as no choice.
    return HasLanguage(stored) ? stored : std::string(SystemLanguage());
}

void Localization::SetCurrentLanguage(std::string_view language) {
    if (HasLanguage(language)) Prefs::SetText(kLanguageKey, language);
}

std::string Localization::Translate(const Phrase& phrase) {
    return CurrentLanguage() == kChinese ? phrase.chinese : phrase.english;
}

}  // namespace shop
