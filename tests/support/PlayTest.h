#pragma once

#include <map>
#include <memory>
#include <string>

#include "playtest/Playtester.h"
#include "support/EngineTest.h"

namespace testing_support {

/// Boots the whole game and plays it by touches. Scripts are those of the playtest tool.
class PlayTest : public EngineTest {
protected:
    using Checks = std::map<std::string, std::function<void()>>;

    /// Begins a new run with the present `_options`, on the same data folder. The first `Play` does this by itself.
    void Boot();

    /// At `dump NAME` the check of that name looks at the running game. `shot` does nothing.
    void Play(const std::string& script, const Checks& checks = {});

    /// The same for a file in tests/play.
    void PlayFile(const std::string& name, const Checks& checks = {});

    std::unique_ptr<playtest::Playtester> _player;
};

}  // namespace testing_support
