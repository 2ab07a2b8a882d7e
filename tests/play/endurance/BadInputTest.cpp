/*
 * Starts the built programs with wrong arguments or damaged files and judges them by exit status
 * and printed text alone. `Run` goes through the shell inside the temporary folder and collects
 * the output, `Play` first writes a script there for playtest, and `ExpectRefusal` judges a
 * failure. The damage comes from one generator with a fixed seed, so a test repeats the same
 * mutations as long as the number and order of its draws stay the same.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <random>

#include "engine/base/TemporaryFolder.h"
#include "engine/base/TextFile.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Runs the real programs, each time in a process of its own.
class BadInputTest : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::string output;
    };

    fs::path In(const std::string& name) const { return _folder.Path() / name; }

    Outcome Run(const std::string& program, const std::string& arguments, const std::string& environment = "") const {
        // The programs are looked up beside the test binary, so the test's own working directory
        // does not matter. `arguments` and `environment` stay unquoted so that the shell splits
        // them into words, and `env` takes both assignments and `-u` options.
        const fs::path binary = fs::read_symlink("/proc/self/exe").parent_path() / program;
        const int result = std::system(fmt::format("cd '{}' && env {} '{}' --data-dir data {} >output 2>&1",
                                                   _folder.Path().string(), environment, binary.string(), arguments)
                                           .c_str());
        // A crash shows up as -1 or as the shell's status above 128, so it passes for neither a
        // success (0) nor a refusal (1).
        return {WIFEXITED(result) ? WEXITSTATUS(result) : -1, ReadTextFile(In("output"))};
    }

    Outcome Play(const std::string& script, const std::string& arguments = "") const {
        WriteTextFile(In("script"), script);
        return Run("playtest", arguments + " script");
    }

    static void ExpectRefusal(const Outcome& outcome, const std::string& cause) {
        EXPECT_EQ(outcome.status, 1) << outcome.output;
        EXPECT_TRUE(outcome.output.starts_with("error: ") && std::ranges::count(outcome.output, '\n') == 1)
            << outcome.output;
        EXPECT_NE(outcome.output.find(cause), std::string::npos) << outcome.output;
    }

    /// Swaps a digit, or overwrites, drops or cuts off a few bytes.
    std::string Mutated(std::string text) {
        // The text must not be empty, because the position is a remainder of division by its size.
        const size_t at = _bits() % text.size();
        switch (_bits() % 4) {
            case 0:
                // Takes the first digit other than 0 at or after the position: "tap 1.5 2" with
                // position 5 becomes "tap 1.0 2". Without such a digit the text stays as it is.
                if (const size_t digit = text.find_first_of("123456789", at); digit != std::string::npos)
                    text[digit] = '0';
                return text;
            case 1:
                return text.replace(at, 1, 1, static_cast<char>(_bits()));
            case 2:
                return text.erase(at, _bits() % 12);
            default:
                return text.erase(at);
        }
    }

    TemporaryFolder _folder;
    std::mt19937 _bits{1};
};

TEST_F(BadInputTest, EachMistakeGetsOneLineThatNamesItsCause) {
    ExpectRefusal(Run("tumbleyard", "--turbo"), "--turbo");
    ExpectRefusal(Run("tumbleyard", "--size 0x0"), "--size");
    ExpectRefusal(Run("tumbleyard", "--content nowhere"), "nowhere");
    // Without these variables, and with a runtime folder that holds no Wayland socket, the program
    // finds no display to open its window on.
    ExpectRefusal(Run("tumbleyard", "", "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=/nowhere"),
                  "display");
    ExpectRefusal(Run("playtest", "missing.play"), "missing.play");
    for (const char* line : {"jump", "wait soon", "wait -1", "tap 1", "tap 1 2 3", "up 0", "down 2 0 0",
                             "press Nothing", "pick crate", "dump nowhere/dump.json"}) {
        // The comment line before the mistake shows that comments count in the line number.
        ExpectRefusal(Play(fmt::format("# fine\n{}\n", line)), "line 2");
    }
}

TEST_F(BadInputTest, MutatedContentIsRefusedByNameOrPlays) {
    fs::copy(testing_support::ProjectFolder() / "content", In("content"), fs::copy_options::recursive);
    const std::vector<fs::path> files = Library::ListFiles(In("content"), ".json");
    for (int i = 0; i < 16; ++i) {
        const fs::path& file = files[_bits() % files.size()];
        SCOPED_TRACE(file.string());
        const std::string sound = ReadTextFile(file);
        WriteTextFile(file, Mutated(sound));
        // A mutation can leave the content valid, so a normal run is fine too. Any other status
        // needs the single error line, naming a .json file.
        if (const Outcome outcome = Play("monkey 2", "--content content"); outcome.status != 0)
            ExpectRefusal(outcome, ".json");
        // Puts the file back so that each round has exactly one damaged file.
        WriteTextFile(file, sound);
    }
}

TEST_F(BadInputTest, MutatedScriptsAndRemoteValuesGiveAClearErrorOrAGame) {
    const std::string remote = ReadTextFile(testing_support::ProjectFolder() / "content/remote/values.json");
    for (int i = 0; i < 10; ++i) {
        WriteTextFile(In("remote.json"), Mutated(remote));
        const Outcome outcome =
            Play(Mutated("press Sandbox\npick crate\ntap 1.5 2\ndown 0 1.5 1\nmove 0 3 3 0.2\nup 0\n"),
                 "--remote-config file://" + In("remote.json").string());
        // Looser than `ExpectRefusal`: other output may surround the message.
        const bool refused = outcome.status == 1 && outcome.output.find("error: line ") != std::string::npos;
        EXPECT_TRUE(outcome.status == 0 || refused) << outcome.output;
    }
}

TEST_F(BadInputTest, ANewProcessResumesAtTheSavedLevelAndSurvivesAMutatedSave) {
    const std::string campaign = ReadTextFile(testing_support::ProjectFolder() / "tests/play/slingshot/win.play");
    // Cuts the script off just before it would press NextLevel, so the next process has to find
    // the progress in the data folder that both share.
    ASSERT_EQ(Play(campaign.substr(0, campaign.find("press NextLevel"))).status, 0);
    ASSERT_EQ(Play("press Slingshot\ndump resumed.json").status, 0);
    EXPECT_NE(ReadTextFile(In("resumed.json")).find("\"level_2\""), std::string::npos);

    const std::string saved = ReadTextFile(In("data/save.db"));
    for (int i = 0; i < 8; ++i) {
        // Each round damages the same saved bytes twice, whatever the previous run left in the
        // file. Unlike content, a damaged save is no reason to refuse: the game must start, play
        // and print no error.
        WriteTextFile(In("data/save.db"), Mutated(Mutated(saved)));
        const Outcome outcome = Play("press Slingshot\nwait 0.2");
        EXPECT_EQ(outcome.status, 0) << outcome.output;
        EXPECT_EQ(outcome.output.find("error"), std::string::npos) << outcome.output;
    }
}

}  // namespace
}  // namespace engine
