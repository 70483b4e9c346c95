#include "engine/storage/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/engine/storage/StorageTestFolder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

using engine::PlayerPrefs;
using engine::PrefStore;

namespace {

class PlayerPrefsFile : public storage_test::ScratchFolder {
protected:
    testing_support::TestWorld tw;
    std::string OnDisk(const std::string& key) {
        PrefStore disk(PrefStore::PathIn(folder_));
        disk.Load();
        return disk.GetString(key, "(absent)");
    }
};

}  // namespace

// A crash loses at most about two seconds: a changed store reaches the disk by itself, changes
// close together in one write, and Save writes at once.
TEST_F(PlayerPrefsFile, AChangedStoreIsWrittenWithinTheDelayAndSaveWritesAtOnce) {
    PlayerPrefs::Open(PrefStore::PathIn(folder_));
    PlayerPrefs::SetString("coins", "10");
    tw.StepSeconds(PlayerPrefs::kSaveDelay - 0.25);
    PlayerPrefs::SetString("coins", "11");  // joins the pending write
    EXPECT_EQ(OnDisk("coins"), "(absent)");
    tw.StepSeconds(0.5);
    EXPECT_EQ(OnDisk("coins"), "11");
    EXPECT_FALSE(PlayerPrefs::Store().dirty());

    // Nothing changed: nothing written (the file keeps its time).
    const auto written = std::filesystem::last_write_time(PrefStore::PathIn(folder_));
    tw.StepSeconds(PlayerPrefs::kSaveDelay * 2);
    EXPECT_EQ(std::filesystem::last_write_time(PrefStore::PathIn(folder_)), written);

    PlayerPrefs::SetString("coins", "12");
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(OnDisk("coins"), "12");
}

// A purchase asks for the end of its frame: its changes of that frame go to disk in one write.
TEST_F(PlayerPrefsFile, SaveAtFrameEndWritesTheFramesChangesTogether) {
    PlayerPrefs::Open(PrefStore::PathIn(folder_));
    PlayerPrefs::SetString("diamonds", "90");
    PlayerPrefs::SaveAtFrameEnd();
    PlayerPrefs::SetString("bought", "box");
    EXPECT_EQ(OnDisk("diamonds"), "(absent)");
    tw.Step();
    EXPECT_EQ(OnDisk("diamonds"), "90");
    EXPECT_EQ(OnDisk("bought"), "box");
}

TEST_F(PlayerPrefsFile, AFailedWriteWaitsBeforeTryingAgain) {
    WriteFile(Path("blocker"), "x");
    PlayerPrefs::Open(PrefStore::PathIn(Path("blocker")));
    PlayerPrefs::SetString("k", "v");
    testing_support::ExpectErrors guard;
    tw.StepSeconds(PlayerPrefs::kSaveDelay + 0.1);
    EXPECT_EQ(testing_support::CountLogs("cannot create the folder", engine::LogLevel::Error), 1);
    tw.StepSeconds(PlayerPrefs::kRetryDelay - 1);
    EXPECT_EQ(testing_support::CountLogs("cannot create the folder", engine::LogLevel::Error), 1);
    tw.StepSeconds(1.1);
    EXPECT_EQ(testing_support::CountLogs("cannot create the folder", engine::LogLevel::Error), 2);
}
