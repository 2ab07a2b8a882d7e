#pragma once

#include <filesystem>
#include <memory>

#include "engine/content/Library.h"

namespace game {

/// Where the content lies for this program, in a build tree or installed.
std::filesystem::path DefaultContentFolder();

/// Reads and checks all content, with every component and asset of the engine and the game known.
std::unique_ptr<engine::Library> LoadContent(const std::filesystem::path& folder);

}  // namespace game
