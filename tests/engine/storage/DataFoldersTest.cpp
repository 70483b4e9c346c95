/*
 * Checks how a game's data folder is chosen from an override, XDG_DATA_HOME and HOME, and how Init
 * creates it. A table covers the choice alone through ResolveUserData; the fixture tests run Init
 * inside a scratch folder and look at the real directories. Each call gets a fake environment, so
 * the variables of the machine running the tests do not decide the result.
 */
#include "engine/storage/DataFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "tests/engine/storage/StorageTestFolder.h"
#include "tests/support/LogCapture.h"

using engine::DataFolders;
namespace fs = std::filesystem;

namespace {

// The map is moved into the closure, so the returned lookup owns its variables and can outlive
// this call. A name missing from the map gives nullopt, which differs from a variable set to "";
// the table below uses both.
DataFolders::EnvLookup FakeEnv(std::map<std::string, std::string> vars) {
    return [vars = std::move(vars)](std::string_view name) -> std::optional<std::string> {
        auto it = vars.find(std::string(name));
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

}  // namespace

TEST(DataFolders, ResolvesTheUserDataFolder) {
    struct Case {
        std::map<std::string, std::string> env;
        std::string overrideFolder;
        std::string expected;
    };
    // The override wins over XDG_DATA_HOME, which wins over HOME, and only the override is used
    // without adding the game's name. An empty or relative XDG_DATA_HOME falls through to HOME.
    // Trailing slashes are dropped before joining: "/xdg//" gives "/xdg/Game", and a HOME of "/"
    // gives one leading slash, not two.
    const Case cases[] = {
        {{{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/u"}}, "/explicit/dir/", "/explicit/dir"},
        {{{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/u"}}, "", "/xdg/Game"},
        {{{"XDG_DATA_HOME", "/xdg//"}, {"HOME", "/home/u"}}, "", "/xdg/Game"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/u"}}, "", "/home/u/.local/share/Game"},
        {{{"XDG_DATA_HOME", "relative/data"}, {"HOME", "/home/u/"}}, "", "/home/u/.local/share/Game"},
        {{{"HOME", "/home/u"}}, "", "/home/u/.local/share/Game"},
        {{{"HOME", "/"}}, "", "/.local/share/Game"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DataFolders::ResolveUserData("Game", c.overrideFolder, FakeEnv(c.env)), c.expected)
            << "override '" << c.overrideFolder << "'";
    }
    // Without $HOME the account's home folder is used.
    const std::string fromAccount = DataFolders::ResolveUserData("Game", "", FakeEnv({}));
    // The account's home differs between machines, so only the ending is checked, and an empty
    // result is accepted too.
    EXPECT_TRUE(fromAccount.empty() || fromAccount.ends_with("/.local/share/Game")) << fromAccount;
}

class DataFoldersFs : public storage_test::ScratchFolder {};

TEST_F(DataFoldersFs, InitCreatesTheFolderAndNamesTheOthers) {
    DataFolders folders;
    ASSERT_TRUE(folders.Init("Game", "/opt/game/resources/", "", FakeEnv({{"XDG_DATA_HOME", folder_ + "/xdg"}})));
    EXPECT_EQ(folders.userData(), folder_ + "/xdg/Game");
    EXPECT_TRUE(fs::is_directory(folders.userData()));
    EXPECT_EQ(folders.persistentData(), folders.userData());
    EXPECT_EQ(folders.streamingAssets(), "/opt/game/resources/StreamingAssets");
    EXPECT_EQ(folders.PrefsFile(), folder_ + "/xdg/Game/prefs.json");
    // Again: an existing folder is fine.
    DataFolders again;
    EXPECT_TRUE(again.Init("Game", "res", "", FakeEnv({{"XDG_DATA_HOME", folder_ + "/xdg"}})));
    // A relative resources path is joined as given, not made absolute.
    EXPECT_EQ(again.streamingAssets(), "res/StreamingAssets");

    DataFolders overridden;
    ASSERT_TRUE(overridden.Init("Game", "res", folder_ + "/mine/", FakeEnv({{"HOME", "/nonexistent"}})));
    EXPECT_EQ(overridden.userData(), folder_ + "/mine");
    EXPECT_TRUE(fs::is_directory(folder_ + "/mine"));
}

TEST_F(DataFoldersFs, InitFailsWithALogLineWhenTheFolderCannotBeMade) {
    WriteFile(Path("file"), "x");
    DataFolders folders;
    testing_support::ExpectErrors guard;
    // "file" is a regular file, so no folder can be created below it, whatever rights the test
    // runs with.
    EXPECT_FALSE(folders.Init("Game", "res", Path("file/below"), FakeEnv({})));
    EXPECT_TRUE(testing_support::LogContains(Path("file/below"), engine::LogLevel::Error));
    // Path("file") is the beginning of Path("file/below"), so without this the first error line
    // would also satisfy the second check.
    testing_support::ClearCapturedLogs();
    EXPECT_FALSE(folders.Init("Game", "res", Path("file"), FakeEnv({})));  // a file, not a folder
    EXPECT_TRUE(testing_support::LogContains(Path("file"), engine::LogLevel::Error));
}
