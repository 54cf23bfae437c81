/*
 * Passes each message to the running app's `LogSink`, and drops it when the sink has no function.
 */
#include "platform/core/log.h"

#include "platform/core/run_state.h"

namespace shop::Log {
namespace {

void Write(LogLevel level, std::string_view message) {
    // With no app running, `RunState` throws here.
    if (const auto& write = RunState<LogSink>().write) write(level, message);
}

}  // namespace

void Info(std::string_view message) {
    Write(LogLevel::Info, message);
}

void Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}

void Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

}  // namespace shop::Log
