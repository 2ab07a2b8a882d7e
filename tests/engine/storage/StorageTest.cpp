/*
 * Writes preferences and flags, restarts the engine on the same data folder and checks what is
 * still there, after a kill, with damaged or oversized files, and where nothing can be written.
 */
#include <csignal>

#include "engine/base/TextFile.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class StorageTest : public testing_support::EngineTest {
protected:
    std::filesystem::path SavePath() const { return _dataFolder.Path() / "save.db"; }
};

TEST_F(StorageTest, ASavedValueSurvivesTheProcessBeingKilled) {
    const auto saveAndDie = [] {
        Preferences::SetInt("level", 4);
        Preferences::Save();
        // No save follows this call, so the flag must be on disk when it returns. The quote in the
        // key must remain plain text.
        SaveStore::SaveFlag("level'; DROP TABLE saved; --", true);
        // This signal cannot be caught, so no destructor gets to write anything. EXPECT_EXIT runs
        // it in a child process.
        raise(SIGKILL);
    };
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");

    Restart();
    EXPECT_EQ(Preferences::GetInt("level"), 4);
    EXPECT_TRUE(SaveStore::LoadFlag("level'; DROP TABLE saved; --"));
    EXPECT_FALSE(SaveStore::LoadFlag("level"));
}

TEST_F(StorageTest, ACorruptFileIsSetAsideAndNeverOverwritten) {
    for (const std::string garbage : {"the first garbage, long enough to be taken for a header", "and a second lot"}) {
        // The engine is closed first, or its own writing could mix with the garbage.
        _engine.reset();
        WriteTextFile(SavePath(), garbage);
        Restart();
        EXPECT_EQ(Preferences::GetInt("level"), 0);
        Preferences::SetInt("level", 2);
    }
    Restart();

    EXPECT_EQ(Preferences::GetInt("level"), 2);
    EXPECT_TRUE(Logged("corrupt"));
    EXPECT_TRUE(ReadTextFile(SavePath().string() + ".corrupt").starts_with("the first"));
    EXPECT_EQ(ReadTextFile(SavePath().string() + ".corrupt2"), "and a second lot");
}

TEST_F(StorageTest, AnUnwritableFolderCostsOnlySaving) {
    WriteTextFile(_dataFolder.Path() / "file", "");
    // A folder below a plain file cannot be created, whatever rights the user has.
    _options.dataFolder = _dataFolder.Path() / "file" / "below";
    Restart();

    SaveStore::SaveFlag("won", true);
    EXPECT_TRUE(SaveStore::LoadFlag("won"));
    EXPECT_TRUE(Logged("will not be saved"));
}

TEST_F(StorageTest, AValueOfTheWrongKindGivesTheFallback) {
    // A fraction, a text, and a whole number far beyond the range of an int.
    for (const Json& value : {Json(2.5), Json("three"), Json(1e20)}) {
        Storage::Get().Write("preferences", "level", value);
        EXPECT_EQ(Preferences::GetInt("level", 7), 7);
    }
}

TEST_F(StorageTest, AFileTooLargeToBeASaveIsSetAsideUnread) {
    // 5 MiB is 5,242,880 bytes, above the limit of 4,194,304. The level goes with the file.
    Storage::Get().Write("preferences", "notes", std::string(size_t{5} << 20, 'x'));
    Preferences::SetInt("level", 3);
    Restart();

    EXPECT_EQ(Preferences::GetInt("level"), 0);
    EXPECT_TRUE(
        Logged("The save file is larger than 4194304 bytes. It is kept as " + SavePath().string() + ".corrupt,"));
}

}  // namespace
}  // namespace engine
