// The game's own text tables: in every language that start-up can choose by itself, both tables load
// without a duplicate, together they hold every text key, no text is empty, and each text takes the
// same placeholders as the English one. Every label of a screen template shows a localized text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/assets/Resources.h"
#include "engine/json/Json.h"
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

struct Label {
    std::string where;  // template file and object path
    std::string text;   // as the template writes it
    std::string key;    // its TextLocalizedHelper's key, empty without one
};

void CollectLabels(const engine::json::JsonValue& node, const std::string& path, std::vector<Label>& out) {
    if (const engine::json::JsonValue* comps = node.Find("components")) {
        const std::string here = path + "/" + node["name"].AsString();
        Label label{here, {}, {}};
        bool isText = false;
        for (const engine::json::JsonValue& c : comps->Items()) {
            const std::string& type = c["type"].AsString();
            if (type == "Text") {
                isText = true;
                if (const engine::json::JsonValue* t = c.Find("text")) label.text = t->AsString();
            } else if (type == "TextLocalizedHelper") {
                label.key = c["Key"].AsString();
            }
        }
        if (isText) out.push_back(label);
        if (const engine::json::JsonValue* children = node.Find("children"))
            for (const engine::json::JsonValue& ch : children->Items()) CollectLabels(ch, here, out);
        return;
    }
    if (node.IsArray()) {
        for (const engine::json::JsonValue& item : node.Items()) CollectLabels(item, path, out);
        return;
    }
    for (const auto& [name, v] : node.Members()) CollectLabels(v, path, out);
}

// The labels of every screen template and scene but the developer test screens.
std::vector<Label> TemplateLabels() {
    namespace fs = std::filesystem;
    std::vector<Label> out;
    const fs::path resources = fs::path(SKY_SOURCE_DIR) / "resources";
    for (const char* folder : {"UI", "Scenes"}) {
        for (const auto& entry : fs::recursive_directory_iterator(resources / folder)) {
            if (entry.path().extension() != ".json" || entry.path().parent_path().filename() == "Demo") continue;
            const std::string name = entry.path().stem().string();
            if (name.ends_with("Test")) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            std::optional<engine::json::JsonValue> doc = engine::json::Parse(text.str());
            EXPECT_TRUE(doc.has_value()) << entry.path();
            if (doc) CollectLabels(*doc, fs::relative(entry.path(), resources).string(), out);
        }
    }
    return out;
}

// A text a player reads as a word (not a number, a sign or a price).
bool HasLetters(const std::string& text) {
    int letters = 0;
    for (unsigned char c : text) letters += std::isalpha(c) ? 1 : 0;
    return letters > 1 || LocalizedUtil::ContainChinese(text);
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
    std::set<std::string> known(LString::AllKeys().begin(), LString::AllKeys().end());
    std::set<std::string> templateKeys;
    for (const Label& label : TemplateLabels())
        if (!label.key.empty()) templateKeys.insert(label.key);
    known.insert(templateKeys.begin(), templateKeys.end());
    for (LanguageEnum lang : {LanguageEnum::zh, LanguageEnum::zht, LanguageEnum::en, LanguageEnum::fr}) {
        SCOPED_TRACE(QuibPlugin::Localization::LanguageName(lang));
        const LocalizedDict::Map dict = LoadBoth(lang);
        for (std::string_view key : known) {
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

TEST_F(TextTablesTest, EveryTemplateLabelIsLocalized) {
    const std::vector<Label> labels = TemplateLabels();
    EXPECT_FALSE(labels.empty());
    for (const Label& label : labels) {
        // A word written into a template would stay in that language whatever the player's.
        // The language buttons name each language in itself, whatever the current one.
        // The battle score's "Score:" prefix is the code's own text, in every language.
        if (label.key.empty() && label.where.find("/Langs/") == std::string::npos &&
            label.where != "Scenes/Play.json/Canvas/GameArea/SafeArea/Hud/Top/Score") {
            EXPECT_FALSE(HasLetters(label.text)) << label.where << ": \"" << label.text << "\"";
        }
    }
    LoadBoth(LanguageEnum::zh);
    for (const Label& label : labels) {
        if (!label.key.empty()) {
            EXPECT_TRUE(LocalizedUtil::ContainChinese(LocalizedUtil::t(label.key))) << label.where;
        }
    }
}

}  // namespace
