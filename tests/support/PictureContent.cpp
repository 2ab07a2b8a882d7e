/*
 * Writes a small content folder, loads it with a registry of its own and turns a `ContentError`
 * into text. Other exceptions pass through, and the folder lives only as long as the call.
 */
#include "support/PictureContent.h"

#include <fstream>

#include "engine/base/TemporaryFolder.h"
#include "engine/content/Library.h"
#include "engine/runtime/Engine.h"

namespace testing_support {

using namespace engine;

std::string LoadPicture(const std::string& svg, const std::string& settings) {
    const TemporaryFolder content;
    for (const char* folder : {"art", "config"}) std::filesystem::create_directory(content.Path() / folder);
    // Each unnamed stream closes at the end of its statement, so the files are complete before the
    // library reads them.
    std::ofstream(content.Path() / "config/layers.json") << R"({"layers": ["Default"], "groups": {}, "ignore": []})";
    std::ofstream(content.Path() / "art/dot.svg") << svg;
    std::ofstream(content.Path() / "art/sprites.json") << settings;
    Registry registry;
    Engine::Register(registry);
    try {
        const Library library(registry, content.Path());
        return "";
    } catch (const ContentError& error) {
        return error.what();
    }
}

}  // namespace testing_support
