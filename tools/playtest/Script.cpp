/*
 * Carries out a script line by line: a line is split into words, read whole into a command,
 * checked for leftovers and only then run. Errors of reading and of playing both stop the script
 * and come out with the number of their line. Because each line is read after the one before has
 * been played, a mistake further down shows up only when the script gets there.
 */
#include "playtest/Script.h"

#include <fmt/core.h>

#include <sstream>
#include <stdexcept>

#include "playtest/Monkey.h"

namespace playtest {
namespace {

using engine::Vec2;

/// The words of one line, taken from left to right.
class Words {
public:
    // Drops what follows a '#'. Without one, find gives npos and substr keeps the whole line.
    explicit Words(const std::string& line) : _stream(line.substr(0, line.find('#'))) {}

    /// Empty at the end of the line.
    std::string Next() {
        std::string word;
        _stream >> word;
        return word;
    }

    std::string Rest() {
        std::string rest;
        std::getline(_stream >> std::ws, rest);
        // Inner spaces stay, so a name may hold several words. For an empty rest, npos + 1 wraps
        // to 0, and erasing from there is allowed.
        rest.erase(rest.find_last_not_of(" \t\r") + 1);
        if (rest.empty()) throw std::runtime_error("a name is missing");
        return rest;
    }

    double Number(double low, double high) {
        const std::string word = Next();
        std::istringstream digits(word);
        double number = 0.0;
        // The number has to use up the word, so "1.5x" fails, as does the empty word at the end of
        // a line.
        if (!(digits >> number) || !digits.eof() || number < low || number > high) {
            throw std::runtime_error(fmt::format("expected a number from {} to {}, not \"{}\"", low, high, word));
        }
        return number;
    }

    double Seconds() { return Number(0.0, kLongestWait); }

    int Finger() {
        const std::string word = Next();
        if (word != "0" && word != "1") throw std::runtime_error("the finger must be 0 or 1");
        return word == "0" ? 0 : 1;
    }

    /// Given in world units, returned in screen pixels.
    Vec2 Position() {
        const double x = Number(-kFarthest, kFarthest);
        // Converted with the camera as it stands when the line is read, which is just before the
        // command runs.
        return Playtester::ToScreen({x, Number(-kFarthest, kFarthest)});
    }

    void End() {
        if (const std::string extra = Next(); !extra.empty())
            throw std::runtime_error("\"" + extra + "\" is one word too many");
    }

private:
    static constexpr double kLongestWait = 86400.0;
    static constexpr double kFarthest = 10000.0;

    std::istringstream _stream;
};

/// Reads a whole line before anything of it is done.
std::function<void()> ReadCommand(Words& words, Playtester& player, const ScriptOutputs& outputs) {
    const std::string command = words.Next();
    if (command.empty()) return [] {};
    if (command == "wait") return [&player, seconds = words.Seconds()] { player.Wait(seconds); };
    if (command == "press") return [&player, name = words.Rest()] { player.Press(name); };
    if (command == "pick") return [&player, id = words.Rest()] { player.Pick(id); };
    if (command == "tap") return [&player, at = words.Position()] { player.Tap(at); };
    if (command == "down")
        return [&player, finger = words.Finger(), at = words.Position()] { player.Down(finger, at); };
    if (command == "move") {
        return [&player, finger = words.Finger(), to = words.Position(), seconds = words.Seconds()] {
            player.Move(finger, to, seconds);
        };
    }
    if (command == "up") return [&player, finger = words.Finger()] { player.Up(finger); };
    // The monkey is made when the command runs, so its home is the scene that earlier lines led
    // to.
    if (command == "monkey") return [&player, seconds = words.Seconds()] { Monkey(player).Run(seconds); };
    if (command == "shot") return [&outputs, file = words.Rest()] { outputs.shot(file); };
    if (command == "dump") return [&outputs, file = words.Rest()] { outputs.dump(file); };
    throw std::runtime_error("unknown command \"" + command + "\"");
}

}  // namespace

void RunScript(std::string_view script, Playtester& player, const ScriptOutputs& outputs) {
    std::istringstream lines{std::string(script)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        try {
            Words words(line);
            const std::function<void()> command = ReadCommand(words, player, outputs);
            // A surplus word stops the line before it has touched the game.
            words.End();
            command();
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
        }
    }
}

}  // namespace playtest
