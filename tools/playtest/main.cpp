/*
 * Runs a script against the engine and writes dumps of the scene as JSON. `Play` sets up the data
 * folder, log capture, content and engine in that order, then boots and hands over the commands.
 * One `ErrorList` listens from before the content loads, so a dump can also hold errors from
 * loading and booting.
 */
#include <CLI/CLI.hpp>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/base/TextFile.h"
#include "engine/content/Dump.h"
#include "engine/online/CrashReporter.h"
#include "engine/scene/Scene.h"
#include "game/app/GameContent.h"
#include "game/app/GameOptions.h"
#include "playtest/Script.h"

namespace {

using namespace engine;

/// Remembers the errors that are logged while it lives, from whichever thread.
class ErrorList {
public:
    ErrorList() {
        Log::SetSink([this](LogLevel level, std::string_view line) {
            // Lines of every level are passed to the console before the lock is taken; only errors
            // are kept.
            Log::WriteToConsole(level, line);
            const std::scoped_lock lock(_mutex);
            if (level == LogLevel::Error) _errors.Push(std::string(line));
        });
    }

    // The sink captured `this`, so it has to go before the members do.
    ~ErrorList() { Log::SetSink(nullptr); }

    Json SoFar() {
        // The result is constructed before the lock is released, so no push can interleave.
        const std::scoped_lock lock(_mutex);
        return _errors;
    }

private:
    std::mutex _mutex;
    Json _errors = Json::Array();
};

void SaveDump(const std::string& file, ErrorList& errors) {
    Json dump = Json::Object();
    dump.Set("scene", Scene::Name());
    dump.Set("errors", errors.SoFar());
    dump.Set("objects", DumpObjects());
    WriteTextFile(file, dump.ToText(1));
}

void Play(game::GameOptions options, const std::string& scriptFile) {
    const std::string script = ReadTextFile(scriptFile);
    // Stays empty when a data folder was given. Declared before the engine, it is destroyed after
    // it.
    std::optional<TemporaryFolder> freshData;
    if (options.engine.dataFolder.empty()) options.engine.dataFolder = freshData.emplace().Path();
    CrashReporter::Install(options.engine.dataFolder);

    ErrorList errors;
    const auto content = game::LoadContent(options.contentFolder);
    Engine engine(*content, options.engine);
    playtest::Playtester player(engine);
    player.Boot();
    playtest::RunScript(script, player,
                        {.shot = [&](const std::string& file) { engine.SaveShot(file); },
                         .dump = [&](const std::string& file) { SaveDump(file, errors); }});
}

}  // namespace

int main(int argc, char** argv) {
    game::GameOptions options;
    std::string scriptFile;
    // The lambdas capture by reference, so `Play` gets the values current when it is called.
    return game::RunProgram(
        argc, argv, "Plays Tumbleyard from a script, without a display", options,
        [&](CLI::App& app) { app.add_option("script", scriptFile, "One command a line")->required(); },
        [&] { Play(options, scriptFile); });
}
