/*
 * Fills in the options that depend on the machine, then hands RunProgram the work of loading the
 * content, booting the game and running its window.
 */
#include <random>

#include "engine/online/CrashReporter.h"
#include "engine/runtime/WindowLoop.h"
#include "game/app/Boot.h"
#include "game/app/GameContent.h"
#include "game/app/GameOptions.h"

int main(int argc, char** argv) {
    game::GameOptions options;
    options.engine.seed = std::random_device()();
    options.engine.dataFolder = engine::UserDataFolder("tumbleyard");
    options.engine.online.openUrl = &engine::OpenUrlInBrowser;

    return game::RunProgram(argc, argv, "Tumbleyard, a ragdoll physics sandbox", options, nullptr, [&options] {
        // Installed first, so that it is in place while the content loads.
        engine::CrashReporter::Install(options.engine.dataFolder);
        const auto content = game::LoadContent(options.contentFolder);
        // The engine is built on the content, which is declared before it and so outlives it.
        engine::Engine engine(*content, options.engine);
        game::Boot(engine);
        engine::RunInWindow(engine, "Tumbleyard");
    });
}
