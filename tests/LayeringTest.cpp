/*
 * Reads the project's sources and checks that their quoted includes never point to a folder later
 * in the list. The position in the list is the rank, so a new folder needs a place there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine/base/TextFile.h"
#include "engine/content/Library.h"
#include "support/EngineTest.h"

namespace {

// A folder may include only itself and the folders before it.
const std::vector<std::string> kFolders{
    "engine/base",      "engine/scene",  "engine/content",   "engine/async",    "engine/inject",    "engine/physics3d",
    "engine/physics2d", "engine/input",  "engine/camera",    "engine/render",   "engine/particles", "engine/audio",
    "engine/video",     "engine/ui",     "engine/animation", "engine/skeleton", "engine/puppet",    "engine/ai",
    "engine/storage",   "engine/online", "engine/runtime",   "game/core",       "game/services",    "game/effects",
    "game/health",      "game/entities", "game/ragdoll3d",   "game/ragdoll2d",  "game/weapons",     "game/characters",
    "game/ui",          "game/events",   "game/sandbox",     "game/battle",     "game/slingshot",   "game/app"};

size_t RankOf(const std::string& path) {
    // A subfolder ranks with its listed parent, so game/weapons/hits is 28 and may include
    // game/health at 24. An unlisted path gets 36, the size of the list: such a file may include
    // everything, but listed folders may not include it.
    return std::ranges::find_if(kFolders, [&](const auto& folder) { return path.starts_with(folder + "/"); }) -
           kFolders.begin();
}

TEST(Layering, IncludesPointOneWay) {
    const auto sources = testing_support::ProjectFolder() / "src";
    const std::string directive = "#include \"";
    int checked = 0;
    for (const auto& file : engine::Library::ListFiles(sources, "")) {
        const std::string path = file.lexically_relative(sources).string();
        std::istringstream lines(engine::ReadTextFile(file));
        for (std::string line; std::getline(lines, line);) {
            if (!line.starts_with(directive)) continue;
            EXPECT_LE(RankOf(line.substr(directive.size())), RankOf(path)) << path << " has " << line;
            ++checked;
        }
    }
    // Without this, a wrong source folder would pass with nothing checked.
    EXPECT_GT(checked, 0);
}

}  // namespace
