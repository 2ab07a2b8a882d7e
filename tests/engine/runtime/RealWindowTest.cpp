/*
 * Plays the game without a window to learn where its buttons are, then passes those places to a
 * script that runs the real program on a virtual display. The test passes if the script exits with
 * 0.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "support/PlayTest.h"
#include "support/UiTest.h"

namespace {

using namespace engine;
using namespace testing_support;
using RealWindowTest = PlayTest;

TEST_F(RealWindowTest, AMouseOpensTheSandboxAndSpawnsACrateInAResizedWindow) {
    _options.width = 1024;
    _options.height = 768;
    // A run without a window tells where the buttons are at that size.
    const auto placeOf = [&](const std::string& button) {
        // Heights are turned over to count from the top: 700 of 768 becomes 68. The quotes keep
        // both numbers one shell argument.
        const Vec2 point = Reachable(button).value().point;
        return fmt::format("'{:.0f} {:.0f}'", point.x, static_cast<float>(_options.height) - point.y);
    };
    Play("wait 0.5");
    const std::string card = placeOf("Sandbox");
    Play("press Sandbox\npick crate\nwait 0.5");

    const TemporaryFolder data;
    const std::string command =
        fmt::format("xvfb-run -a -s '-screen 0 1600x900x24' '{}' '{}' '{}' {} {} {} {} {}",
                    (ProjectFolder() / "tests/play/real_window.sh").string(),
                    std::filesystem::canonical("/proc/self/exe").replace_filename("tumbleyard").string(),
                    data.Path().string(), _options.width, _options.height, card, placeOf("TabProps"), placeOf("crate"));
    EXPECT_EQ(std::system(command.c_str()), 0);
}

}  // namespace
