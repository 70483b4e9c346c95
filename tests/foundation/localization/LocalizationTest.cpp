// The language layer: parsing languages, the language the build or device asks for, the culture that
// number texts follow, the text dictionary (lookup, formatting, line-break markers, merging and bad
// tables), language-folder resource loads and per-language visibility.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/json/JValue.h"
#include "foundation/json/NumberFormat.h"
#include "foundation/localization/LResources.h"
#include "foundation/localization/LanguageEnum.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizedDict.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/localization/ShowByLang.h"
#include "foundation/localization/TextFontReassign.h"
#include "engine/assets/TextAsset.h"
#include "tests/foundation/localization/LocalizationTestSupport.h"
#include "tests/support/LogCapture.h"

using engine::SystemLanguage;
using QuibPlugin::Localization::LanguageEnum;
using QuibPlugin::Localization::Localization;
using QuibPlugin::Localization::LResources;
using testing_support::CountLogs;
using testing_support::ExpectErrors;
using testing_support::LogContains;

namespace {

using loc_test::LocalizationTest;

// The exact parse takes a name only as spelled, while the loose one also accepts other letter
// case, surrounding spaces and the numeric value of a member. Both give nullopt for text they
// can't match, never a stand-alone default language.
TEST(LanguageEnumTest, ParsesNamesExactlyOrIgnoringCaseAndNumbers) {
    struct Case {
        const char* text;
        std::optional<LanguageEnum> exact;
        std::optional<LanguageEnum> loose;
    };
    // "3000" is the number of fr, so only the loose parse takes it. "3001" belongs to no member
    // and is refused, so a number can't produce an enum value without a name. "English" fails both
    // ways because names are the short codes.
    const Case cases[] = {
        {"zht", LanguageEnum::zht, LanguageEnum::zht},
        {"FR", std::nullopt, LanguageEnum::fr},
        {"Fr", std::nullopt, LanguageEnum::fr},
        {"3000", std::nullopt, LanguageEnum::fr},
        {" en ", std::nullopt, LanguageEnum::en},
        {"unkonwn", LanguageEnum::unkonwn, LanguageEnum::unkonwn},
        {"3001", std::nullopt, std::nullopt},
        {"English", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(QuibPlugin::Localization::ParseLanguageExact(c.text), c.exact);
        EXPECT_EQ(QuibPlugin::Localization::ParseLanguage(c.text), c.loose);
    }
}

// Init has to move four things together: the current language, the culture name, the decimal
// separator used for number texts, and the change event with its (old, new) pair.
TEST_F(LocalizationTest, InitSetsCultureSeparatorAndRaisesTheChange) {
    std::vector<std::pair<LanguageEnum, LanguageEnum>> changes;
    auto id = Localization::OnLanguageChanged().Subscribe(
        [&](LanguageEnum o, LanguageEnum n) { changes.emplace_back(o, n); });
    struct Case {
        LanguageEnum lang;
        std::string_view culture;
        char separator;
    };
    // A culture need not match its language: vi runs under fr-FR and so gets a comma, and unkonwn
    // falls back to en-US. The last row repeats the one before it, so its event carries the pair
    // (unkonwn, unkonwn).
    const Case cases[] = {
        {LanguageEnum::de, "de-DE", ','}, {LanguageEnum::zh, "zh-CN", '.'}, {LanguageEnum::vi, "fr-FR", ','},
        {LanguageEnum::zht, "zh-TW", '.'}, {LanguageEnum::unkonwn, "en-US", '.'}, {LanguageEnum::unkonwn, "en-US", '.'},
    };
    // The first event reports whatever language was current before the loop, so that is read here
    // and then carried from row to row.
    LanguageEnum previous = Localization::Language();
    for (const Case& c : cases) {
        SCOPED_TRACE(QuibPlugin::Localization::LanguageName(c.lang));
        Localization::Init(c.lang);
        EXPECT_EQ(Localization::Language(), c.lang);
        EXPECT_EQ(Localization::CurrentCulture(), c.culture);
        EXPECT_EQ(QuibPlugin::NumberFormat::DecimalSeparator(), c.separator);
        // This has to be an ASSERT, because back() on an empty vector is undefined.
        ASSERT_FALSE(changes.empty());
        EXPECT_EQ(changes.back(), std::make_pair(previous, c.lang));
        previous = c.lang;
    }
    // Setting the same language again is still a change.
    EXPECT_EQ(changes.size(), std::size(cases));
    // This message dates from the fourth row, not the last Init, so the search relies on the logs
    // not being cleared in the loop.
    EXPECT_TRUE(LogContains("设置语言:zht"));
    // The event outlives this test and the handler refers to the local vector, so the subscription
    // has to end before the vector does.
    Localization::OnLanguageChanged().Unsubscribe(id);
}

// The same stored text reads differently after a language change, because the separator is looked
// up when the accessor runs. Under de the comma is the decimal separator and "1,5" gives 1.5;
// under en it doesn't parse and the caller's default, -1, comes back.
TEST_F(LocalizationTest, CultureGovernsTheJsonModelsTextAccessors) {
    auto value = std::make_shared<QuibPlugin::Data::Json::JString>("1,5");
    Localization::Init(LanguageEnum::de);
    EXPECT_FLOAT_EQ(value->OptFloat(0), 1.5f);
    Localization::Init(LanguageEnum::en);
    EXPECT_FLOAT_EQ(value->OptFloat(-1), -1.0f);
}

// The language folder ends in a slash and goes in front of the whole path. ConvertAssetPath
// doesn't check that anything exists there: no ShopDialog has been written, and the zht path is
// still returned. Falling back to the plain path is left to the loaders.
TEST_F(LocalizationTest, PathsCarryTheLanguageFolder) {
    EXPECT_EQ(Localization::LanguagePath(LanguageEnum::unkonwn), "");
    EXPECT_EQ(Localization::LanguagePath(LanguageEnum::en), "en/");
    Localization::Init(LanguageEnum::zht);
    EXPECT_EQ(Localization::ConvertAssetPath("UI/ShopDialog"), "zht/UI/ShopDialog");
}

// language.txt, when present and valid, decides; otherwise the device.
TEST_F(LocalizationTest, SystemLanguageFromStreamingAssetOrDevice) {
    // A file of nullopt means that no language.txt is written for the row. error marks a file that
    // is present but refused, in which case the device's language is expected.
    struct Case {
        const char* name;
        std::optional<std::string> file;
        SystemLanguage device;
        LanguageEnum expected;
        bool error;
    };
    // The file's text loses its line break before it is parsed, so "jp\r\n" counts as jp. The name
    // must then match exactly: "ZH" is refused and the Korean device decides, giving kr. In the
    // rows with a valid file the device differs on purpose, so a result taken from the wrong
    // source shows.
    const Case cases[] = {
        {"file", "zht", SystemLanguage::English, LanguageEnum::zht, false},
        {"file with line break", "jp\r\n", SystemLanguage::ChineseSimplified, LanguageEnum::jp, false},
        {"file names no language", "English", SystemLanguage::French, LanguageEnum::fr, true},
        {"file in the wrong case", "ZH", SystemLanguage::Korean, LanguageEnum::kr, true},
        {"device simplified", std::nullopt, SystemLanguage::ChineseSimplified, LanguageEnum::zh, false},
        {"device plain Chinese", std::nullopt, SystemLanguage::Chinese, LanguageEnum::zh, false},
        {"device traditional", std::nullopt, SystemLanguage::ChineseTraditional, LanguageEnum::zht, false},
        {"device Japanese", std::nullopt, SystemLanguage::Japanese, LanguageEnum::jp, false},
        {"device unknown", std::nullopt, SystemLanguage::Unknown, LanguageEnum::unkonwn, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        // The rows share one root. Without the removal, the first device row would still find the
        // "ZH" file of the row before it.
        std::filesystem::remove(root / "streaming/language.txt", ec);
        if (c.file) Streaming("language.txt", *c.file);
        engine::Application::SetSystemLanguage(c.device);
        // The error count below is per row. Without clearing, the "ZH" row would also count the
        // error of the "English" row and see 2.
        testing_support::ClearCapturedLogs();
        // The guard is created only for rows that expect an error and ends with the iteration, so
        // the other rows run without it.
        std::optional<ExpectErrors> allowed;
        if (c.error) allowed.emplace();
        EXPECT_EQ(Localization::SystemLang(), c.expected);
        EXPECT_EQ(CountLogs("language.txt names no language", engine::LogLevel::Error), c.error ? 1 : 0);
        // A refused file logs both its own error and the message that the system language is used,
        // so those rows take the else branch.
        if (c.file && !c.error) EXPECT_TRUE(LogContains("使用StreamingAsset中的语言:"));
        else EXPECT_TRUE(LogContains("没有找到StreamingAsset中的语言,使用系统语言:"));
    }
}

// Adds a small text table to the localization world, with one key for each behaviour of t:
// line-break markers, grouping, padding, fixed decimals, an empty text and a broken format.
class DictTest : public LocalizationTest {
protected:
    void SetUp() override {
        // The base has to run first because it unloads the dictionary; a table loaded before it
        // would be gone again.
        LocalizationTest::SetUp();
        ASSERT_TRUE(LocalizedDict::LoadText(
            R"({"Two":"first$$$second","Fmt":"{0}$$$a","Coins":"{0} coins, {1:N0} total","Empty":"","Bad":"{1} of {0",
                "Padded":"[{0,4}]","Fixed":"{0:F2}"})",
            "fixture"));
    }
};

// t looks the key up, formats the text if there are arguments, and turns each $$$ into \r\n last.
// The table was loaded before Init, so changing the language leaves the loaded texts in place.
TEST_F(DictTest, LooksUpFormatsAndRestoresLineBreaks) {
    Localization::Init(LanguageEnum::en);
    EXPECT_EQ(LocalizedUtil::t("Two"), "first\r\nsecond");
    EXPECT_EQ(LocalizedUtil::t("Fmt", 5), "5\r\na");
    // Formatting comes first, so a marker inside an argument also becomes a line break.
    EXPECT_EQ(LocalizedUtil::t("Fmt", "x$$$y"), "x\r\ny\r\na");
    // N0 groups the digits in threes and shows no decimals, so 1234567 becomes 1,234,567.
    EXPECT_EQ(LocalizedUtil::t("Coins", engine::Decimal(12), 1234567), "12 coins, 1,234,567 total");
    // A width of 4 pads on the left, so 7 is preceded by three spaces.
    EXPECT_EQ(LocalizedUtil::t("Padded", 7), "[   7]");
    EXPECT_EQ(LocalizedUtil::t("Fixed", 2.345), "2.35");
    // A float is rounded from its seven digits, not from the double it widens to (1.00499999523...).
    EXPECT_EQ(LocalizedUtil::t("Fixed", 1.005f), "1.01");
    // The double nearest to 1.005 lies slightly below it, so rounding the exact binary value would
    // give 1.00. The expected 1.01 means that the short decimal digits are what gets rounded.
    EXPECT_EQ(LocalizedUtil::t("Fixed", 1.005), "1.01");
    EXPECT_EQ(LocalizedUtil::t("Fixed", engine::Decimal::Parse("2.5")), "2.50");
}

// Both separators come from the culture at the time of the call, with no reload of the table.
// German swaps them: 1.5 becomes "1,5" and 1234567 becomes "1.234.567"; zh brings the point back.
TEST_F(DictTest, NumbersFollowTheCurrentCulture) {
    Localization::Init(LanguageEnum::de);
    EXPECT_EQ(LocalizedUtil::t("Fmt", 1.5), "1,5\r\na");
    EXPECT_EQ(LocalizedUtil::t("Coins", engine::Decimal::Parse("0.25"), 1234567), "0,25 coins, 1.234.567 total");
    Localization::Init(LanguageEnum::zh);
    EXPECT_EQ(LocalizedUtil::t("Fmt", 1.5f), "1.5\r\na");
}

// An entry with an empty text is treated like a missing one: the key itself is shown, so a gap is
// visible on screen. The argument 3 is ignored, since the key is not used as a format.
TEST_F(DictTest, MissingOrEmptyTextGivesTheKeyWithOneError) {
    ExpectErrors guard;
    for (const char* key : {"NoSuchKey", "Empty"}) {
        SCOPED_TRACE(key);
        testing_support::ClearCapturedLogs();
        EXPECT_EQ(LocalizedUtil::t(key, 3), key);
        EXPECT_EQ(CountLogs(std::string("没有找到相应的本地化字符串:") + key, engine::LogLevel::Error), 1);
    }
}

TEST_F(DictTest, ABadFormatLogsAndGivesTheTextUnformatted) {
    ExpectErrors guard;
    // This text fails on two counts, an index beyond the single argument and a brace that never
    // closes, and it comes back exactly as stored.
    EXPECT_EQ(LocalizedUtil::t("Bad", 1), "{1} of {0");
    EXPECT_TRUE(LogContains("\"Bad\" does not fit its arguments", engine::LogLevel::Error));
    // One argument too few.
    EXPECT_EQ(LocalizedUtil::t("Coins", 1), "{0} coins, {1:N0} total");
    // Without arguments a text is never formatted, so braces stay as written.
    testing_support::ClearCapturedLogs();
    EXPECT_EQ(LocalizedUtil::t("Bad"), "{1} of {0");
    EXPECT_EQ(CountLogs("", engine::LogLevel::Error), 0);
}

// Loading merges into the dictionary instead of replacing it. A repeated key takes the later text
// and logs one error, yet the load still returns true; "New" was not there before and adds no
// error.
TEST_F(DictTest, LaterTablesWinWithOneDuplicateError) {
    ExpectErrors guard;
    ASSERT_TRUE(LocalizedDict::LoadText(R"({"Two":"replaced","New":"added"})", "second"));
    EXPECT_EQ(LocalizedUtil::t("Two"), "replaced");
    EXPECT_EQ(LocalizedUtil::t("New"), "added");
    EXPECT_EQ(CountLogs("发现重复的key", engine::LogLevel::Error), 1);
    EXPECT_TRUE(LogContains("发现重复的keyTwo,将替换该key对应的值"));
}

TEST_F(DictTest, BadTablesLoadNothingAndKeepTheDictionary) {
    ExpectErrors guard;
    // The size alone can't reveal a half-applied table, because the broken one changes the
    // existing key "Two" and adds none. The lookup of "Two" after the loop covers that.
    const size_t before = LocalizedDict::Ins().Dict.size();
    struct Case {
        const char* text;
        const char* log;
    };
    // The first text goes wrong only after a complete pair, so nothing may be stored until the
    // whole document has parsed. The second is valid JSON but an array, which is a different
    // error.
    const Case cases[] = {
        {R"({"Two":"changed", oops})", "is not valid JSON"},
        {R"(["Two","changed"])", "holds no JSON object"},
        {"", "holds no JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_FALSE(LocalizedDict::LoadText(c.text, "broken"));
        EXPECT_TRUE(LogContains(c.log, engine::LogLevel::Error));
    }
    EXPECT_EQ(LocalizedDict::Ins().Dict.size(), before);
    EXPECT_EQ(LocalizedUtil::t("Two"), "first\r\nsecond");
    // Members that are not texts are skipped, the rest loads.
    EXPECT_TRUE(LocalizedDict::LoadText(R"({"Num":5,"Text":"ok"})", "mixed"));
    EXPECT_EQ(LocalizedUtil::t("Text"), "ok");
    EXPECT_FALSE(LocalizedDict::Ins().Dict.contains("Num"));
}

// Load tries the current language's folder and then the plain path. zh finds its own table; fr has
// no folder here, so it gets the plain one.
TEST_F(LocalizationTest, TablesLoadFromTheLanguageFolderFirst) {
    Resource("Greeting.json", R"({"Hello":"plain"})");
    Resource("zh/Greeting.json", R"({"Hello":"你好"})");
    Localization::Init(LanguageEnum::zh);
    EXPECT_TRUE(LocalizedDict::Load("Greeting"));
    EXPECT_EQ(LocalizedUtil::t("Hello"), "你好");
    // Without the unload the second table would repeat "Hello" and log a duplicate error, and the
    // text couldn't show which file was read on its own.
    LocalizedDict::UnLoad();
    Localization::Init(LanguageEnum::fr);
    EXPECT_TRUE(LocalizedDict::Load("Greeting"));
    EXPECT_EQ(LocalizedUtil::t("Hello"), "plain");
    {
        ExpectErrors guard;
        EXPECT_FALSE(LocalizedDict::Load("NoTable"));
        EXPECT_TRUE(LogContains("没有找到当前语言对应的资源NoTable", engine::LogLevel::Error));
    }
    // A load that finds no table leaves the earlier one usable.
    EXPECT_EQ(LocalizedUtil::t("Hello"), "plain");
}

// The fallback is decided for each resource: under en the dialog comes from en/ while Other, which
// has no English file, comes from the plain path. A resource missing in both places gives null.
TEST_F(LocalizationTest, ResourcesPreferTheLanguageFolder) {
    Resource("UI/ShopDialog.txt", "plain shop");
    Resource("en/UI/ShopDialog.txt", "english shop");
    Resource("UI/Other.txt", "plain other");
    auto text = [](const std::shared_ptr<engine::TextAsset>& t) { return t ? std::string(t->text()) : "<null>"; };
    // unkonwn tries only the plain path.
    EXPECT_EQ(text(LResources::Load<engine::TextAsset>("UI/ShopDialog")), "plain shop");
    Localization::Init(LanguageEnum::en);
    EXPECT_EQ(text(LResources::Load<engine::TextAsset>("UI/ShopDialog")), "english shop");
    EXPECT_EQ(text(LResources::Load<engine::TextAsset>("UI/Other")), "plain other");
    EXPECT_EQ(LResources::Load<engine::TextAsset>("UI/Missing"), nullptr);

    std::string async;
    // The callback writes to a local string, so the load has to finish inside this test. Step runs
    // the world's frames until the result has arrived, and the asynchronous path falls back to the
    // plain folder as well.
    LResources::LoadAsync<engine::TextAsset>("UI/Other", [&](std::shared_ptr<engine::TextAsset> t) { async = text(t); });
    Step(3);
    EXPECT_EQ(async, "plain other");
}

// Streaming assets follow the same order as resources but are named with their extension. zh has
// no notes.txt of its own, so the plain file answers.
TEST_F(LocalizationTest, StreamingAssetsPreferTheLanguageFolder) {
    Streaming("notes.txt", "plain");
    Streaming("en/notes.txt", "english");
    Localization::Init(LanguageEnum::en);
    EXPECT_EQ(LResources::LoadStreamingAsset("notes.txt").text(), "english");
    Localization::Init(LanguageEnum::zh);
    EXPECT_EQ(LResources::LoadStreamingAsset("notes.txt").text(), "plain");
}

TEST(LocalizedUtilTest, LineBreakMarkersAndChineseTest) {
    // \r\n counts as one break and must not become two markers, while a lone \r or \n gives one
    // each. The way back writes \r\n for each marker, so a round trip unifies mixed line ends.
    EXPECT_EQ(LocalizedUtil::ReplaceNewLine("a\r\nb\rc\nd"), "a$$$b$$$c$$$d");
    EXPECT_EQ(LocalizedUtil::RecoverNewLine("a$$$b"), "a\r\nb");
    // One Chinese character anywhere in the text is enough. The cases below pin the upper end of
    // the range and show that kana, which lie below it, don't count.
    EXPECT_TRUE(LocalizedUtil::ContainChinese("Level 一"));
    EXPECT_TRUE(LocalizedUtil::ContainChinese("\xE9\xBE\xA5"));   // U+9FA5, the last
    EXPECT_FALSE(LocalizedUtil::ContainChinese("\xE9\xBE\xA6"));  // U+9FA6
    EXPECT_FALSE(LocalizedUtil::ContainChinese("\xE3\x81\x82"));  // a kana
    EXPECT_FALSE(LocalizedUtil::ContainChinese("plain"));
}

TEST_F(LocalizationTest, ShowByLangHidesOrShowsItsTargets) {
    struct Case {
        LanguageEnum lang;
        bool show;
        bool visible;
    };
    // With langs holding only zh, a target is visible exactly when "the language is listed" equals
    // show. So show=false hides it in zh and leaves it visible in en, and show=true does the
    // reverse.
    const Case cases[] = {{LanguageEnum::zh, false, false}, {LanguageEnum::en, false, true},
                          {LanguageEnum::zh, true, true},   {LanguageEnum::zht, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << QuibPlugin::Localization::LanguageName(c.lang) << " show=" << c.show);
        Localization::Init(c.lang);
        // Own object.
        engine::GameObject* own = engine::GameObject::Create("Own");
        // The object stays inactive while the fields are filled in, because the component acts
        // when it is activated and would otherwise see an empty list.
        own->SetActive(false);
        auto* a = own->AddComponent<QuibPlugin::Localization::ShowByLang>();
        a->langs = {LanguageEnum::zh};
        a->show = c.show;
        own->SetActive(true);
        // The component can switch its own object off during SetActive(true), so activeSelf may
        // already be false here.
        EXPECT_EQ(own->activeSelf(), c.visible);
        // Targets.
        engine::GameObject* holder = engine::GameObject::Create("Holder");
        engine::GameObject* target = engine::GameObject::Create("Target");
        holder->SetActive(false);
        auto* b = holder->AddComponent<QuibPlugin::Localization::ShowByLang>();
        b->langs = {LanguageEnum::zh};
        b->show = c.show;
        b->Targets = {target};
        holder->SetActive(true);
        // Once Targets is filled, the component acts on those objects and leaves its own one
        // active, even in the rows that hide the target.
        EXPECT_TRUE(holder->activeSelf());
        EXPECT_EQ(target->activeSelf(), c.visible);
    }
}

// FontFor returns the language's path only if a resource exists there, and the plain path
// otherwise. The files hold no font data, so the answer can't depend on their being readable as
// fonts.
TEST_F(LocalizationTest, FontPathsResolveThroughTheLanguageFolder) {
    Resource("Fonts/Title.ttf", "not really a font");
    Resource("zht/Fonts/Title.ttf", "not really a font either");
    Localization::Init(LanguageEnum::zht);
    EXPECT_EQ(QuibPlugin::UI::TextFontReassign::FontFor("Fonts/Title"), "zht/Fonts/Title");
    Localization::Init(LanguageEnum::en);
    EXPECT_EQ(QuibPlugin::UI::TextFontReassign::FontFor("Fonts/Title"), "Fonts/Title");
}

}  // namespace
