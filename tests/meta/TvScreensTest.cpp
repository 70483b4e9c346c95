// TV mode's screens in the home scene as the game runs them: the feedback button shows its address
// as a QR code, and a rewarded video shows the ad feed's ad in its place (its back button hidden for
// the first three seconds, a reward claimed once, the next ad asked for when it closes).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/localization/LocalizedUtil.h"
#include "game/GameTypes.h"
#include "platform/account/KestoAds.h"
#include "platform/client/Client.h"
#include "platform/modules/AdsModule.h"
#include "platform/native/NativeModule.h"
#include "tests/meta/MetaSceneTest.h"
#include "ui/account/KestoAdDialog.h"
#include "ui/account/QRCodeDialog.h"

namespace {

using QuibPlugin::Data::Json::JObjectPtr;

class TvScreensTest : public meta_scene_test::MetaSceneTest {
protected:
    TvScreensTest() {
        Boot();
        game::InstallPlatformScreens(*tw->world);  // as the binary's start-up does
        Script();
        GameClient::Client* c = GameClient::Client::Ins();
        EXPECT_NE(c, nullptr);
        if (!c) return;
        c->Config->TVMode = true;
        ads = c->Ads;
    }
    GameClient::AdsModule* ads = nullptr;
};

TEST_F(TvScreensTest, TheFeedbackAddressShowsAsAQRCode) {
    GameClient::Client::Ins()->Native->OpenNativeView("https://feedback.example/f?u=1");
    Frames(2);
    auto* dialog = Screen<UI::QRCodeDialog>("QRCodeDialog");
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->imgQRCode->sprite(), nullptr);
    EXPECT_GT(dialog->imgQRCode->sprite()->rect().width, 0);
    EXPECT_EQ(plugin->Last("openWebView"), nullptr);
    Escape();
    EXPECT_EQ(Screen<UI::QRCodeDialog>("QRCodeDialog"), nullptr);
}

TEST_F(TvScreensTest, AVideoShowsTheFeedsAdWhoseRewardAnswersTheVideo) {
    ASSERT_NE(ads, nullptr);
    ads->kestoAds = std::make_unique<GameClient::KestoAds>();
    auto ad = GameClient::KestoAdInfo::FromJson(
        QuibPlugin::Data::Json::JObject::OptParse(R"({"id":4,"type":2,"url":"https://example.com/p","img":""})"));
    ASSERT_TRUE(ad);
    ads->kestoAds->AdInfo = std::make_shared<GameClient::KestoAdInfo>(*ad);
    ASSERT_TRUE(ads->IsVideoReady(""));

    JObjectPtr finished;
    bool started = false;
    ads->ShowVideo("", [&](JObjectPtr) { started = true; }, [&](JObjectPtr f) { finished = f; });
    Frames(2);
    EXPECT_TRUE(started);
    auto* dialog = Screen<UI::KestoAdDialog>("KestoAdDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->goView->activeSelf());
    EXPECT_FALSE(dialog->goInstall->activeSelf());
    EXPECT_FALSE(dialog->btnBack->activeSelf());
    Seconds(2.5);
    EXPECT_FALSE(dialog->btnBack->activeSelf());
    Seconds(0.6);
    EXPECT_TRUE(dialog->btnBack->activeSelf());

    // Already rewarded: the toast, no claim, the dialog stays.
    ads->kestoAds->AdInfo->IsRewarded = true;
    dialog->GetReward();
    EXPECT_EQ(ToastText(), "奖励已经领取过啦");
    EXPECT_EQ(finished, nullptr);
    ads->kestoAds->AdInfo->IsRewarded = false;
    // No service: the claim fails, the video is not watched.
    dialog->GetReward();
    Frames(2);
    ASSERT_NE(finished, nullptr);
    EXPECT_FALSE(finished->Item("Status")->OptBool(true));
    dialog->OnCloseClick();
    Frames(2);
    EXPECT_EQ(Screen<UI::KestoAdDialog>("KestoAdDialog"), nullptr);
}

}  // namespace
