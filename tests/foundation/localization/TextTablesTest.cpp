// The game's own text tables: in every language that start-up can choose by itself, both tables load
// without a duplicate, together they hold every text key, no text is empty, and each text takes the
// same placeholders as the English one.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/assets/AssetTypes.h"
#include "engine/assets/Resources.h"
#include "foundation/localization/LString.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizedDict.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/update/FoundationUpdateTypes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

using QuibPlugin::Localization::LanguageEnum;
using QuibPlugin::Localization::Localization;

namespace {

std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> out;
    for (size_t i = text.find('{'); i != std::string::npos; i = text.find('{', i + 1)) {
        size_t close = text.find('}', i);
        if (close != std::string::npos) out.insert(text.substr(i, close - i + 1));
    }
    return out;
}

class TextTablesTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        engine::RegisterAssetTypes();
        RegisterFoundationUpdateTypes();
        engine::Resources::SetRoots({std::string(SKY_SOURCE_DIR) + "/resources"});
    }
    void TearDown() override {
        LocalizedDict::UnLoad();
        Localization::SetLanguage(LanguageEnum::unkonwn);
    }
    LocalizedDict::Map LoadBoth(LanguageEnum lang) {
        LocalizedDict::UnLoad();
        Localization::Init(lang);
        EXPECT_TRUE(LString::Load_UIPrefabText());
        EXPECT_TRUE(LString::Load_ClientScriptText());
        return LocalizedDict::Ins().Dict;
    }
};

TEST_F(TextTablesTest, EveryLanguageHoldsEveryKey) {
    const LocalizedDict::Map english = LoadBoth(LanguageEnum::en);
    const std::set<std::string> known(LString::AllKeys().begin(), LString::AllKeys().end());
    for (LanguageEnum lang : {LanguageEnum::zh, LanguageEnum::zht, LanguageEnum::en, LanguageEnum::fr}) {
        SCOPED_TRACE(QuibPlugin::Localization::LanguageName(lang));
        const LocalizedDict::Map dict = LoadBoth(lang);
        for (std::string_view key : LString::AllKeys()) {
            auto it = dict.find(key);
            ASSERT_NE(it, dict.end()) << key;
            EXPECT_FALSE(it->second.empty()) << key;
            EXPECT_EQ(Placeholders(it->second), Placeholders(english.at(std::string(key)))) << key;
        }
        for (const auto& [key, text] : dict) EXPECT_TRUE(known.contains(key)) << "unknown key " << key;
    }
}

TEST_F(TextTablesTest, ChineseTablesAreChineseAndThemeVariantsExist) {
    LoadBoth(LanguageEnum::zht);
    EXPECT_TRUE(LocalizedUtil::ContainChinese(LocalizedUtil::t("Notification_Send")));
    EXPECT_EQ(LocalizedUtil::t("GotCoins", 120), "獲得120金幣");
    LoadBoth(LanguageEnum::en);
    EXPECT_FALSE(LocalizedUtil::ContainChinese(LocalizedUtil::t("Notification_Send")));
    EXPECT_EQ(LocalizedUtil::t("GotCoins", 120), "You got 120 coins");
    // The configuration's theme suffix names keys that exist.
    for (int i = 1; i <= 14; ++i) {
        const std::string key = "RankName_" + std::to_string(i) + "_Dragon";
        EXPECT_TRUE(LocalizedDict::Ins().Dict.contains(key)) << key;
    }
}

}  // namespace
