// The user centre's account dialog in the home scene as the game runs it, drawn offscreen: its
// password fields are masked, a failed check toasts and keeps it open, a log-in against a loopback
// user centre hands the result to the waiting callback and closes it, and closing it without
// logging in answers the callback with null once. The picture goes to the test's scratch folder,
// and to $SKY_META_PICTURES when set, for looking at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderDevice.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/GameTypes.h"
#include "platform/account/KSPassLogin.h"
#include "platform/client/PlatformScreens.h"
#include "tests/home/controller/HomeSceneTest.h"
#include "tests/meta/UserCentreStub.h"
#include "ui/account/KSPassUI.h"

namespace {

using GameClient::KSPassLogin;
using QuibPlugin::Data::Json::JObjectPtr;

class AccountDialogTest : public home_scene_test::HomeSceneTest {
protected:
    AccountDialogTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        device = engine::SdlRenderDevice::CreateOffscreen(540, 960);
        if (device) Boot(device.get());
        game::InstallPlatformScreens(*tw->world);  // as the binary's start-up does
        KSPassLogin::BASE_URL = userCentre.Url();
    }
    ~AccountDialogTest() override {
        KSPassLogin::BASE_URL.clear();
        tw.reset();
    }
    UI::KSPassUI* Open() {
        calls = 0;
        result.reset();
        EXPECT_TRUE(UI::KSPassUI::Show("K1", [this](JObjectPtr r) {
            ++calls;
            result = r;
        }));
        Frames(2);
        engine::GameObject* go = engine::GameObject::Find("KSPass");
        return go && go->activeInHierarchy() ? go->GetComponent<UI::KSPassUI>() : nullptr;
    }
    // Frames (about 1 ms of real time each) until `done`, at most 10 s of real time.
    bool Until(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    void Picture(const std::string& name) {
        ASSERT_TRUE(TakePicture(name, "SKY_META_PICTURES"));
    }

    std::unique_ptr<engine::SdlRenderDevice> device;
    meta_test::UserCentreStub userCentre;
    int calls = 0;
    JObjectPtr result;
};

TEST_F(AccountDialogTest, MasksThePasswordLogsInAgainstTheUserCentreAndClosesWithItsResult) {
    ASSERT_TRUE(device) << "no offscreen device";
    UI::KSPassUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->goLogin->activeInHierarchy());
    EXPECT_FALSE(ui->goRegister->activeInHierarchy());
    EXPECT_FALSE(ui->goFindPasswordButton->activeInHierarchy());  // no QR support configured
    ui->inpLoginUserName->SetText("player_1");
    ui->inpLoginPassword->SetText("abc=1");
    EXPECT_EQ(ui->inpLoginPassword->displayText(), "*****");
    EXPECT_EQ(ui->inpLoginPassword->textComponent()->text(), "*****");
    Picture("KSPass");

    // An empty password: a toast, the dialog stays.
    ui->inpLoginPassword->SetText("");
    ui->DoLogin();
    EXPECT_EQ(ToastText(), LocalizedUtil::t("UI_KSPASSUI_DOLOGIN_1"));
    // The wrong password: the service's message, the dialog stays, nothing answered yet.
    ui->inpLoginPassword->SetText("abc=1");
    ui->DoLogin();
    ASSERT_TRUE(Until([&] { return ToastText() == "Wrong password"; }));
    EXPECT_EQ(calls, 0);
    ASSERT_NE(engine::GameObject::Find("KSPass"), nullptr);

    ui->inpLoginPassword->SetText("abc=12");
    ui->DoLogin();
    ASSERT_TRUE(Until([&] { return calls == 1; }));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Item("openid")->OptString(""), "o-1");
    Frames(2);
    engine::GameObject* left = engine::GameObject::Find("KSPass");
    EXPECT_TRUE(!left || !left->activeInHierarchy());
    EXPECT_EQ(calls, 1);
}

TEST_F(AccountDialogTest, ClosingWithoutLoggingInAnswersNullOnce) {
    ASSERT_TRUE(device) << "no offscreen device";
    UI::KSPassUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    ui->ShowRegister();
    EXPECT_TRUE(ui->goRegister->activeInHierarchy());
    EXPECT_FALSE(ui->goLogin->activeInHierarchy());
    ui->inpRegisterUserName->SetText("abc-12");
    ui->inpRegisterPassword->SetText("abc=12");
    ui->inpRegisterCheck->SetText("abc=12");
    EXPECT_EQ(ui->inpRegisterCheck->displayText(), "******");
    ui->DoRegister();
    EXPECT_EQ(ToastText(), LocalizedUtil::t("UI_KSPASSUI_DOREGISTER_1"));
    ui->CloseClick();
    Frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(result);
    Frames(2);
    EXPECT_EQ(calls, 1);
}

}  // namespace
