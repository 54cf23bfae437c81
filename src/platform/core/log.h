#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace shop {

/// `Format("X{}", count)`.
template <class... Args>
std::string Format(fmt::format_string<Args...> pattern, Args&&... args) {
    return fmt::format(pattern, std::forward<Args>(args)...);
}

enum class LogLevel { Info, Warning, Error };

/// Where log lines go: the terminal, a playtest's report or a test.
struct LogSink {
    std::function<void(LogLevel, std::string_view)> write;
};

/// Messages for developers. Errors fail tests and playtests, so ordinary play never logs one.
namespace Log {

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

}  // namespace Log

/// Runs `action`; a failure inside it is logged under `what` and goes no further.
template <class Action>
void Guarded(std::string_view what, Action&& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        Log::Error(Format("{}: {}", what, failure.what()));
    }
}

}  // namespace shop
