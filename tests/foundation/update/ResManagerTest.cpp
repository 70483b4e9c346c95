// Resource loading with downloaded overrides: naming, precedence of patch files over built-in ones,
// the download cache's lifetime, merged asynchronous loads, streaming assets, scenes, the URL cache
// and refusal of paths that leave their folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Application.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/update/FoundationUpdateTypes.h"
#include "foundation/update/ResBundle.h"
#include "foundation/update/ResManager.h"
#include "foundation/update/UResources.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace fs = std::filesystem;
using engine::TextAsset;
using testing_support::ExpectErrors;
using testing_support::LogContains;

namespace {

void WriteFile(const fs::path& file, std::string_view bytes) {
    // The folder part is created first, because opening a stream for writing does not create
    // missing folders. An existing file is replaced as a whole.
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as an empty text.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The name includes the extension, such as "Hello.txt", while lookups in a bundle use the name
// without it.
std::string AssetBundle(std::string name, std::string bytes) {
    return ResBundle::Write({{ResBundle::Kind::Asset, std::move(name), std::move(bytes)}});
}

// A missing asset becomes the text "<null>", so a comparison fails with a readable message instead
// of following a null pointer.
std::string Text(const std::shared_ptr<TextAsset>& t) { return t ? std::string(t->text()) : std::string("<null>"); }

// A world with its own data folder, built-in resources and streaming assets in a scratch folder.
class ResManagerTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        RegisterFoundationUpdateTypes();
        // Process id and test name together give each test its own folder, also when several test
        // programs run at once.
        root = fs::temp_directory_path() /
               ("tables2-res-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a folder left by an earlier run that was cut short may still
        // be there.
        fs::remove_all(root);
        WriteFile(root / "res/Texts/Hello.txt", "built-in hello");
        // Config.json exists both here and among the streaming assets, with different content, so
        // a test can tell which of the two was read.
        WriteFile(root / "res/Config.json", R"({"BuyRate": 1.04})");
        WriteFile(root / "res/Scenes/Main.json", R"({"scene": {"name": "Main", "objects": [{"name": "BuiltIn"}]}})");
        WriteFile(root / "streaming/language.txt", "English");
        WriteFile(root / "streaming/Config.json", R"({"VersionCode": 1})");
        engine::Resources::SetRoots({(root / "res").string()});
        // The update folder lies under this data folder and is created by the first use of
        // ResManager, so the paths are set before a test can call Ins.
        engine::Application::SetPersistentDataPath((root / "data").string());
        engine::Application::SetStreamingAssetsPath((root / "streaming").string());
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path UpdateDir() const { return root / "data/Update"; }
    // Writes a downloaded file and lets the manager see it, as the update manager does.
    void Download(const std::string& name, std::string_view bytes) {
        WriteFile(UpdateDir() / name, bytes);
        // A new file counts only once the folder has been read again. That also drops pending
        // asynchronous loads, so a Download placed between LoadAsync and Step would cancel the
        // load.
        ResManager::Ins()->ReadDownloadDir();
    }

    fs::path root;
};

// ---- Naming ----

TEST(ResManagerNaming, OverrideFileNamesByKind) {
    struct Case {
        const char* path;
        const char* resource;
        const char* streaming;
    };
    // Resource names keep the whole path, joined with "_!_", and leave out empty parts. Streaming
    // names keep only the last part and drop its last extension, so "patch.index.bin" becomes
    // "patch.index". Exceptions are Config.json in any letter case, which stays whole, and a dot
    // at the very start, which begins no extension.
    const Case cases[] = {
        {"UI/AlphaBG", "UI_!_AlphaBG", "AlphaBG"},
        {"Boss", "Boss", "Boss"},
        {"UI\\Shop\\Row", "UI_!_Shop_!_Row", "Row"},
        {"UI//Shop/", "UI_!_Shop", "Shop"},
        {"language.txt", "language.txt", "language"},
        {"Config.json", "Config.json", "Config.json"},
        {"config.JSON", "config.JSON", "config.JSON"},
        {"Other/Config.json", "Other_!_Config.json", "Config.json"},
        {"Config.txt", "Config.txt", "Config"},
        {"Texts/zh/lang.txt", "Texts_!_zh_!_lang.txt", "lang"},
        {"patch.index.bin", "patch.index.bin", "patch.index"},
        {".patchIndex", ".patchIndex", ".patchIndex"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResManager::ResourceFileName(c.path), c.resource) << c.path;
        EXPECT_EQ(ResManager::StreamingFileName(c.path), c.streaming) << c.path;
    }
    // The local configuration resource and the client configuration streaming asset stay apart.
    EXPECT_NE(ResManager::ResourceFileName("Config"), ResManager::StreamingFileName("Config.json"));
}

TEST(ResManagerNaming, UrlCacheNamesAreStableSignedHashes) {
    struct Case {
        const char* url;
        int32_t hash;
    };
    // Reference values from an independent computation over the UTF-16 units.
    const Case cases[] = {
        {"", 371857150},
        {"a", 372029373},
        {"ab", 1093630535},
        {"http://cdn.example.com/feed/icon_01.png", -1772050544},
        {"\xE5\x9B\xBE\xE6\xA0\x87", -1725216187},  // two CJK characters, one unit each
        {"\xF0\x9F\x98\x80", 1126268081},           // one character outside the BMP: two units
    };
    for (const Case& c : cases) EXPECT_EQ(ResManager::UrlHash(c.url), c.hash) << c.url;
    // Unsigned arithmetic is used because it wraps by definition. The sum is 8427097691902; taking
    // away 1962 times 2^32 leaves 371857150, the first value in the table.
    uint32_t empty = 5381u + 5381u * 1566083941u;
    EXPECT_EQ(ResManager::UrlHash(""), static_cast<int32_t>(empty));
    // The first argument is a prefix, not a folder: nothing is put between it and the hash, so
    // "feed/" needs its slash and "/tmp/c_" gives file names that start with "c_". A negative hash
    // keeps its minus sign in the name.
    EXPECT_EQ(ResManager::UrlCacheFile("feed/", "http://cdn.example.com/feed/icon_01.png"), "feed/-1772050544");
    EXPECT_EQ(ResManager::UrlCacheFile("/tmp/c_", "a"), "/tmp/c_372029373");
}

TEST(ResManagerNaming, PathsThatLeaveTheirFolderAreUnsafe) {
    struct Case {
        const char* path;
        bool safe;
    };
    // ".." is refused only as a whole path part, so "..name" and "a/..b/c" pass. Backslashes
    // separate parts as slashes do, and rooted paths and drive letters are refused. "UI/../../x"
    // shows that the check is not limited to the start of the path.
    const Case cases[] = {
        {"UI/AlphaBG", true},  {"a/..b/c", true},    {"..name", true},        {"", true},
        {"../secret", false},  {"UI/../../x", false}, {"a\\..\\..\\b", false}, {"/etc/passwd", false},
        {"\\abs", false},      {"C:/Windows", false}, {"..", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ResManager::IsSafeRelativePath(c.path), c.safe) << c.path;
    // A plain file name follows a stricter rule than a relative path: no folder part is allowed,
    // and the empty name, which passes as a path, is refused.
    EXPECT_TRUE(ResManager::IsPlainFileName("Main"));
    EXPECT_FALSE(ResManager::IsPlainFileName("../Main"));
    EXPECT_FALSE(ResManager::IsPlainFileName("a/b"));
    EXPECT_FALSE(ResManager::IsPlainFileName(".."));
    EXPECT_FALSE(ResManager::IsPlainFileName(""));
}

// ---- Bundles ----

TEST(ResBundleFormat, RoundTripsAndRefusesDamage) {
    // The first content has a line break inside, so reading must go by the byte count and not by
    // lines. The second entry has no content at all.
    std::string good = ResBundle::Write({{ResBundle::Kind::Asset, "AlphaBG.json", "{\"a\":\n1}"},
                                         {ResBundle::Kind::Scene, "Main.json", ""}});
    ResBundle b;
    std::string error;
    ASSERT_TRUE(ResBundle::Parse(good, b, error)) << error;
    ASSERT_EQ(b.entries().size(), 2u);
    // Entries are found without their extension and in any letter case.
    ASSERT_NE(b.Find(ResBundle::Kind::Asset, "alphabg"), nullptr);
    EXPECT_EQ(b.Find(ResBundle::Kind::Asset, "AlphaBG")->bytes, "{\"a\":\n1}");
    // The kind is part of the lookup: "Main" exists, but only as a scene.
    EXPECT_EQ(b.Find(ResBundle::Kind::Asset, "Main"), nullptr);
    EXPECT_NE(b.Find(ResBundle::Kind::Scene, "Main"), nullptr);

    // A well-formed entry is a line with kind, byte count and file name, then exactly that many
    // bytes and a line break, as in "asset 3 A.txt", "abc". Each text breaks one point of this.
    // The twenty-digit count is larger than a 64-bit number can hold, so it must be refused and
    // not wrapped to a small one.
    const char* bad[] = {
        "",
        "raw text, not a bundle",
        "SKYBUNDLE 1\nasset 5 A.txt\nabc",          // truncated
        "SKYBUNDLE 1\nasset 3 A.txt\nabcX",         // no terminator
        "SKYBUNDLE 1\nasset x A.txt\nabc\n",        // bad count
        "SKYBUNDLE 1\nasset 99999999999999999999 A.txt\n",
        "SKYBUNDLE 1\nthing 3 A.txt\nabc\n",        // unknown kind
        "SKYBUNDLE 1\nasset 3 ../A.txt\nabc\n",     // name with a folder part
        "SKYBUNDLE 1\nasset 3 A\nabc\n",            // no extension
        "SKYBUNDLE 1\nasset 3 A.t/x\nabc\n",
        "SKYBUNDLE 1\nasset 3\n",
    };
    for (const char* text : bad) {
        // Cleared before each parse, so a message left by the case before cannot satisfy the check
        // below.
        error.clear();
        EXPECT_FALSE(ResBundle::Parse(text, b, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

// ---- Objects ----

TEST_F(ResManagerTest, TheManagerIsOneHiddenObjectKeptAcrossSceneLoads) {
    ResManager* m = ResManager::Ins();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject()->name(), "ResManager(AUTO)");
    EXPECT_EQ(ResManager::Ins(), m);
    // The first use creates the update folder.
    EXPECT_TRUE(fs::is_directory(UpdateDir()));
    engine::InstallSceneLoader(world());
    world().LoadScene("Main");
    // The scene loads at the end of the first frame. The second frame lets the work that follows a
    // scene load run as well.
    Step(2);
    EXPECT_EQ(ResManager::Ins(), m);
}

TEST_F(ResManagerTest, WithoutDownloadsLoadsFallThroughToBuiltInFiles) {
    EXPECT_EQ(Text(UResources::Load<TextAsset>("Texts/Hello")), "built-in hello");
    // Built-in paths match in any letter case too.
    EXPECT_EQ(Text(UResources::Load<TextAsset>("texts/HELLO")), "built-in hello");
    EXPECT_EQ(ResManager::Ins()->cachedObjectCount(), 0u);  // built-in loads are the engine's to cache
}

TEST_F(ResManagerTest, MissingResourcesGiveNullWithoutAnError) {
    EXPECT_EQ(UResources::Load<TextAsset>("Texts/Nowhere"), nullptr);
    EXPECT_EQ(UResources::Load<TextAsset>(""), nullptr);
    bool called = false;
    // The callback runs for a missing resource as well, with null, so a caller waiting for an
    // answer gets one.
    UResources::LoadAsync<TextAsset>("Texts/Nowhere", [&](std::shared_ptr<TextAsset> t) {
        called = true;
        EXPECT_EQ(t, nullptr);
    });
    Step(2);
    EXPECT_TRUE(called);
    EXPECT_FALSE(LogContains("Nowhere", engine::LogLevel::Error));
}

TEST_F(ResManagerTest, ADownloadedBundleOverridesTheBuiltInResourceAndIsReadOnce) {
    Download("Texts_!_Hello", AssetBundle("Hello.txt", "patched hello"));
    EXPECT_EQ(Text(UResources::Load<TextAsset>("Texts/Hello")), "patched hello");
    EXPECT_EQ(Text(UResources::Load<TextAsset>("Texts/Hello")), "patched hello");
    // The second load came from the manager's cache, so the bundle file was opened once for both.
    EXPECT_EQ(ResManager::Ins()->bundleReads(), 1);
    // Override names match whatever the letter case, as resource paths do.
    EXPECT_EQ(Text(UResources::Load<TextAsset>("TEXTS/hello")), "patched hello");
}

TEST_F(ResManagerTest, DownloadedAssetsAreForgottenOneFrameAfterTheNextSceneLoad) {
    engine::InstallSceneLoader(world());
    Download("Texts_!_Hello", AssetBundle("Hello.txt", "patched hello"));
    ASSERT_EQ(Text(UResources::Load<TextAsset>("Texts/Hello")), "patched hello");
    ASSERT_EQ(ResManager::Ins()->cachedObjectCount(), 1u);
    // LoadScene only asks for the scene. The first Step loads it and the cached asset is still
    // held; the second Step drops it. Code running while the scene loads can therefore still use
    // what was loaded before.
    world().LoadScene("Main");
    Step();  // the scene loads at the end of this frame
    EXPECT_EQ(ResManager::Ins()->cachedObjectCount(), 1u);
    Step();
    EXPECT_EQ(ResManager::Ins()->cachedObjectCount(), 0u);
    EXPECT_EQ(Text(UResources::Load<TextAsset>("Texts/Hello")), "patched hello");
    // The cache was emptied, so the same load had to open the bundle a second time.
    EXPECT_EQ(ResManager::Ins()->bundleReads(), 2);
}

TEST_F(ResManagerTest, ARemovedOrReplacedDownloadIsNoLongerUsed) {
    Download("Texts_!_Hello", AssetBundle("Hello.txt", "patch 1"));
    ASSERT_EQ(Text(UResources::Load<TextAsset>("Texts/Hello")), "patch 1");
    // Loads that bypass the manager still see the built-in file.
    EXPECT_EQ(Text(engine::Resources::Load<TextAsset>("Texts/Hello")), "built-in hello");
    // Same name, new content: reading the folder again must also drop the cached "patch 1", or the
    // old text would be returned.
    Download("Texts_!_Hello", AssetBundle("Hello.txt", "patch 2"));
    EXPECT_EQ(Text(UResources::Load<TextAsset>("Texts/Hello")), "patch 2");
    fs::remove(UpdateDir() / "Texts_!_Hello");
    // Removing the file is not noticed by itself. After this call the path leads to the built-in
    // resource again.
    ResManager::Ins()->ReadDownloadDir();
    EXPECT_EQ(Text(UResources::Load<TextAsset>("Texts/Hello")), "built-in hello");
}

TEST_F(ResManagerTest, ABrokenDownloadGivesNullAndNeverTheBuiltInFile) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* log;
    };
    // The cases fail at different points: the file is no bundle, the bundle lacks the wanted
    // asset, the bundle is cut short, or the asset is there with an extension that does not give a
    // TextAsset.
    const Case cases[] = {
        {"raw content", "patched hello", "is not a resource bundle"},
        {"another asset", AssetBundle("Other.txt", "x"), "holds no asset \"Hello\""},
        {"truncated", AssetBundle("Hello.txt", "patched hello").substr(0, 25), "is not a resource bundle"},
        {"no loader for it", AssetBundle("Hello.wav", "RIFF"), "Hello"},
    };
    for (const Case& c : cases) {
        ExpectErrors guard;
        testing_support::ClearCapturedLogs();
        Download("Texts_!_Hello", c.bytes);
        // The built-in Hello.txt is intact throughout, so null shows that a damaged override is
        // not silently replaced by it.
        EXPECT_EQ(UResources::Load<TextAsset>("Texts/Hello"), nullptr) << c.what;
        EXPECT_TRUE(LogContains(c.log, engine::LogLevel::Error)) << c.what;
        // Whichever step fails, the message must say which download or which resource it is about.
        EXPECT_TRUE(LogContains("Texts_!_Hello", engine::LogLevel::Error) ||
                    LogContains("Texts/Hello", engine::LogLevel::Error))
            << c.what;
    }
}

TEST_F(ResManagerTest, ConcurrentAsyncLoadsOfOnePathShareOneLoad) {
    Download("Texts_!_Hello", AssetBundle("Hello.txt", "patched hello"));
    // Records who was answered, in what order and with which object.
    std::vector<std::pair<int, std::shared_ptr<TextAsset>>> got;
    UResources::LoadAsync<TextAsset>("Texts/Hello", [&](std::shared_ptr<TextAsset> t) { got.emplace_back(1, t); });
    // The different letter case still counts as the same path, so this request joins the first
    // one.
    UResources::LoadAsync<TextAsset>("texts/hello", [&](std::shared_ptr<TextAsset> t) { got.emplace_back(2, t); });
    UResources::LoadAsync<TextAsset>("Texts/Hello", nullptr);  // an absent callback is skipped
    EXPECT_TRUE(got.empty());
    // Three requests, one pending load: the one without a callback has joined it too.
    EXPECT_EQ(ResManager::Ins()->pendingLoadCount(), 1u);
    Step(2);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].first, 1);
    EXPECT_EQ(got[1].first, 2);
    EXPECT_EQ(Text(got[0].second), "patched hello");
    // Both callers get the same object, not two copies with equal text.
    EXPECT_EQ(got[0].second, got[1].second);
    EXPECT_EQ(ResManager::Ins()->bundleReads(), 1);
    // Now cached: answered at once.
    bool now = false;
    UResources::LoadAsync<TextAsset>("Texts/Hello", [&](std::shared_ptr<TextAsset> t) { now = t == got[0].second; });
    // No Step lies between the call and this check: for a cached asset the callback runs before
    // LoadAsync returns. Callers must be ready for both orders.
    EXPECT_TRUE(now);
}

TEST_F(ResManagerTest, ReReadingTheFolderDropsPendingLoads) {
    int calls = 0;
    UResources::LoadAsync<TextAsset>("Texts/Hello", [&](std::shared_ptr<TextAsset>) { ++calls; });
    // The load above is still pending here and is given up. Its callback is not called at all, not
    // even with null, so a caller that needs the asset has to ask again after a re-read.
    ResManager::Ins()->ReadDownloadDir();
    Step(3);
    EXPECT_EQ(calls, 0);
    // A load started after the re-read is answered, once.
    UResources::LoadAsync<TextAsset>("Texts/Hello", [&](std::shared_ptr<TextAsset> t) {
        ++calls;
        EXPECT_EQ(Text(t), "built-in hello");
    });
    Step(3);
    EXPECT_EQ(calls, 1);
}

// ---- Streaming assets ----

TEST_F(ResManagerTest, StreamingAssetsReadTheDownloadedCopyFirst) {
    ResWebRequest r = UResources::LoadStreamingAsset("language.txt");
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.text(), "English");
    // A file with the extension is not the override: the name is "language".
    Download("language.txt", "zht");
    EXPECT_EQ(UResources::LoadStreamingAsset("language.txt").text(), "English");
    Download("language", "ChineseSimplified");
    r = UResources::LoadStreamingAsset("language.txt");
    EXPECT_EQ(r.text(), "ChineseSimplified");
    // The URL points to the downloaded copy as long as one is listed.
    EXPECT_EQ(ResManager::Ins()->StreamingAssetUrl("language.txt"), "file://" + (UpdateDir() / "language").string());

    ResWebRequest later;
    // The callback gets a reference, so the request is copied to be looked at after the frames
    // have run.
    UResources::LoadStreamingAssetAsync("language.txt", [&](const ResWebRequest& w) { later = w; });
    Step(2);
    EXPECT_TRUE(later.isDone);
    EXPECT_EQ(later.text(), "ChineseSimplified");

    ResWebRequest missing = UResources::LoadStreamingAsset("nothing.txt");
    // A missing file gives a finished request with its error set, so code that waits for isDone
    // does not hang.
    EXPECT_TRUE(missing.isDone);
    EXPECT_FALSE(missing.error.empty());
}

TEST_F(ResManagerTest, TheConfigResourceAndTheConfigStreamingAssetHaveSeparateOverrides) {
    // A streaming asset keeps the name "Config.json" while the resource "Config" is overridden by
    // a file named "Config", so this download reaches only the streaming side.
    Download("Config.json", R"({"VersionCode": 7})");
    EXPECT_EQ(UResources::LoadStreamingAsset("Config.json").text(), R"({"VersionCode": 7})");
    EXPECT_EQ(Text(UResources::Load<TextAsset>("Config")), R"({"BuyRate": 1.04})");

    // The resource override has to be a bundle, unlike the plain file above. The checks after it
    // show that the two do not disturb each other.
    Download("Config", AssetBundle("Config.json", R"({"BuyRate": 2})"));
    EXPECT_EQ(Text(UResources::Load<TextAsset>("Config")), R"({"BuyRate": 2})");
    EXPECT_EQ(UResources::LoadStreamingAsset("Config.json").text(), R"({"VersionCode": 7})");
}

// ---- Scenes ----

TEST_F(ResManagerTest, ADownloadedSceneBundleReplacesTheSceneUntilAfterItLoads) {
    engine::InstallSceneLoader(world());
    // Before any download, true means that the built-in scene can be loaded.
    EXPECT_TRUE(UResources::ReqScene("Main"));
    EXPECT_FALSE(UResources::ReqScene("Nowhere"));
    Download("Main", ResBundle::Write({{ResBundle::Kind::Scene, "Main.json",
                                        R"({"scene": {"name": "Main", "objects": [{"name": "FromPatch"}]}})"}}));
    bool loadable = false;
    UResources::ReqSceneAsync("Main", [&](bool ok) { loadable = ok; });
    EXPECT_FALSE(loadable);
    Step(2);
    EXPECT_TRUE(loadable);
    // The request has read the patch scene and holds it ready for the next LoadScene.
    EXPECT_EQ(ResManager::Ins()->cachedSceneCount(), 1u);
    world().LoadScene("Main");
    Step();
    // FromPatch and BuiltIn are the only objects of the two versions, so their presence shows
    // which one was built.
    EXPECT_NE(engine::GameObject::Find("FromPatch"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("BuiltIn"), nullptr);
    Step();
    // As with assets, the cached scene is released one frame after the scene load and not during
    // it.
    EXPECT_EQ(ResManager::Ins()->cachedSceneCount(), 0u);
    // Released: a load that does not ask for the download first builds the built-in scene.
    world().LoadScene("Main");
    Step();
    EXPECT_NE(engine::GameObject::Find("BuiltIn"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("FromPatch"), nullptr);
}

TEST_F(ResManagerTest, ASceneFileWithoutThatSceneIsNotUsed) {
    ExpectErrors guard;
    // The bundle is valid and its entry has the right name, but it is an asset and not a scene.
    Download("Main", AssetBundle("Main.json", "{}"));
    // A useless scene download is reported but does not block the scene. This differs from assets,
    // where a broken override gives null.
    EXPECT_TRUE(UResources::ReqScene("Main"));  // the built-in scene is still there
    EXPECT_EQ(ResManager::Ins()->cachedSceneCount(), 0u);
    EXPECT_TRUE(LogContains("holds no scene \"Main\"", engine::LogLevel::Error));
}

// ---- Refusals ----

TEST_F(ResManagerTest, PathsOutsideTheirFolderAreRefused) {
    // Real files are placed where "../secret" would lead, seen from the built-in folder and from
    // the update folder. Without them a missing file would give the same null as a refusal.
    WriteFile(root / "secret.txt", "secret");
    WriteFile(root / "data/secret.txt", "secret");
    ExpectErrors guard;
    EXPECT_EQ(UResources::Load<TextAsset>("../secret"), nullptr);
    EXPECT_TRUE(LogContains("refused resource path \"../secret\"", engine::LogLevel::Error));
    // An absolute path is refused too, even though the file it leads to exists.
    EXPECT_EQ(UResources::Load<TextAsset>((root / "secret").string()), nullptr);

    ResWebRequest r = UResources::LoadStreamingAsset("../secret.txt");
    EXPECT_TRUE(r.isDone);
    EXPECT_FALSE(r.error.empty());
    // The error alone is not enough: no byte of the file may be handed out with it.
    EXPECT_TRUE(r.bytes.empty());
    EXPECT_TRUE(LogContains("refused streaming asset path", engine::LogLevel::Error));
    r = UResources::LoadStreamingAsset((root / "secret.txt").string());
    EXPECT_TRUE(r.bytes.empty());

    // This path would lead back to the built-in scene file, which exists. It is refused for its
    // form, not for what it points to.
    EXPECT_FALSE(UResources::ReqScene("../Scenes/Main"));
    EXPECT_EQ(UResources::ReqFile("../secret.txt"), nullptr);
}

TEST_F(ResManagerTest, LinksInTheUpdateFolderAreNotUsed) {
    WriteFile(root / "outside.txt", "outside");
    // Called for its effect: the first use creates the update folder, which must exist before the
    // link can be made in it.
    ResManager::Ins();
    std::error_code ec;
    fs::create_symlink(root / "outside.txt", UpdateDir() / "language", ec);
    ASSERT_FALSE(ec) << ec.message();
    ResManager::Ins()->ReadDownloadDir();
    EXPECT_EQ(UResources::ReqFile("language"), nullptr);
    // The link has the right override name, yet the built-in streaming asset is read, as if
    // nothing had been downloaded.
    EXPECT_EQ(UResources::LoadStreamingAsset("language.txt").text(), "English");
    EXPECT_TRUE(LogContains("is a link and is not used", engine::LogLevel::Warning));
}

TEST_F(ResManagerTest, ReqFileListsOnlyFilesDirectlyInsideTheFolder) {
    // This also puts a folder into the update folder, so the listing has both a folder and a
    // nested file to leave out.
    WriteFile(UpdateDir() / "sub/inner", "x");
    Download("UI_!_AlphaBG", "x");
    const ResManager::FileInfo* f = UResources::ReqFile("UI_!_AlphaBG");
    ASSERT_NE(f, nullptr);
    // FullDownloadDir ends with a separator, so a file name can be appended directly.
    EXPECT_EQ(f->fullPath, ResManager::FullDownloadDir() + "UI_!_AlphaBG");
    EXPECT_EQ(UResources::ReqFile("sub"), nullptr);
    EXPECT_EQ(UResources::ReqFile("inner"), nullptr);
    EXPECT_EQ(ResManager::Ins()->DownloadedFiles().size(), 1u);
}

// ---- URL cache ----

TEST_F(ResManagerTest, TheUrlCacheFetchesOnceAndGoesBackToTheNetworkAfterRemoval) {
    // The prefix holds a folder and the start of the file name, so the cache file becomes "img_"
    // followed by the hash, inside "feed".
    const std::string dir = (root / "feed").string() + "/img_";
    const std::string url = "http://cdn.example.com/feed/icon_01.png";
    int fetches = 0;
    // Stands in for the network. The count shows which loads went out and which were answered from
    // the cache.
    ResManager::Ins()->SetUrlFetcher([&](const std::string& u) {
        ++fetches;
        ResWebRequest r;
        r.bytes = "PNG from " + u;
        return r;
    });
    ResWebRequest first = UResources::LoadAsset(dir, url);
    EXPECT_EQ(fetches, 1);
    EXPECT_TRUE(first.ok());
    // Loading does not store anything by itself. The caller saves the finished request, and only
    // then can later loads be answered from the file.
    EXPECT_TRUE(UResources::SaveAsset(dir, url, first));
    const fs::path file = ResManager::UrlCacheFile(dir, url);
    EXPECT_EQ(file.filename().string(), "img_-1772050544");
    EXPECT_EQ(ReadFile(file), "PNG from " + url);
    // A second save of the same URL keeps the first file.
    ResWebRequest other = first;
    other.bytes = "different";
    // True means that a cached file is there, not that these bytes were written.
    EXPECT_TRUE(UResources::SaveAsset(dir, url, other));
    EXPECT_EQ(ReadFile(file), "PNG from " + url);

    ResWebRequest cached = UResources::LoadAsset(dir, url);
    EXPECT_EQ(fetches, 1);
    EXPECT_EQ(cached.bytes, "PNG from " + url);
    // rfind with start position 0 tests only the beginning of the text, so this checks that the
    // URL is that of a local file.
    EXPECT_EQ(cached.url.rfind("file://", 0), 0u);

    EXPECT_TRUE(UResources::RemoveAsset(dir, url));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(UResources::RemoveAsset(dir, url));  // nothing left: still true
    ResWebRequest later;
    UResources::LoadAssetAsync(dir, url, [&](const ResWebRequest& r) { later = r; });
    Step(2);
    // With the file gone, the load goes back to the fetcher, also in the asynchronous form.
    EXPECT_EQ(fetches, 2);
    EXPECT_EQ(later.bytes, "PNG from " + url);
}

TEST_F(ResManagerTest, UrlCacheWriteFailuresAreLoggedAndReportFalse) {
    ExpectErrors guard;
    // A regular file with the name of the needed folder makes it impossible to create that folder,
    // whatever rights the test runs with.
    WriteFile(root / "blocker", "a file where the folder should be");
    ResWebRequest www;
    // The request is made to look finished and successful, so the save can fail only at writing
    // the file.
    www.isDone = true;
    www.bytes = "x";
    EXPECT_FALSE(UResources::SaveAsset((root / "blocker/img_").string(), "http://x", www));
    EXPECT_TRUE(LogContains("URL cache", engine::LogLevel::Error));
    // Without a transport a network URL is a finished request with its error set.
    ResWebRequest r = UResources::LoadAsset((root / "feed/").string(), "http://x");
    EXPECT_TRUE(r.isDone);
    EXPECT_FALSE(r.error.empty());
}

}  // namespace
