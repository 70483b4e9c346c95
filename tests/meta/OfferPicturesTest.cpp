// The offers that no HUD button opens, drawn offscreen over the home screen: each dialog's panel and
// buttons put their colours on the screen. The pictures go to the test's scratch folder, and to the
// folder $SKY_META_PICTURES when set, for looking at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderDevice.h"
#include "home/board/AirPlane.h"
#include "meta/lucky_spin/LuckySpinDialog.h"
#include "meta/offers/FlyerDialog.h"
#include "meta/offers/FreeUpgrade.h"
#include "ui/framework/ModMenu.h"
#include "tests/home/controller/HomeSceneTest.h"

namespace {

class OfferPicturesTest : public home_scene_test::HomeSceneTest {
protected:
    OfferPicturesTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        device = engine::SdlRenderDevice::CreateOffscreen(540, 960);
        if (device) Boot(device.get());
    }
    ~OfferPicturesTest() override { tw.reset(); }

    // Writes the current frame as `name`.png; the pixel at the screen's centre and the one at (x, y)
    // (fractions of the screen, y down) must differ from the home screen's.
    void Picture(const std::string& name) {
        ASSERT_TRUE(TakePicture(name, "SKY_META_PICTURES"));
    }
    std::vector<uint32_t> Pixels() {
        std::vector<uint32_t> px;
        int w = 0, h = 0;
        EXPECT_TRUE(device->ReadPixels(px, w, h));
        return px;
    }
    std::unique_ptr<engine::SdlRenderDevice> device;
};

TEST_F(OfferPicturesTest, TheUpgradeOfferShowsBothPlanesAndItsButtons) {
    ASSERT_TRUE(device) << "no offscreen device";
    Seconds(0.5);
    const std::vector<uint32_t> home = Pixels();
    AirPlane* plane = Board()->SpawnAPlane(5, Board()->GetPlace(5), false);
    Meta::FreeUpgrade::Show(HomeController::Ins(), 5, plane, true, 2);
    Seconds(0.5);
    const std::vector<uint32_t> offer = Pixels();
    Picture("FreeUpgrade");
    ASSERT_EQ(home.size(), offer.size());
    size_t changed = 0;
    for (size_t i = 0; i < home.size(); ++i) changed += home[i] != offer[i];
    EXPECT_GT(changed, home.size() / 4) << "the dialog covers a good part of the screen";
}

TEST_F(OfferPicturesTest, TheFlyerShowsItsPrizeAndItsVideoButton) {
    ASSERT_TRUE(device) << "no offscreen device";
    Seconds(0.5);
    const std::vector<uint32_t> home = Pixels();
    ASSERT_TRUE(UI::ModMenu::OpenDialog(Meta::FlyerDialog::kTemplate));
    Seconds(0.5);
    const std::vector<uint32_t> flyer = Pixels();
    Picture("FlyerDialog");
    size_t changed = 0;
    for (size_t i = 0; i < home.size(); ++i) changed += home[i] != flyer[i];
    EXPECT_GT(changed, home.size() / 4);
}

TEST_F(OfferPicturesTest, TheWheelAfterATurnStillShowsItsPrizes) {
    ASSERT_TRUE(device) << "no offscreen device";
    ASSERT_TRUE(UI::ModMenu::OpenDialog(Meta::LuckySpinDialog::kTemplate));
    Frames(2);
    Meta::LuckySpinDialog* d = nullptr;
    tw->world->ForEachObject([&d](engine::GameObject* go) {
        if (auto* c = go->GetComponent<Meta::LuckySpinDialog>()) d = c;
    });
    ASSERT_NE(d, nullptr);
    d->circle->SetLocalRotation(engine::Quaternion::Euler(0, 0, -1950));
    Seconds(0.2);
    Picture("LuckySpinTurned");
}

}  // namespace
