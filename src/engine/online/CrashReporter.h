#pragma once

#include <filesystem>

namespace engine {

/// Leaves "crash-report.txt" in the data folder when an uncaught exception or a fatal signal ends the program.
class CrashReporter {
public:
    static void Install(const std::filesystem::path& dataFolder);

    /// Whether the report calls an uncaught exception fatal. May be set from any thread.
    static void SetReportUncaughtExceptionsAsFatal(bool fatal);
};

}  // namespace engine
