// The new-plane dialog on the home screen as the game runs it: the scene "Main" loaded headless, the
// dialog opened over the HUD, its buttons tapped where they are drawn, videos answered by a scripted
// ads link, and the merge that reaches a new highest level driven through the board with the pointer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/player/BulletPool.h"
#include "engine/render/SdlRenderDevice.h"
#include "home/board/MergePlane.h"
#include "data/record/GameData.h"
#include "data/events/CurrencyController.h"
#include "platform/modules/AnalyticsSdk.h"
#include "tests/home/controller/HomeSceneTest.h"
#include "tests/support/LogCapture.h"
#include "ui/framework/ModMenu.h"

namespace {

class MergePlaneTest : public home_scene_test::HomeSceneTest {
protected:
    MergePlaneTest() {
        Boot();
        Script();
    }
    // The tutorial is over unless a test says otherwise; sounds, the guide and videos are recorded.
    void Script() {
        GameData* data = GameData::Ins();
        data->CombatHelp = true;
        data->BuyHelp2 = true;
        BoardLinks::Get().playSound = [this](std::string_view s) { sounds.emplace_back(s); };
        BoardLinks::Get().guideUpdateAfter = [this](float t) { guideUpdates.push_back(t); };
        Vorlash::Utils::Hooks& ads = Vorlash::Utils::Links();
        ads.isVideoReady = [](std::string_view) { return true; };
        ads.showVideo = [this](std::string_view, std::function<void()> start, Vorlash::Utils::AdFinish finish) {
            if (start) start();
            videos.push_back(std::move(finish));
        };
        plugin->Clear();
    }

    // The open dialog, or null.
    static MergePlane* Dialog() {
        engine::GameObject* go = engine::GameObject::Find("MergePlane");
        MergePlane* d = go ? go->GetComponent<MergePlane>() : nullptr;
        return d && d->isActiveAndEnabled() ? d : nullptr;
    }
    // A tap on a dialog object where it is drawn (UI space is screen space).
    void Tap(const char* path) {
        MergePlane* d = Dialog();
        ASSERT_NE(d, nullptr);
        engine::Transform* t = d->transform()->Find(path);
        ASSERT_NE(t, nullptr) << path;
        TapUI(t);
    }
    static int TopGroups() {
        QuibUI::UIPage* page = UI::ModMenu::Ins()->TopPage();
        return page ? page->GroupCount() : 0;
    }
    int NativeCalls(const std::string& name) const {
        int n = 0;
        for (const auto& c : plugin->calls()) n += c.name == name;
        return n;
    }
    static std::vector<std::string> Events(const std::string& name) {
        std::vector<std::string> out;
        auto& sdk = static_cast<GameClient::MemoryAnalyticsSdk&>(GameClient::AnalyticsSdk::Ins());
        for (const auto& e : sdk.events) {
            if (e.name != name) continue;
            for (const auto& [k, v] : e.values)
                if (const auto* s = std::get_if<std::string>(&v)) out.push_back(k + "=" + *s);
                else if (const auto* n = std::get_if<int64_t>(&v)) out.push_back(k + "=#" + std::to_string(*n));
        }
        return out;
    }
    // Display bullets out of the pool (those near `displayX`, far from the board), and those of them
    // inside the display camera's view.
    static std::pair<int, int> DisplayBullets(float displayX, const engine::Camera* cam = nullptr) {
        Game::BulletPool* pool = Game::BulletPool::Ins();
        if (!pool) return {0, 0};
        int out = 0, seen = 0;
        for (engine::Transform* child : pool->transform()->children()) {
            if (!child->gameObject()->activeSelf()) continue;
            const engine::Vector3 p = child->position();
            if (std::abs(p.x - displayX) > 50) continue;  // a board bullet
            ++out;
            seen += cam && cam->ViewRect().Contains(engine::Vector2(p.x, p.y));
        }
        return {out, seen};
    }
    static std::pair<int, int> DisplayBullets(const MergePlane& d) {
        const engine::Camera* cam = d.stageCamera.get();
        return cam ? DisplayBullets(cam->transform()->position().x, cam) : std::pair<int, int>{0, 0};
    }

    std::vector<std::string> sounds;
    std::vector<float> guideUpdates;
    std::vector<Vorlash::Utils::AdFinish> videos;
};

const auto kWatched = [] { return QuibPlugin::Data::Json::JObject::OptParse(R"({"Status":true})"); };

TEST_F(MergePlaneTest, OpensWithTheLevelsTextsAndThePlaneFiringAboveTheBackdrop) {
    MergePlane::Show(7);
    Frames(2);
    MergePlane* d = Dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(HomeController::IsDialogShowed());
    EXPECT_EQ(d->shownLevel(), 7);
    EXPECT_EQ(d->level->text(), "Level 7");
    EXPECT_EQ(d->control->text(), "Fire rate +70%");
    EXPECT_EQ(d->harm->text(), "Damage +70%");
    EXPECT_EQ(sounds, (std::vector<std::string>{"MergeNew"}));
    EXPECT_EQ(Events(MergePlane::kUnlockEvent), (std::vector<std::string>{"等级=7"}));
    EXPECT_EQ(NativeCalls("showBannerAds"), 1);

    // The display draws over the UI, inside the panel's window, and is not the main camera.
    engine::Camera* cam = d->stageCamera.get();
    ASSERT_NE(cam, nullptr);
    EXPECT_TRUE(cam->overlay);
    EXPECT_NE(engine::Camera::main(), cam);
    const engine::Rect window = d->stage->WorldRect();
    EXPECT_NEAR(cam->rect.x * 1080, window.x, 0.5f);
    EXPECT_NEAR(cam->rect.height * 1920, window.height, 0.5f);
    EXPECT_EQ(cam->transform()->lossyScale(), engine::Vector3(1, 1, 1));
    // The plane of level 7 shows in the display's view, away from the board's.
    DisplayPlane* display = d->plane.get();
    ASSERT_NE(display, nullptr);
    ASSERT_TRUE(display->plane && display->plane->sprite());
    const engine::Vector3 at = display->transform()->position();
    EXPECT_TRUE(cam->ViewRect().Contains(engine::Vector2(at.x, at.y)));
    EXPECT_FALSE(engine::Camera::main()->ViewRect().Contains(engine::Vector2(at.x, at.y)));
    EXPECT_EQ(display->plane->sortingOrder(), DisplayPlane::kPlaneOrder);

    // It fires from the start, and its bullets fly inside its own view.
    Seconds(1.5);
    EXPECT_TRUE(display->firing());
    const auto [out, seen] = DisplayBullets(*d);
    EXPECT_GT(out, 0);
    EXPECT_EQ(seen, out);
    // They leave the view and go back to the pool: the count stays bounded over a long show.
    Seconds(6);
    EXPECT_LT(DisplayBullets(*d).first, 3 * out + 10);
}

TEST_F(MergePlaneTest, TheVideoPaysThirtyDiamondsOnceAndCloses) {
    const int32_t before = Game::CurrencyController::GetRuby();
    MergePlane::Show(4);
    Frames(2);
    Tap("Panel/Video");
    Tap("Panel/Video");  // a second tap before the first video ends asks for no second video
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_EQ(Game::CurrencyController::GetRuby(), before);  // nothing until a video is watched
    videos[0](kWatched());
    Frames(2);
    EXPECT_EQ(Game::CurrencyController::GetRuby(), before + MergePlane::RubyReward);
    EXPECT_FALSE(HomeController::IsDialogShowed());
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(ToastText(), "You got 30 diamonds");
    EXPECT_EQ(Events(MergePlane::kRubyEvent), (std::vector<std::string>{"获得新飞龙界面=#30"}));
    EXPECT_EQ(NativeCalls("hideBannerAds"), 1);
}

TEST_F(MergePlaneTest, CloseButtonPopsTheGroupAndTheVideoThenPaysNothing) {
    GameData::Ins()->CombatHelp = false;  // in the tutorial the guide is told to look again
    const int32_t before = Game::CurrencyController::GetRuby();
    const int groups = TopGroups();
    MergePlane::Show(3);
    Frames(2);
    EXPECT_EQ(TopGroups(), groups + 1);  // backdrop and dialog: one overlay group
    Tap("Panel/Video");
    Tap("Panel/Close");
    Frames(2);
    EXPECT_EQ(TopGroups(), groups);
    EXPECT_FALSE(HomeController::IsDialogShowed());
    EXPECT_EQ(guideUpdates, (std::vector<float>{MergePlane::kGuideDelay}));
    EXPECT_EQ(NativeCalls("hideBannerAds"), 1);
    ASSERT_EQ(videos.size(), 1u);
    videos[0](kWatched());
    Frames(2);
    EXPECT_EQ(Game::CurrencyController::GetRuby(), before);
    EXPECT_EQ(TopGroups(), groups);  // nothing else was closed

    // Opened again, it shows the new level and fires again.
    MergePlane::Show(5);
    Frames(2);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->level->text(), "Level 5");
    Seconds(1.5);
    EXPECT_GT(DisplayBullets(*Dialog()).first, 0);
}

TEST_F(MergePlaneTest, ClosingLetsTheDisplaysBulletsGoBackToThePool) {
    MergePlane::Show(6);
    Frames(2);
    Seconds(1.5);
    MergePlane* d = Dialog();
    ASSERT_NE(d, nullptr);
    ASSERT_GT(DisplayBullets(*d).first, 0);
    const float displayX = d->stageCamera->transform()->position().x;
    Tap("Panel/Close");  // the dialog is destroyed
    Frames(3);
    EXPECT_EQ(DisplayBullets(displayX).first, 0);
}

// Two planes of the highest level merge while a third plane is held: the new-plane dialog waits for
// the release, then opens once with the new level.
TEST_F(MergePlaneTest, AMergeToANewHighestLevelOpensTheDialogOnceNoPlaneIsHeld) {
    GameData* data = GameData::Ins();
    ParkingManager* board = ParkingManager::Ins();
    HomeController* home = HomeController::Ins();
    ASSERT_TRUE(data && board && home);
    data->SetUnlockPlaneLevel(4);
    ASSERT_NE(home->SpawnAPlane(3, board->GetPlace(5), false), nullptr);
    ASSERT_NE(home->SpawnAPlane(3, board->GetPlace(6), false), nullptr);
    ASSERT_NE(home->SpawnAPlane(0, board->GetPlace(9), false), nullptr);
    Frames(2);
    sounds.clear();
    const engine::Vector2 a = PlaceOnScreen(5), b = PlaceOnScreen(6), held = PlaceOnScreen(9);
    PointerAt(a, true);
    MoveTo((a + b) * 0.5f);
    MoveTo(b);
    PointerAt(b, false);
    PointerAt(held, true);  // pick up another plane before the merge ends
    ASSERT_TRUE(HomeController::PlaneIsPress());
    Seconds(2);
    EXPECT_EQ(data->UnlockPlaneLevel(), 5);
    ASSERT_NE(board->GetPlace(6)->GetPlane(), nullptr);
    EXPECT_EQ(board->GetPlace(6)->GetPlane()->level, 5);
    EXPECT_FALSE(HomeController::IsDialogShowed());
    EXPECT_EQ(Dialog(), nullptr);
    PointerAt(held, false);
    Seconds(1);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->shownLevel(), 5);
    EXPECT_EQ(sounds, (std::vector<std::string>{"Unswap", "MergeNew"}));
    Seconds(3);
    EXPECT_EQ(TopGroups(), 2);  // the HUD and the one group: no second dialog came
}

TEST_F(MergePlaneTest, WithoutTheScreenModuleNothingOpens) {
    testing_support::ExpectErrors guard;
    engine::Destroy(UI::ModMenu::Ins()->gameObject());
    Frames(1);
    MergePlane::Show(2);
    Frames(1);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(testing_support::LogContains("new-plane dialog", engine::LogLevel::Error));
}

// The dialog drawn by a real device at half the design size (the canvas scaled by 0.5): the plane and
// its bullets show above the backdrop and the panel's window. Writes mergeplane.png into the test's
// scratch folder (and to $SKY_MERGEPLANE_PICTURE when set).
class MergePlanePictureTest : public MergePlaneTest {
protected:
    static constexpr int W = 540;
    static constexpr int H = 960;
    MergePlanePictureTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        device = engine::SdlRenderDevice::CreateOffscreen(W, H);
        if (!device) return;
        Restart(device.get());
        Script();
    }
    ~MergePlanePictureTest() override { tw.reset(); }
    std::unique_ptr<engine::SdlRenderDevice> device;
};

TEST_F(MergePlanePictureTest, ThePlaneAndItsBulletsShowInThePanelsWindow) {
    ASSERT_TRUE(device) << "no offscreen device";
    MergePlane::Show(8);
    Frames(2);
    Seconds(1.2);
    MergePlane* d = Dialog();
    ASSERT_NE(d, nullptr);
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(device->ReadPixels(px, w, h));
    ASSERT_EQ(w, W);
    const std::string file = (dir / "mergeplane.png").string();
    engine::RenderSystem::Get().RequestScreenshot(file);
    Frames(1);
    EXPECT_TRUE(std::filesystem::exists(file));
    if (const char* out = std::getenv("SKY_MERGEPLANE_PICTURE"))
        std::filesystem::copy_file(file, out, std::filesystem::copy_options::overwrite_existing);

    auto at = [&](float x, float y) {  // screen point (y up) to the picture's pixel
        const int ix = static_cast<int>(x), iy = h - 1 - static_cast<int>(y);
        return px[static_cast<size_t>(iy) * static_cast<size_t>(w) + static_cast<size_t>(ix)];
    };
    const engine::Rect window = d->stage->WorldRect();
    ASSERT_GT(window.width, 100.0f);
    const uint32_t sky = at(window.x + 4, window.y + 4);
    // The plane's centre, seen through the display camera, is not the window's sky.
    const engine::Camera* cam = d->stageCamera.get();
    const engine::Vector3 plane = cam->WorldToScreenPoint(d->plane->transform()->position());
    ASSERT_TRUE(window.Contains(engine::Vector2(plane.x, plane.y)));
    EXPECT_NE(at(plane.x, plane.y), sky);
    // Bullets: something other than sky in the band above the plane.
    int drawn = 0;
    for (float y = plane.y + 40; y < window.yMax() - 4; y += 2)
        for (float x = plane.x - 30; x <= plane.x + 30; x += 2) drawn += at(x, y) != sky;
    EXPECT_GT(drawn, 0);
}

}  // namespace
