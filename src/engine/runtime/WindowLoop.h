#pragma once

#include <filesystem>
#include <string>

namespace engine {

class Engine;

/// Runs the engine in a window, on the real clock and at its target frame rate, until the player quits.
void RunInWindow(Engine& engine, const std::string& title);

/// The user's data folder for the program of that name; it may not exist yet.
std::filesystem::path UserDataFolder(const std::string& program);

/// Hands a link to the platform.
void OpenUrlInBrowser(const std::string& url);

}  // namespace engine
