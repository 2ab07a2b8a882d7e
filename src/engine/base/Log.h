#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <string_view>
#include <utility>

namespace engine {

enum class LogLevel : uint8_t { Debug, Info, Warning, Error };

/// The program's log. May be written from any thread. Lines below the level are not even formatted.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        if (IsOn(LogLevel::Debug)) Write(LogLevel::Debug, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        if (IsOn(LogLevel::Info)) Write(LogLevel::Info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        if (IsOn(LogLevel::Warning)) Write(LogLevel::Warning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    static bool IsOn(LogLevel level);
    static void SetLevel(LogLevel level);

    /// Sends the lines to `sink` in place of the console, or to the console again if it is empty.
    static void SetSink(Sink sink);
    static void WriteToConsole(LogLevel level, std::string_view line);

private:
    static void Write(LogLevel level, fmt::string_view format, fmt::format_args args);
};

/// Runs one callback; an exception ends it and is logged, and the frame goes on.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        std::forward<Callback>(callback)();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

}  // namespace engine
