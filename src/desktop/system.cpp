#include "desktop/system.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <thread>
#include <utility>

#include "platform/core/log.h"
#include "platform/draw/line_breaks.h"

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

namespace {

/// A terminal obeys the C0 and C1 controls and DEL, and a text's layout the marks that embed, override or
/// isolate a direction, where they would be shown.
bool IsObeyed(char32_t character) {
    return character < ' ' || (character >= 0x7f && character <= 0x9f) ||
           (character >= 0x202a && character <= 0x202e) || (character >= 0x2066 && character <= 0x2069);
}

/// Also a stray byte, which in another encoding could be a C1 control.
bool HasObeyedCharacters(std::string_view text) {
    for (std::string_view rest = text; !rest.empty();) {
        const char first = rest.front();
        const char32_t character = TakeCharacter(rest);
        if (IsObeyed(character) || (character == '?' && first != '?')) return true;
    }
    return false;
}

}  // namespace

bool IsOpenableLink(std::string_view link) {
    static constexpr std::array kSchemes{"https://", "http://", "market://", "file://"};
    return std::ranges::any_of(kSchemes, [&](const char* scheme) { return link.starts_with(scheme); }) &&
           !HasObeyedCharacters(link);
}

namespace {

/// The opener fails when no program on this computer takes such a link, as is usual for a store's.
bool RunOpener(std::string link) {
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    // It names every browser that it looks for and does not find, and a browser for the terminal must not
    // take the game's.
    posix_spawn_file_actions_addopen(&quiet, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&quiet, STDOUT_FILENO, STDERR_FILENO);
    std::string program = "xdg-open";
    const std::array arguments{program.data(), link.data(), static_cast<char*>(nullptr)};
    pid_t opener = 0;
    const int failure = posix_spawnp(&opener, program.c_str(), &quiet, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (failure != 0) return false;
    int status = 0;
    while (waitpid(opener, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::future<bool> OpenLink(const std::string& link) {
    std::promise<bool> answer;
    std::future<bool> opened = answer.get_future();
    if (!IsOpenableLink(link)) {
        Log::Warning(Format("{:?} is not a link that can be opened", link));
        answer.set_value(false);
    } else {
        // On a thread of its own, since the opener may wait for the browser that it starts to be closed.
        std::thread([link, answer = std::move(answer)]() mutable {
            answer.set_value(RunOpener(link));
        }).detach();
    }
    return opened;
}

}  // namespace shop::desktop
