// The ads: the corner text of native and floating ads, each ad kind through the scripted plug-in,
// and the desktop stand-in's placeholder in the home scene booted from its data: a rewarded video
// from the home screen's diamond button covers the game, pays when it finishes and pays nothing
// when closed early, with the music paused and resumed around it; the back key pressed over an ad
// goes to the ad, never to the dialog below it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "data/economy/Utils.h"
#include "data/events/CurrencyController.h"
#include "data/record/GameData.h"
#include "data/tables/ConfigController.h"
#include "engine/device/DesktopNativePlugin.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIModule.h"
#include "foundation/localization/LocalizedUtil.h"
#include "home/boosts/SpeedX2Controller.h"
#include "home/boosts/SpeedX2Dialog.h"
#include "platform/modules/AdsModule.h"
#include "platform/modules/AnalyticsSdk.h"
#include "platform/native/DesktopAdsView.h"
#include "tests/home/controller/HomeSceneTest.h"
#include "tests/platform/PlatformTestSupport.h"
#include "tests/support/KeyTap.h"

namespace {

using GameClient::AdsModule;
using GameClient::DesktopAdsView;

class AdsModuleTest : public platform_test::PlatformTest {
protected:
    AdsModuleTest() {
        engine::InstallRendering(*tw.world, &device);
        engine::InstallUI(*tw.world);
        client = StartClient();
        plugin->Clear();
    }
    // A rect of `size` centred at screen point `centre` (a root canvas maps UI space to screen space).
    engine::RectTransform* RectAt(engine::Vector2 centre, engine::Vector2 size) {
        engine::GameObject* go = engine::CreateUIObject("Box");
        auto* rt = static_cast<engine::RectTransform*>(go->transform());
        rt->SetSizeDelta(size);
        rt->SetPosition({centre.x, centre.y, 0});
        return rt;
    }
    engine::NullRenderDevice device{1000, 1000};
    GameClient::Client* client = nullptr;
};

TEST_F(AdsModuleTest, CornerTextIsLeftTopWidthHeightInScreenFractionsWithADecimalPoint) {
    struct Case {
        engine::Vector2 centre, size;
        const char* text;
    } cases[] = {
        {{500, 500}, {200, 100}, "0.4|0.45|0.2|0.1"},   // centred
        {{100, 900}, {200, 200}, "0|0|0.2|0.2"},        // the top-left corner
        {{750, 125}, {500, 250}, "0.5|0.75|0.5|0.25"},  // the bottom-right quarter
    };
    for (const Case& c : cases) EXPECT_EQ(AdsModule::GetCornerInfo(*RectAt(c.centre, c.size), nullptr), c.text);
    // Whatever the language's decimal mark, the plug-in reads a point.
    QuibPlugin::NumberFormat::SetDecimalSeparator(',');
    EXPECT_EQ(AdsModule::GetCornerInfo(*RectAt({500, 500}, {200, 100}), nullptr), "0.4|0.45|0.2|0.1");
    QuibPlugin::NumberFormat::SetDecimalSeparator('.');
}

TEST_F(AdsModuleTest, EveryAdKindReachesThePlugInAndMissingRectsAreLogged) {
    AdsModule& ads = *client->Ads;
    engine::RectTransform* box = RectAt({500, 500}, {200, 100});
    ads.ShowBanner("");
    ads.HideBanner();
    ads.ShowInter("win", {}, [](auto) {});
    ads.ShowNative(box, nullptr, "");
    ads.HideNative();
    ads.ShowFloat(box, nullptr, "");
    ads.HideFloat();
    {
        testing_support::ExpectErrors allow;
        ads.ShowNative(nullptr, nullptr, "");
        ads.ShowFloat(nullptr, nullptr, "");
        EXPECT_TRUE(testing_support::LogContains("[AdModule]:ShowNative Rect is NULL", engine::LogLevel::Error));
        EXPECT_TRUE(testing_support::LogContains("[AdModule]:ShowFloat Rect is NULL", engine::LogLevel::Error));
    }
    EXPECT_EQ(plugin->CallTexts(),
              (std::vector<std::string>{"showBannerAds(\"\")", "hideBannerAds()", "showInterAds(\"win\", -1, 2)",
                                        "showNativeAds(\"\", \"0.4|0.45|0.2|0.1\")", "hideNativeAds()",
                                        "showFloatAds(\"\", \"0.4|0.45|0.2|0.1\")", "hideFloatAds()"}));
}

TEST_F(AdsModuleTest, FloatNativeComponentAsksAfterItsWaitAndHidesWhenDisabled) {
    // Types: 1 native, 0 floating, 2 nothing at all.
    struct Case {
        int type;
        std::vector<std::string> calls;
    } cases[] = {{1, {"showNativeAds", "hideNativeAds"}}, {0, {"showFloatAds", "hideFloatAds"}}, {2, {}}};
    engine::GameObject* camGo = engine::GameObject::Create("Camera");
    camGo->AddComponent<engine::Camera>();
    camGo->SetTag("MainCamera");
    for (const Case& c : cases) {
        plugin->Clear();
        engine::RectTransform* box = RectAt({500, 500}, {200, 100});
        auto* ad = box->gameObject()->AddComponent<GameClient::ShowFloatNativeAds>();
        ad->type = c.type;
        ad->waitTime = 0.5f;
        tw.StepSeconds(0.3);
        EXPECT_TRUE(plugin->calls().empty()) << "type " << c.type << ": not before its wait";
        tw.StepSeconds(0.3);
        box->gameObject()->SetActive(false);
        std::vector<std::string> names;
        for (const auto& call : plugin->calls()) names.push_back(call.name);
        EXPECT_EQ(names, c.calls) << "type " << c.type;
    }
    // Disabled after the client has gone: nothing is asked.
    engine::RectTransform* box = RectAt({500, 500}, {200, 100});
    auto* ad = box->gameObject()->AddComponent<GameClient::ShowFloatNativeAds>();
    ad->type = 1;
    ad->waitTime = 10;
    tw.Step(1);
    client->Destroy();
    tw.Step(1);
    plugin->Clear();
    box->gameObject()->SetActive(false);
    EXPECT_TRUE(plugin->calls().empty());
}

// The home scene over the desktop stand-in, as the binary runs it.
class AdsPlaceholderTest : public home_scene_test::HomeSceneTest {
protected:
    // Over a window of `width` x `height` (0: the phone's size).
    explicit AdsPlaceholderTest(int width = 0, int height = 0) {
        auto desktop = std::make_unique<engine::DesktopNativePlugin>();
        desktop->settings().videoSeconds = 2;
        standIn = desktop.get();
        recording_ = engine::NativePlugin::Install(std::move(desktop));
        if (width > 0) window_ = std::make_unique<engine::NullRenderDevice>(width, height);
        Boot(window_.get());
        // The music's pause and resume around an ad, counted on their way through.
        Vorlash::Utils::Hooks& h = Vorlash::Utils::Links();
        h.adStart = [this, inner = h.adStart] {
            ++musicPaused;
            if (inner) inner();
        };
        h.adFinish = [this, inner = h.adFinish] {
            ++musicResumed;
            if (inner) inner();
        };
    }
    ~AdsPlaceholderTest() override {
        tw.reset();
        engine::NativePlugin::Install(std::move(recording_));
    }
    static engine::GameObject* Hud(const char* path) {
        engine::Transform* t = HomeController::Ins()->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    void TapCentre(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        auto* r = dynamic_cast<engine::RectTransform*>(go->transform());
        const engine::Vector2 c = r->WorldRect().center();
        PointerAt(c, true);
        PointerAt(c, false);
    }
    void BackKey() { testing_support::TapKey(input, engine::KeyCode::Escape, [this] { Step(); }); }
    static SpeedX2Dialog* OpenSpeedDialog() {
        SpeedX2Dialog* found = nullptr;
        engine::World::Current()->ForEachObject([&found](engine::GameObject* go) {
            if (auto* d = go->GetComponent<SpeedX2Dialog>(); d && d->isActiveAndEnabled()) found = d;
        });
        return found;
    }
    DesktopAdsView* View() {
        GameClient::Client* c = GameClient::Client::Ins();
        return c ? DesktopAdsView::Ensure(c->gameObject()) : nullptr;
    }

    engine::DesktopNativePlugin* standIn = nullptr;
    int musicPaused = 0, musicResumed = 0;

private:
    std::unique_ptr<engine::NativePlugin> recording_;
    std::unique_ptr<engine::NullRenderDevice> window_;
};

TEST_F(AdsPlaceholderTest, ARewardedVideoFromTheHomeScreenCoversTheGameAndPaysWhenItEnds) {
    ASSERT_TRUE(GameClient::Client::IsInited()) << "the stand-in answered the start-up";
    DesktopAdsView* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->fullScreen()->activeInHierarchy());
    const int ruby = Game::CurrencyController::GetRuby();
    const int amount = ConfigController::Config().rewardedVideoAmount;
    ASSERT_GT(amount, 0);

    TapCentre(Hud("Videos/Diamond/Btn"));
    Frames(2);
    ASSERT_TRUE(standIn->ad().has_value());
    EXPECT_TRUE(view->fullScreen()->activeInHierarchy()) << "the placeholder is over the game";
    EXPECT_EQ(view->titleText(), "Rewarded video");
    EXPECT_EQ(view->countdownText(), "Reward in 2 s");
    EXPECT_EQ(musicPaused, 1);
    EXPECT_EQ(musicResumed, 0);
    EXPECT_TRUE(GameData::Ins()->AdPause);
    EXPECT_EQ(Game::CurrencyController::GetRuby(), ruby) << "nothing before the end";

    Seconds(2.1);
    EXPECT_FALSE(view->fullScreen()->activeInHierarchy());
    EXPECT_EQ(Game::CurrencyController::GetRuby(), ruby + amount);
    EXPECT_EQ(musicResumed, 1);
    // What the analytics heard: the button, the diamonds gained, and where they came from, as numbers.
    auto* sdk = dynamic_cast<GameClient::MemoryAnalyticsSdk*>(&GameClient::AnalyticsSdk::Ins());
    ASSERT_NE(sdk, nullptr);
    std::vector<std::string> seen;
    for (const auto& e : sdk->events) {
        if (e.name != "首页激励" && e.name != "钻石" && e.name != "钻石产出途径") continue;
        const auto& [key, value] = e.values.at(0);
        const auto* n = std::get_if<int64_t>(&value);
        // A number as #n, a text in quotes.
        seen.push_back(e.name + "/" + key + "=" + (n ? "#" + std::to_string(*n) : "'" + std::get<std::string>(value) + "'"));
    }
    const std::string a = std::to_string(amount);
    EXPECT_EQ(seen, (std::vector<std::string>{"首页激励/类型='钻石'", "钻石/获得钻石=#" + a, "钻石产出途径/主界面钻石按钮=#" + a}));
}

TEST_F(AdsPlaceholderTest, ClosingTheVideoEarlyPaysNothingAndTheButtonStays) {
    DesktopAdsView* view = View();
    ASSERT_NE(view, nullptr);
    const int ruby = Game::CurrencyController::GetRuby();
    engine::GameObject* button = Hud("Videos/Diamond/Btn");
    TapCentre(button);
    Seconds(0.5);
    ASSERT_TRUE(view->closeButton()->activeInHierarchy());
    // The cover takes the touches meant for the game; the close button is the way out.
    TapCentre(view->closeButton());
    Frames(2);
    EXPECT_FALSE(standIn->ad().has_value());
    EXPECT_FALSE(view->fullScreen()->activeInHierarchy());
    EXPECT_EQ(ToastText(), LocalizedUtil::t("Watch_Ad_Not_Complete"));
    EXPECT_EQ(Game::CurrencyController::GetRuby(), ruby);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(musicPaused, 1);
    EXPECT_EQ(musicResumed, 1);
}

TEST_F(AdsPlaceholderTest, ThePlanesBelowTheCoverCannotBeDraggedWhileItShows) {
    GameData::Ins()->BuyHelp2 = true;  // past the tutorial, whose steps let only their own targets answer
    GameData::Ins()->CombatHelp = true;
    ASSERT_NE(Board()->SpawnAPlane(0, Board()->GetPlace(0), false), nullptr);
    Frames(2);
    TapCentre(Hud("Videos/Diamond/Btn"));
    Frames(2);
    ASSERT_TRUE(View()->fullScreen()->activeInHierarchy());
    Drag(0, 1);
    EXPECT_NE(Board()->GetPlace(0)->GetPlane(), nullptr) << "the press went to the ad, not the plane";
    EXPECT_EQ(Board()->GetPlace(1)->GetPlane(), nullptr);
    Seconds(3);
    ASSERT_FALSE(View()->fullScreen()->activeInHierarchy());
    Drag(0, 1);
    EXPECT_NE(Board()->GetPlace(1)->GetPlane(), nullptr) << "after the ad the board answers again";
}

TEST_F(AdsPlaceholderTest, NoVideoReadyIsAToastAndNoPlaceholder) {
    standIn->settings().videoReady = false;
    TapCentre(Hud("Videos/Diamond/Btn"));
    Frames(2);
    EXPECT_FALSE(View()->fullScreen()->activeInHierarchy());
    EXPECT_EQ(ToastText(), LocalizedUtil::t("WatchAd_NoVideo"));
    EXPECT_EQ(musicPaused, 0);
}

TEST_F(AdsPlaceholderTest, TheBannerShowsWhileAFeatureDialogAsksForIt) {
    Vorlash::Utils::ShowBanner(true);
    Frames(1);
    EXPECT_TRUE(View()->banner()->activeInHierarchy());
    Vorlash::Utils::ShowBanner(false);
    Frames(1);
    EXPECT_FALSE(View()->banner()->activeInHierarchy());
}

// The back key over a video shown from a dialog: the ad takes it and closes as its close button
// does (nothing paid); the dialog below stays open, and the next back key closes it as usual.
TEST_F(AdsPlaceholderTest, TheBackKeyOverAnAdClosesTheAdAndNeverTheDialogBelow) {
    GameData::Ins()->SpeedX2Help = true;  // not the first opening, whose button is free
    HomeController::Ins()->ShowSpeedX2Dialog();
    Seconds(0.5);
    SpeedX2Dialog* dialog = OpenSpeedDialog();
    ASSERT_NE(dialog, nullptr);
    TapCentre(dialog->transform()->Find("Panel/Video")->gameObject());
    Frames(2);
    ASSERT_TRUE(standIn->ad().has_value());
    ASSERT_TRUE(View()->fullScreen()->activeInHierarchy());

    BackKey();
    Frames(2);
    EXPECT_FALSE(standIn->ad().has_value()) << "the ad took the back key";
    EXPECT_FALSE(View()->fullScreen()->activeInHierarchy());
    EXPECT_EQ(ToastText(), LocalizedUtil::t("Watch_Ad_Not_Complete"));
    EXPECT_FALSE(SpeedX2Controller::Ins()->IsSpeedX2()) << "a video cut short pays nothing";
    EXPECT_TRUE(HomeController::IsDialogShowed()) << "the dialog below never saw the key";
    EXPECT_EQ(OpenSpeedDialog(), dialog);
    EXPECT_EQ(musicResumed, 1);

    BackKey();
    Seconds(0.5);
    EXPECT_FALSE(HomeController::IsDialogShowed()) << "without an ad the back key closes the dialog";
}

// The placeholder scales as the game's screens do, fitted whole into the window: at any window shape
// the banner covers the same share of the game's screens as on the phone, and the full-screen ad's
// close button lies inside the window at the same size relative to them.
struct Window {
    int width, height;
};

class AdsWindowTest : public AdsPlaceholderTest, public ::testing::WithParamInterface<Window> {
protected:
    AdsWindowTest() : AdsPlaceholderTest(GetParam().width, GetParam().height) {}
};

TEST_P(AdsWindowTest, TheBannerAndTheCloseButtonScaleWithTheGameArea) {
    const Window w = GetParam();
    const float scale = std::min(w.width / 1080.0f, w.height / 1920.0f);
    const engine::Rect screen{0, 0, static_cast<float>(w.width), static_cast<float>(w.height)};
    Vorlash::Utils::ShowBanner(true);
    Frames(1);
    DesktopAdsView* view = View();
    ASSERT_NE(view, nullptr);
    const engine::Rect banner = dynamic_cast<engine::RectTransform*>(view->banner()->transform())->WorldRect();
    EXPECT_NEAR(banner.height, 150 * scale, 1.0f) << "the banner's height follows the game area";
    EXPECT_NEAR(banner.yMin(), 0, 0.5f);
    EXPECT_NEAR(banner.width, w.width, 0.5f) << "the banner spans the window's bottom";

    TapCentre(Hud("Videos/Diamond/Btn"));
    Frames(2);
    ASSERT_TRUE(view->fullScreen()->activeInHierarchy());
    // The full-screen ad is drawn over the banner, as a phone's is.
    int coverAt = -1, bannerAt = -1, i = 0;
    for (const engine::Canvas::Entry& e : view->GetComponent<engine::Canvas>()->entries()) {
        if (const engine::Graphic* g = e.graphic.get()) {
            if (g->gameObject() == view->fullScreen()) coverAt = i;
            if (g->gameObject() == view->banner()) bannerAt = i;
        }
        ++i;
    }
    ASSERT_GE(bannerAt, 0);
    EXPECT_GT(coverAt, bannerAt);
    const engine::Rect close = dynamic_cast<engine::RectTransform*>(view->closeButton()->transform())->WorldRect();
    EXPECT_NEAR(close.width, 140 * scale, 1.0f);
    EXPECT_TRUE(close.xMin() >= 0 && close.yMin() >= 0 && close.xMax() <= screen.xMax() && close.yMax() <= screen.yMax())
        << "the close button at " << close.xMin() << "," << close.yMin();
    TapCentre(view->closeButton());
    Frames(2);
    EXPECT_FALSE(standIn->ad().has_value()) << "the close button answers where it is drawn";
}

INSTANTIATE_TEST_SUITE_P(Shapes, AdsWindowTest,
                         ::testing::Values(Window{540, 960}, Window{1080, 2400}, Window{1200, 1200},
                                           Window{1920, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
