#pragma once

#include <filesystem>
#include <functional>

#include "engine/runtime/Engine.h"

namespace CLI {
class App;
}

namespace game {

/// What the command line says to the game and to the tools that run it.
struct GameOptions {
    engine::EngineOptions engine;
    std::filesystem::path contentFolder;
};

/// The frame of a program's `main`: reads the game's options into `options`, with any that `addOwnOptions` adds, and
/// then calls `run`. Whatever goes wrong becomes one message and a non-zero result.
int RunProgram(int argc, char** argv, const char* description, GameOptions& options,
               const std::function<void(CLI::App&)>& addOwnOptions, const std::function<void()>& run);

}  // namespace game
