/*
 * Checks the application-wide settings: how a locale text becomes a language, how the folder paths
 * follow from the resource roots or from explicit values, and how quit and link requests are kept.
 * The settings are static and shared by the whole process, so the tests that change them first
 * create a TestWorld, which puts them back to their starting state. The language test needs none,
 * as it only maps text to a value.
 */
#include <gtest/gtest.h>

#include "engine/assets/Application.h"
#include "engine/assets/Resources.h"
#include "tests/support/TestWorld.h"

using namespace engine;

// Chinese is split by region or script: CN, SG and Hans are simplified, TW, HK, MO and Hant
// traditional, and a bare "zh" stays general. Endings such as ".UTF-8" and "@euro" do not matter.
// "C", "POSIX" and an empty text mean English, but a real language without an entry, here Arabic,
// gives Unknown.
TEST(Application, DeviceLanguageFromLocaleText) {
    struct Case {
        const char* locale;
        SystemLanguage want;
    } cases[] = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified}, {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh-Hans", SystemLanguage::ChineseSimplified},     {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},      {"zh_MO", SystemLanguage::ChineseTraditional},
        {"zh-Hant-TW", SystemLanguage::ChineseTraditional}, {"zh", SystemLanguage::Chinese},
        {"en_US.UTF-8", SystemLanguage::English},           {"C", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},                 {"", SystemLanguage::English},
        {"ja_JP.UTF-8", SystemLanguage::Japanese},          {"ko_KR", SystemLanguage::Korean},
        {"fr_FR@euro", SystemLanguage::French},             {"vi_VN", SystemLanguage::Vietnamese},
        {"pt_BR", SystemLanguage::Portuguese},              {"ar_EG.UTF-8", SystemLanguage::Unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SystemLanguageName(LanguageFromLocale(c.locale)), SystemLanguageName(c.want)) << c.locale;
}

TEST(Application, FoldersFollowTheFirstResourceRootUntilSet) {
    testing_support::TestWorld tw;
    // Only the first root counts, so the second one must not appear in either path.
    Resources::SetRoots({"/data/res", "/build/gen"});
    EXPECT_EQ(Application::dataPath(), "/data/res");
    EXPECT_EQ(Application::streamingAssetsPath(), "/data/res/StreamingAssets");
    Application::SetStreamingAssetsPath("/opt/game/StreamingAssets");
    EXPECT_EQ(Application::streamingAssetsPath(), "/opt/game/StreamingAssets");
    Application::SetPersistentDataPath("/home/u/.local/share/g");
    EXPECT_EQ(Application::persistentDataPath(), "/home/u/.local/share/g");
    Application::SetProductName("other");  // a path the app set stays
    EXPECT_EQ(Application::persistentDataPath(), "/home/u/.local/share/g");
}

TEST(Application, RequestsAreRecordedForTheAppLoop) {
    testing_support::TestWorld tw;
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_TRUE(Application::isFocused());
    // Quit just notes the request and the exit code and then returns, which is why the test can go
    // on.
    Application::Quit(3);
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(Application::exitCode(), 3);
    Application::OpenURL("https://example.com/rate");
    ASSERT_EQ(Application::State().openedUrls.size(), 1u);
    EXPECT_EQ(Application::State().openedUrls[0], "https://example.com/rate");
    Application::SetVersion("1.2.3");
    Application::SetIdentifier("com.example.sky");
    EXPECT_EQ(Application::version(), "1.2.3");
    EXPECT_EQ(Application::identifier(), "com.example.sky");
    EXPECT_EQ(Application::platform(), "Linux");
    // A fresh world starts over.
    testing_support::TestWorld next;
    EXPECT_FALSE(Application::quitRequested());
}
