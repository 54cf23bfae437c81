#include "desktop/system.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "platform/core/log.h"

namespace shop::desktop {

std::string SystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale) return LanguageOfLocale(locale);
    }
    return "English";
}

std::string LanguageOfLocale(std::string_view locale) {
    static constexpr std::pair<std::string_view, const char*> kLanguages[] = {
        {"C", "English"},  {"POSIX", "English"}, {"ar", "Arabic"},  {"de", "German"},
        {"en", "English"}, {"es", "Spanish"},    {"fr", "French"},  {"id", "Indonesian"},
        {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},  {"pt", "Portuguese"},
        {"ru", "Russian"}, {"th", "Thai"},       {"tr", "Turkish"}, {"vi", "Vietnamese"},
        {"zh", "Chinese"},
    };
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    for (const auto& [known, name] : kLanguages) {
        if (known == code) return name;
    }
    return "Unknown";
}

bool IsOpenableLink(std::string_view link) {
    static constexpr std::array kSchemes{"https://", "http://", "mailto:", "market://", "file://"};
    return std::ranges::any_of(kSchemes, [&](const char* scheme) { return link.starts_with(scheme); }) &&
           std::ranges::none_of(link, [](unsigned char letter) { return letter < ' '; });
}

void OpenLink(const std::string& link) {
    if (!IsOpenableLink(link)) {
        Log::Warning(Format("{:?} is not a link that can be opened", link));
    } else if (SDL_OpenURL(link.c_str()) != 0) {
        Log::Warning(Format("cannot open {:?}: {}", link, SDL_GetError()));
    }
}

}  // namespace shop::desktop
