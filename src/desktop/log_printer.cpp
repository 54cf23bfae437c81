#include "desktop/log_printer.h"

#include <cstdio>

namespace shop::desktop {

LogSink LogPrinter(bool verbose) {
    return {[verbose](LogLevel level, std::string_view message) {
        if (level == LogLevel::Info && !verbose) return;
        const char* prefix = level == LogLevel::Error     ? "error: "
                             : level == LogLevel::Warning ? "warning: "
                                                          : "";
        // Not fmt::print, which throws when the terminal has gone.
        std::fputs(Format("{}{}\n", prefix, message).c_str(), stderr);
    }};
}

}  // namespace shop::desktop
