#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "playtest/Playtester.h"

namespace playtest {

/// What becomes of a script's `shot` and `dump` commands; each is given the file's name.
struct ScriptOutputs {
    std::function<void(const std::string&)> shot;
    std::function<void(const std::string&)> dump;
};

/// Carries out a script, one command a line. Throws `std::runtime_error`, naming the line, at the first that fails.
void RunScript(std::string_view script, Playtester& player, const ScriptOutputs& outputs);

}  // namespace playtest
