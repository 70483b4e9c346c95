/*
 * Checks how Resources turns a path and an asset type into one shared object, and what happens
 * when it can't. Before each test the fixture points the roots at the data folder; tests that need
 * other folders call SetRoots again. Many results are compared as pointers, since sharing one
 * cached object is part of what is checked. Async loads are driven by calls to Step, and faults in
 * files are read back from the captured log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/JsonAsset.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Time.h"
#include "tests/engine/assets/AssetTestSupport.h"

using namespace engine;
using assets_test::AssetsTest;
using assets_test::DataDir;
using testing_support::CountLogs;
using testing_support::ExpectErrors;
using testing_support::LogContains;

TEST_F(AssetsTest, PathsMatchWhateverTheirLetterCaseAndSlashes) {
    auto canonical = Resources::Load<TextAsset>("Texts/Hello");
    ASSERT_NE(canonical, nullptr);
    EXPECT_EQ(canonical->text(), "Hello world");
    EXPECT_EQ(canonical->path(), "Texts/Hello");
    for (const char* spelling : {"texts/hello", "TEXTS/HELLO", "tExTs/HeLLo", "Texts\\Hello", "/Texts//Hello",
                                 "./texts/hello", "Texts/Hello.txt", "texts/HELLO.TXT"}) {
        SCOPED_TRACE(spelling);
        // Pointers are compared, not text: a spelling that read the same file into a second object
        // would fail here.
        EXPECT_EQ(Resources::Load<TextAsset>(spelling), canonical);
    }
}

// A cache entry is keyed by path and type together, so Greeting.json read as text and as JSON
// gives two objects that live and expire separately.
TEST_F(AssetsTest, CacheKeepsOneObjectPerPathAndTypeUntilUnused) {
    auto text = Resources::Load<TextAsset>("Texts/Greeting");
    auto json = Resources::Load<JsonAsset>("Texts/Greeting");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(json, nullptr);
    EXPECT_EQ(json->root()["greeting"].AsString(), "hi");
    EXPECT_NE(static_cast<void*>(text.get()), static_cast<void*>(json.get()));
    EXPECT_EQ(Resources::Load<TextAsset>("texts/greeting"), text);

    // Held assets survive an unload; released ones are dropped and read anew.
    std::weak_ptr<JsonAsset> weakJson = json;
    json.reset();
    // The weak_ptr does not own the object, so after the reset nothing in the test holds the JSON,
    // while text is still held: exactly one asset is dropped.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 1);
    EXPECT_TRUE(weakJson.expired());
    EXPECT_EQ(Resources::Load<TextAsset>("Texts/Greeting"), text);
    EXPECT_NE(Resources::Load<JsonAsset>("Texts/Greeting"), nullptr);
}

TEST_F(AssetsTest, MissingResourceLogsOnceAndGivesNull) {
    ExpectErrors guard;
    EXPECT_EQ(Resources::Load<TextAsset>("Nope/Missing"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("nope/MISSING"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Nope/Missing"), nullptr);
    EXPECT_EQ(CountLogs("Nope/Missing", LogLevel::Error), 1);
    EXPECT_FALSE(Resources::Exists<TextAsset>("Nope/Missing"));
    EXPECT_TRUE(Resources::Exists<TextAsset>("texts/hello"));
    // A type with no file of its extensions is missing too: .txt is no JSON.
    EXPECT_EQ(Resources::Load<JsonAsset>("Texts/Hello"), nullptr);
    EXPECT_TRUE(LogContains("resource \"Texts/Hello\" (JsonAsset) not found"));
}

TEST_F(AssetsTest, EarlierRootsWinAndLaterRootsAddFiles) {
    struct Case {
        std::vector<std::string> roots;
        const char* path;
        const char* text;
    } cases[] = {
        {{DataDir(), DataDir() + "/Overlay"}, "Texts/Hello", "Hello world"},
        {{DataDir(), DataDir() + "/Overlay"}, "Texts/OnlyOverlay", "Only in the overlay"},
        {{DataDir() + "/Overlay", DataDir()}, "Texts/Hello", "Overlay hello"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roots[0] + " " + c.path);
        // The first and third case ask for the same path but expect different text, so each case
        // gets its own world and roots; text found for an earlier case must not answer a later
        // one.
        testing_support::TestWorld fresh;
        Resources::SetRoots(c.roots);
        auto t = Resources::Load<TextAsset>(c.path);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->text(), c.text);
    }
}

TEST_F(AssetsTest, RefreshSeesFilesAddedAfterTheIndexWasBuilt) {
    std::string dir = ::testing::TempDir() + "assets_refresh_root";
    // A Late.txt left by a run that stopped at a failed ASSERT, before the cleanup at the end,
    // would make the first load succeed.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Resources::SetRoots({dir});
    {
        ExpectErrors guard;
        // This load must come before the file is written: it makes the miss that Refresh later has
        // to forget.
        EXPECT_EQ(Resources::Load<TextAsset>("Late"), nullptr);
    }
    { std::ofstream(dir + "/Late.txt") << "late"; }
    EXPECT_EQ(Resources::Load<TextAsset>("Late"), nullptr);  // remembered as missing, and not logged again
    Resources::Refresh();
    auto t = Resources::Load<TextAsset>("late");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text(), "late");
    std::filesystem::remove_all(dir);
}

TEST_F(AssetsTest, FileOverrideReplacesTheCachedResource) {
    auto original = Resources::Load<TextAsset>("Texts/Hello");
    // The first argument is the file to read from disk, the second the resource path it then
    // answers to.
    auto patched = Resources::LoadFromFile<TextAsset>(DataDir() + "/Patch/Hello_patch.txt", "Texts/Hello");
    ASSERT_NE(patched, nullptr);
    EXPECT_EQ(patched->text(), "Patched hello");
    EXPECT_EQ(patched->path(), "Texts/Hello");
    EXPECT_EQ(Resources::Load<TextAsset>("texts/hello"), patched);
    EXPECT_EQ(original->text(), "Hello world");  // holders of the old one keep it

    ExpectErrors guard;
    EXPECT_EQ(Resources::LoadFromFile<TextAsset>(DataDir() + "/Patch/None.txt", "Texts/None"), nullptr);
    EXPECT_TRUE(LogContains("Patch/None.txt"));
}

TEST_F(AssetsTest, AsyncLoadCompletesOnALaterFrameOnTheMainThread) {
    std::vector<std::string> order;
    std::shared_ptr<TextAsset> got;
    auto req = Resources::LoadAsync<TextAsset>("Texts/Hello", [&](std::shared_ptr<TextAsset> t) {
        got = t;
        order.push_back("first@" + std::to_string(Time::frameCount()));
        // A load queued from a completion waits for the frame after.
        Resources::LoadAsync<TextAsset>("Texts/Bom", [&](std::shared_ptr<TextAsset> b) {
            order.push_back("second@" + std::to_string(Time::frameCount()) + ":" + std::string(b->text()));
        });
    });
    EXPECT_FALSE(req->isDone);
    EXPECT_EQ(got, nullptr);
    Step();
    EXPECT_TRUE(req->isDone);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(req->asset, got);
    EXPECT_EQ(order, (std::vector<std::string>{"first@1"}));
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"first@1", "second@2:With mark"}));
    // One more frame shows that a finished request does not call back again.
    Step();
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(AssetsTest, AsyncLoadOfAMissingPathCompletesWithNull) {
    ExpectErrors guard;
    // The check inside the callback proves nothing if the callback never runs, hence the flag.
    bool called = false;
    auto req = Resources::LoadAsync<TextAsset>("Nope/Async", [&](std::shared_ptr<TextAsset> t) {
        called = true;
        EXPECT_EQ(t, nullptr);
    });
    Step();
    EXPECT_TRUE(called);
    EXPECT_TRUE(req->isDone);
}

TEST_F(AssetsTest, TextKeepsBytesAndDropsTheByteOrderMark) {
    auto t = Resources::Load<TextAsset>("Texts/Bom");
    ASSERT_NE(t, nullptr);
    // The 12 bytes are the 3 of the UTF-8 mark plus the 9 of "With mark"; bytes() keeps the mark
    // and text() skips it.
    EXPECT_EQ(t->bytes().size(), 12u);
    EXPECT_EQ(t->text(), "With mark");
}

TEST_F(AssetsTest, JsonParseErrorNamesFileLineAndColumn) {
    ExpectErrors guard;
    EXPECT_EQ(Resources::Load<JsonAsset>("Json/Broken"), nullptr);
    EXPECT_TRUE(LogContains("Json/Broken.json: line 3, column 8"));
    // The same file as text still loads.
    EXPECT_NE(Resources::Load<TextAsset>("Json/Broken"), nullptr);
}

TEST_F(AssetsTest, DataAssetFieldsComeFromTheFile) {
    auto b = Resources::Load<assets_test::Balance>("Data/Balance");
    ASSERT_NE(b, nullptr);
    EXPECT_FLOAT_EQ(b->speed, 2.5f);
    EXPECT_EQ(b->title, "Normal");
    EXPECT_EQ(b->levels, (std::vector<int>{1, 2, 3}));
    ASSERT_NE(b->note, nullptr);
    EXPECT_EQ(b->note, Resources::Load<TextAsset>("Texts/Hello"));
    // OnAfterLoad sets derived to the size of levels, so 3 shows that the hook ran after the list
    // was filled.
    EXPECT_EQ(b->derived, 3);
    // Asked for by the base type, the file still has to produce a Balance; otherwise the cast
    // gives null.
    auto generic = std::dynamic_pointer_cast<assets_test::Balance>(Resources::Load<DataAsset>("data/balance"));
    ASSERT_NE(generic, nullptr);
    EXPECT_EQ(generic->title, "Normal");
}

TEST_F(AssetsTest, DataAssetFaultsAreNamedAndTheRestIsRead) {
    ExpectErrors guard;
    auto bad = Resources::Load<assets_test::Balance>("Data/BadBalance");
    // A bad field does not fail the load: speed keeps its default 0 and title is still read. An
    // unknown type, below, leaves nothing to fill and gives null.
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(bad->title, "Kept");
    EXPECT_FLOAT_EQ(bad->speed, 0);
    EXPECT_TRUE(LogContains("Data/BadBalance.json: field Balance.speed cannot take the value \"fast\""));
    EXPECT_TRUE(LogContains("Data/BadBalance.json: Balance has no field \"colour\""));
    EXPECT_EQ(Resources::Load<DataAsset>("Data/UnknownType"), nullptr);
    EXPECT_TRUE(LogContains("Data/UnknownType.json: unknown data asset type \"NoSuchAsset\""));
}

TEST_F(AssetsTest, ListGivesEveryFileUnderAFolder) {
    std::vector<std::string> names;
    for (const LoadRequest& r : Resources::List("TEXTS")) names.push_back(r.displayName);
    // The comparison covers order as well: the names come sorted, with their extensions, and not
    // in the capitals the folder was asked for in.
    EXPECT_EQ(names, (std::vector<std::string>{"Texts/Bom.txt", "Texts/Greeting.json", "Texts/Hello.txt"}));
}
