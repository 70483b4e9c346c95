// The main module: the Escape key through the back buttons, clicks, the home HUD in scene "Main",
// the start-up object, the version label and the update listener.
#include "engine/assets/SceneAsset.h"
#include "engine/core/Scene.h"
#include "engine/tween/PathTween.h"
#include "engine/ui/Text.h"
#include "tests/ui/framework/ScreenTestSupport.h"
#include "foundation/localization/LString.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizedDict.h"
#include "platform/modules/QuibGameCenter.h"
#include "ui/framework/MenuBackBtn.h"
#include "ui/widgets/PatchDialog.h"

namespace screen_test {
namespace {

using Names = std::vector<std::string>;

class ModMenuTest : public ScreenTest {
public:
    void SetUp() override {
        ScreenTest::SetUp();
        Screen("Dialog", R"(, {"type": "MenuBackBtn"})");
        Screen("Quiet", R"(, {"type": "MenuBackBtn", "dontRespondToEscapeKey": true})");
        Screen("Plain");
    }
    void PressEscape() {
        input.SetKey(engine::KeyCode::Escape, true);
        Frame();
        input.SetKey(engine::KeyCode::Escape, false);
        Frame();  // released in this frame
    }
    static void LoadTexts() {
        QuibPlugin::Localization::Localization::Init(QuibPlugin::Localization::LanguageEnum::en);
        LocalizedDict::UnLoad();
        LString::Load_UIPrefabText();
        LString::Load_ClientScriptText();
    }
    void TearDown() override {
        QuibPlugin::QuibGameCenter::BASE_URL.clear();
        LocalizedDict::UnLoad();
        ScreenTest::TearDown();
    }
    int Groups() const { return menu->TopPage() ? menu->TopPage()->GroupCount() : 0; }
};

class FakeUpdates : public UI::UpdateService {
public:
    struct Check {
        std::string url;
        std::string data;
    };
    void CheckUpdate(const std::string& url, QuibPlugin::Data::Json::JObjectPtr data,
                     QuibPlugin::Update::IUpdateListener&) override {
        checks.push_back({url, data ? data->ToString() : ""});
    }
    void GoToMainUpdate() override { ++mainUpdates; }
    void GotoPatchUpdate() override { ++patchUpdates; }
    int32_t PatchVersionCode() const override { return 3; }
    std::vector<Check> checks;
    int mainUpdates = 0;
    int patchUpdates = 0;
};

}  // namespace

TEST_F(ModMenuTest, EscapeClosesOnlyTheTopScreenOncePerPress) {
    MakeMenu();
    menu->Overlay(Names{"Test/Dialog"});
    menu->Overlay(Names{"Test/Dialog"});
    Frame();  // the back buttons join the frame loop
    PressEscape();
    EXPECT_EQ(Groups(), 1);  // the dialog beneath, resumed by that Back, does not answer the same press
    Frame(3);                // no press, nothing closes
    EXPECT_EQ(Groups(), 1);
    PressEscape();
    EXPECT_TRUE(menu->Pages().empty());
}

TEST_F(ModMenuTest, EscapeIsIgnoredByQuietButtonsAndByScreensBeneath) {
    MakeMenu();
    menu->Overlay(Names{"Test/Dialog"});
    menu->Overlay(Names{"Test/Plain"});  // no back button on top: the dialog beneath does not answer
    Frame();
    PressEscape();
    EXPECT_EQ(Groups(), 2);
    menu->Back(true);
    menu->Overlay(Names{"Test/Quiet"});
    Frame();
    PressEscape();
    EXPECT_EQ(Groups(), 2);
    // A click still closes it.
    QuibUI::UIGroup* top = menu->TopPage()->LastGroup();
    auto* btn = top->Items()[0].Instance->GetComponent<UI::MenuBackBtn>();
    engine::PointerEventData e;
    btn->OnPointerClick(e);
    EXPECT_EQ(Groups(), 1);
}

TEST_F(ModMenuTest, SceneMainCoversTheStackWithTheHomeHudAndPlayDoesNot) {
    engine::InstallSceneLoader(world());
    const std::string root = R"({"scene": {"name": "NAME", "objects": [
        {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
                                         {"type": "ModMenu", "gameMaster": "Test/StartUp"}]}]}})";
    for (const char* n : {"Main", "Play"}) {
        std::string s = root;
        s.replace(s.find("NAME"), 4, n);
        Template(std::string("Scenes/") + n, s);
    }
    Screen("StartUp");
    world().LoadScene("Play");
    Frame();
    ASSERT_NE(UI::ModMenu::Ins(), nullptr);
    EXPECT_TRUE(UI::ModMenu::Ins()->Pages().empty());
    EXPECT_TRUE(engine::PathTween::Is2DMode());
    // No start-up component came alive, so the start-up template was instantiated (at the root).
    EXPECT_NE(engine::GameObject::Find("StartUp"), nullptr);

    world().LoadScene("Main");
    Frame();
    UI::ModMenu* m = UI::ModMenu::Ins();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->Pages().size(), 1u);
    QuibUI::UIGroup* g = m->TopPage()->LastGroup();
    ASSERT_EQ(g->Items().size(), 1u);
    EXPECT_EQ(g->Items()[0].Instance->name(), "MainBaseDialog");
}

TEST_F(ModMenuTest, UpdateListenerChecksAfterThreeHoursAndCarriesThePatchStateToTheRestart) {
    LoadTexts();
    QuibPlugin::QuibGameCenter::BASE_URL = "http://127.0.0.1:9";
    auto updates = std::make_shared<FakeUpdates>();
    UI::ModMenu::SetUpdateService(updates);
    MakeMenu();
    const int64_t now = tw.wallClock->UnixMillis() / 1000;

    world().SendApplicationPause(false);  // no check passed yet: no re-check
    EXPECT_TRUE(updates->checks.empty());

    UI::ModMenu::passUpdateTime() = now - 10800;
    world().SendApplicationPause(false);
    EXPECT_TRUE(updates->checks.empty());
    UI::ModMenu::passUpdateTime() = now - 10801;
    world().SendApplicationPause(true);  // pausing does nothing
    EXPECT_TRUE(updates->checks.empty());
    world().SendApplicationPause(false);
    ASSERT_EQ(updates->checks.size(), 1u);
    EXPECT_NE(updates->checks[0].url.find("/api/update/check"), std::string::npos);
    const std::string& data = updates->checks[0].data;
    auto app = data.find("\"appId\":\"B3F7E1C9A0D45E62F1B8C3A7D90E4F16\"");
    auto pkg = data.find("\"pkgType\"");
    auto udid = data.find("\"udid\"");
    EXPECT_NE(app, std::string::npos);
    EXPECT_LT(app, pkg);
    EXPECT_LT(pkg, udid);

    // A passed check without a patch only stamps the time.
    menu->OnPassUpdate();
    EXPECT_EQ(UI::ModMenu::passUpdateTime(), now);
    EXPECT_EQ(menu->hasPatch, 0);

    menu->OnFindPatchUpdate("p1", 2048);
    EXPECT_EQ(menu->hasPatch, 1);
    EXPECT_EQ(updates->patchUpdates, 1);
    EXPECT_TRUE(testing_support::LogContains("Find patch: p1, 2048"));
    // The patch screen shows the download: the second of two files half done is three quarters.
    UI::PatchDialog* dialog = menu->patchDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Groups(), 1);
    menu->OnPatchDownloadProgress("p1", 1.0f, 1, 2);
    menu->OnPatchDownloadProgress("p2", 0.5f, 2, 2);
    EXPECT_FLOAT_EQ(dialog->shown(), 0.75f);
    EXPECT_FLOAT_EQ(dialog->progressFill->fillAmount(), 0.75f);
    EXPECT_EQ(dialog->progressText->text(), "2/2  p2  75%");
    menu->OnPatchDownloadFinish();
    EXPECT_TRUE(testing_support::LogContains("Update Finished"));
    EXPECT_FLOAT_EQ(dialog->progressFill->fillAmount(), 1.0f);
    {
        // The restart needs the platform client; without one it is logged, and the state still ends at 0.
        testing_support::ExpectErrors guard;
        menu->OnPassUpdate();
    }
    EXPECT_EQ(menu->hasPatch, 0);
    menu->OnFindMainUpdate("main");
    EXPECT_EQ(updates->mainUpdates, 1);
    menu->OnError("disk full");
    EXPECT_TRUE(testing_support::LogContains("热更新出错: disk full", engine::LogLevel::Warning));
}

TEST_F(ModMenuTest, VersionLabelShowsVersionAndPatchCode) {
    UI::ModMenu::SetUpdateService(std::make_shared<FakeUpdates>());
    MakeMenu();
    EXPECT_EQ(menu->VersionText(), "ver:.3");  // no client: no version text
    auto* label = engine::CreateUIObject("Version", canvas->transform())->AddComponent<engine::Text>();
    menu->versionLabel = label;
    Frame();  // Start
    EXPECT_EQ(label->text(), "ver:.3");
}

}  // namespace screen_test
