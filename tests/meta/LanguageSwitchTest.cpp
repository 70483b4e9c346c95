// Switching the language in the running game: the settings dialog's language button over the real
// home screen rebuilds every screen from the new language's texts, fonts and pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Application.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LocalizedUtil.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/TextFontReassign.h"
#include "foundation/localization/TextLocalizedHelper.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "meta/settings/LangItem.h"
#include "meta/settings/SettingDialog.h"
#include "tests/meta/MetaSceneTest.h"

namespace {

using QuibPlugin::Localization::LanguageEnum;
using QuibPlugin::Localization::Localization;

class LanguageSwitchTest : public meta_scene_test::MetaSceneTest {
protected:
    // The game started on a device of `device` language (no stored choice).
    void Start(engine::SystemLanguage device) {
        engine::Application::SetSystemLanguage(device);
        Boot();
        Script();
    }
    template <class T>
    std::vector<T*> Live() {
        std::vector<T*> out;
        tw->world->ForEachObject([&out](engine::GameObject* go) {
            if (!go->activeInHierarchy()) return;
            if (T* c = go->GetComponent<T>()) out.push_back(c);
        });
        return out;
    }
    // Every shown label with a text key reads its key's text now, and every label with a face of its
    // language has the face whose file names `fontFile`.
    void ExpectScreensIn(const char* fontFile) {
        int keyed = 0, chinese = 0;
        for (auto* h : Live<QuibPlugin::Localization::TextLocalizedHelper>()) {
            auto* t = h->gameObject()->GetComponent<engine::Text>();
            ASSERT_NE(t, nullptr) << h->Key;
            EXPECT_EQ(t->text(), LocalizedUtil::t(h->Key)) << h->Key;
            ++keyed;
            chinese += LocalizedUtil::ContainChinese(t->text());
        }
        EXPECT_GE(keyed, 5);
        if (Localization::Language() == LanguageEnum::zh || Localization::Language() == LanguageEnum::zht) {
            EXPECT_GE(chinese, keyed - 2);  // "x2" and the like
        }
        int faced = 0;
        for (auto* f : Live<QuibPlugin::UI::TextFontReassign>()) {
            ASSERT_NE(f->text.get(), nullptr);
            ASSERT_NE(f->text->font(), nullptr) << f->gameObject()->name();
            EXPECT_NE(f->text->font()->file().find(fontFile), std::string::npos) << f->text->font()->file();
            ++faced;
        }
        EXPECT_GE(faced, 5);
    }
    Meta::LangItem* Button(LanguageEnum lang) {
        for (auto* item : Live<Meta::LangItem>())
            if (item->langEnum == lang) return item;
        return nullptr;
    }
};

TEST_F(LanguageSwitchTest, UnderAChineseDeviceLanguageTheScreensAreChinese) {
    struct Case {
        engine::SystemLanguage device;
        LanguageEnum lang;
    };
    for (const Case& c : {Case{engine::SystemLanguage::ChineseSimplified, LanguageEnum::zh},
                          Case{engine::SystemLanguage::ChineseTraditional, LanguageEnum::zht},
                          Case{engine::SystemLanguage::German, LanguageEnum::en}}) {
        SCOPED_TRACE(static_cast<int>(c.lang));
        NewWorld();
        Start(c.device);
        EXPECT_EQ(Localization::Language(), c.lang);
        const char* face = c.lang == LanguageEnum::en ? "DejaVuSans-Bold" : "wqy-microhei";
        ExpectScreensIn(face);
        HomeController::Ins()->ShowShopDialog();
        Frames(3);
        ASSERT_TRUE(HomeController::IsDialogShowed());
        ExpectScreensIn(face);
    }
}

TEST_F(LanguageSwitchTest, TheChineseButtonRebuildsTheOpenScreensInChinese) {
    Start(engine::SystemLanguage::English);
    ASSERT_EQ(Localization::Language(), LanguageEnum::en);
    HomeController::Ins()->ShowSettingDialog();
    Frames(3);
    ASSERT_TRUE(HomeController::IsDialogShowed());
    ExpectScreensIn("DejaVuSans-Bold");
    Meta::LangItem* zh = Button(LanguageEnum::zh);
    ASSERT_NE(zh, nullptr);
    EXPECT_TRUE(Button(LanguageEnum::en)->isOn());

    TapUI(zh->transform());
    Frames(3);
    EXPECT_EQ(Localization::Language(), LanguageEnum::zh);
    EXPECT_EQ(QuibPlugin::PlayerPrefsAES::GetString("lang").value_or(""), "zh");
    // The old screens went with the pool: the dialog is gone, the HUD stands anew in Chinese.
    EXPECT_TRUE(Live<Meta::SettingDialog>().empty());
    EXPECT_FALSE(HomeController::IsDialogShowed());
    ASSERT_NE(HomeController::Ins(), nullptr);
    ExpectScreensIn("wqy-microhei");
    EXPECT_EQ(ToastText(), LocalizedUtil::t("SwitchLangSucc"));
    EXPECT_TRUE(LocalizedUtil::ContainChinese(ToastText()));

    // A dialog opened now is Chinese too, and its button of the current language does nothing.
    HomeController::Ins()->ShowSettingDialog();
    Frames(3);
    ExpectScreensIn("wqy-microhei");
    Meta::LangItem* again = Button(LanguageEnum::zh);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isOn());
    TapUI(again->transform());
    Frames(2);
    EXPECT_EQ(Live<Meta::SettingDialog>().size(), 1u);

    // Back to English the same way.
    TapUI(Button(LanguageEnum::en)->transform());
    Frames(3);
    EXPECT_EQ(Localization::Language(), LanguageEnum::en);
    ExpectScreensIn("DejaVuSans-Bold");
}

}  // namespace
