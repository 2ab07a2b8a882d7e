/*
 * Turns the command line into game options and runs a program inside one error boundary.
 * RunProgram sets the default content folder, adds the shared options and then the caller's own,
 * parses, and calls the program's body only when parsing succeeded. Errors from parsing and from
 * the body both reach the same outer handler.
 */
#include "game/app/GameOptions.h"

#include <CLI/CLI.hpp>
#include <sstream>

#include "engine/base/Log.h"
#include "game/app/GameContent.h"

namespace game {
namespace {

// Parses a size such as 1280x720 straight into the options. A rejected text may already have
// changed them, but the exception then keeps RunProgram from calling the body.
void ReadSize(const std::string& text, engine::EngineOptions& options) {
    constexpr int kSmallest = 64;
    constexpr int kLargest = 8192;
    std::istringstream stream(text);
    char separator = 0;
    // The end-of-stream test refuses trailing characters: 1280x720p reads both numbers but leaves
    // the p behind, so it fails.
    const bool read = stream >> options.width >> separator >> options.height && separator == 'x' && stream.eof();
    // Comparing the smaller side with the lower limit and the larger with the upper covers both
    // sides: 64x8192 passes, 63x720 does not.
    if (!read || std::min(options.width, options.height) < kSmallest ||
        std::max(options.width, options.height) > kLargest) {
        throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", kSmallest, kLargest));
    }
}

void AddGameOptions(CLI::App& app, GameOptions& options) {
    // The size callback captures this reference and runs during parsing, so the options must
    // outlive the parser.
    engine::EngineOptions& engine = options.engine;
    app.add_option("--seed", engine.seed, "Seed of the random numbers");
    app.add_option_function<std::string>(
           "--size", [&engine](const std::string& text) { ReadSize(text, engine); }, "Size of the screen in pixels")
        ->type_name("WxH");
    app.add_option("--data-dir", engine.dataFolder, "Folder for saved progress, analytics and crash reports")
        ->type_name("DIR");
    app.add_option("--content", options.contentFolder, "Folder to read the content from")->type_name("DIR");
    app.add_option("--remote-config", engine.online.remoteConfigUrl,
                   "Fetch the remote values from there (file, http, https)")
        ->type_name("URL");
    app.add_option("--analytics-url", engine.online.analyticsUrl, "Post the second service's analytics events there")
        ->type_name("URL");
    app.add_flag("--offline", engine.online.offline, "Act as if there were no network");
    app.add_flag_callback(
        "--verbose", [] { engine::Log::SetLevel(engine::LogLevel::Debug); }, "Also log the debug lines");
}

}  // namespace

int RunProgram(int argc, char** argv, const char* description, GameOptions& options,
               const std::function<void(CLI::App&)>& addOwnOptions, const std::function<void()>& run) {
    try {
        CLI::App app(description);
        // Set before parsing, so that --content replaces it when given and it stands otherwise.
        options.contentFolder = DefaultContentFolder();
        AddGameOptions(app, options);
        if (addOwnOptions) addOwnOptions(app);
        try {
            app.parse(argc, argv);
        } catch (const CLI::Success& helpWanted) {
            return app.exit(helpWanted);
        }
        run();
        return 0;
    } catch (const std::exception& error) {
        engine::Log::WriteToConsole(engine::LogLevel::Error, error.what());
        return 1;
    }
}

}  // namespace game
