/*
 * Formats a line on the calling thread, then passes it under one lock to the sink or, without one,
 * to stderr.
 */
#include "engine/base/Log.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace engine {
namespace {

std::atomic<LogLevel> logLevel = LogLevel::Info;
std::mutex logMutex;
Log::Sink logSink;

}  // namespace

bool Log::IsOn(LogLevel level) {
    // Relaxed is enough, as the level guards no other data.
    return level >= logLevel.load(std::memory_order_relaxed);
}

void Log::SetLevel(LogLevel level) {
    logLevel = level;
}

void Log::SetSink(Sink sink) {
    const std::scoped_lock lock(logMutex);
    logSink = std::move(sink);
}

void Log::WriteToConsole(LogLevel level, std::string_view line) {
    constexpr std::array kLabels{"debug", "info", "warning", "error"};
    std::fputs(fmt::format("{}: {}\n", kLabels.at(static_cast<size_t>(level)), line).c_str(), stderr);
}

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    const std::string line = fmt::vformat(format, args);
    // Held while the sink runs, so lines arrive one at a time. A sink must not log or call
    // `SetSink` itself.
    const std::scoped_lock lock(logMutex);
    if (logSink) {
        logSink(level, line);
    } else {
        WriteToConsole(level, line);
    }
}

}  // namespace engine
