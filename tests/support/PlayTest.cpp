/*
 * Runs playtest scripts on the engine inside the test process and calls a test's checks at the
 * dumps they are named after. Later scripts continue the same run until `Boot` begins another.
 */
#include "support/PlayTest.h"

#include <set>

#include "engine/base/TextFile.h"
#include "playtest/Script.h"

namespace testing_support {

void PlayTest::Boot() {
    Restart();
    _player = std::make_unique<playtest::Playtester>(*_engine);
    _player->Boot();
}

void PlayTest::Play(const std::string& script, const Checks& checks) {
    if (!_player) Boot();
    std::set<std::string> reached;
    const auto check = [&](const std::string& name) {
        SCOPED_TRACE("at dump " + name);
        reached.insert(name);
        if (checks.contains(name)) checks.at(name)();
    };
    playtest::RunScript(script, *_player, {.shot = [](const std::string& /*file*/) {}, .dump = check});
    // Without this, a misspelled dump name would skip its check unnoticed.
    for (const auto& [name, unused] : checks) EXPECT_TRUE(reached.contains(name)) << "the script has no dump " << name;
}

void PlayTest::PlayFile(const std::string& name, const Checks& checks) {
    Play(engine::ReadTextFile(ProjectFolder() / "tests" / "play" / name), checks);
}

}  // namespace testing_support
