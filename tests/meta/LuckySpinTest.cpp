// The lucky spin: the weighted draw as a table (and its frequencies from a seeded source), and the
// dialog in the running home scene: a spin for a video, the wheel's turn to the drawn sector, the
// prize paid once, the close button and the back key refused while the wheel turns, the day's five
// spins.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "data/events/CurrencyController.h"
#include "data/services/Services.h"
#include "engine/core/Random.h"
#include "foundation/json/JArray.h"
#include "foundation/localization/LocalizedUtil.h"
#include "meta/lucky_spin/LuckySpinDialog.h"
#include "tests/home/controller/HomeSceneTest.h"
#include "ui/framework/ModMenu.h"
#include "ui/widgets/GraphicGrey.h"

namespace {

using Meta::LuckySpinDialog;
using QuibPlugin::Data::Json::JArray;

// Joins the weights into a JSON array whose entries differ in randomV alone, so a draw can depend
// on nothing else. A comma is written once text holds more than the opening bracket: {30, 20}
// gives two entries, with randomV 30 and then 20.
std::shared_ptr<JArray> Weights(std::initializer_list<int> w) {
    std::string text = "[";
    for (int v : w) text += std::string(text.size() > 1 ? "," : "") + R"({"itemId":1,"amount":5,"randomV":)" + std::to_string(v) + "}";
    return std::dynamic_pointer_cast<JArray>(QuibPlugin::Data::Json::JToken::Parse(text + "]"));
}

// The weights add up to the exclusive upper bounds 30, 50, 70, 80, 90 and 100, and a draw belongs
// to the first bound above it: 29 is still sector 0, 30 is already sector 1, and 70 skips the
// bound 70 for sector 3.
TEST(LuckySpinDraw, EachDrawFallsInItsSectorsRange) {
    const auto w = Weights({30, 20, 20, 10, 10, 10});
    const std::pair<int, int> cases[] = {{0, 0}, {29, 0}, {30, 1}, {49, 1}, {50, 2}, {70, 3}, {89, 4}, {90, 5}, {99, 5}};
    for (auto [r, sector] : cases) EXPECT_EQ(LuckySpinDialog::SectorOf(w, r), sector) << r;
    // These weights end at 90, so 89 is the last draw with a sector and 95 falls past the table.
    // That gives -1, as a null table does.
    const auto short90 = Weights({30, 20, 20, 10, 10});
    EXPECT_EQ(LuckySpinDialog::SectorOf(short90, 89), 4);
    EXPECT_EQ(LuckySpinDialog::SectorOf(short90, 95), -1);
    EXPECT_EQ(LuckySpinDialog::SectorOf(nullptr, 5), -1);
}

TEST(LuckySpinDraw, SeededFrequenciesFollowTheWeights) {
    const auto w = Weights({30, 20, 20, 10, 10, 10});
    engine::RandomSource source(20261231);
    std::array<int, 6> hits{};
    const int n = 60000;
    // Every draw has to find a sector here: a -1 would become a huge index through the cast.
    for (int i = 0; i < n; ++i) ++hits[static_cast<size_t>(LuckySpinDialog::SectorOf(w, source.Range(0, 100)))];
    const std::array<double, 6> expected = {0.3, 0.2, 0.2, 0.1, 0.1, 0.1};
    // The tolerance is absolute: for weight 30 about 18000 of the 60000 draws are expected, and
    // 17400 to 18600 pass. The fixed seed makes each run count the same draws.
    for (size_t i = 0; i < hits.size(); ++i) EXPECT_NEAR(hits[i] / double(n), expected[i], 0.01) << i;
}

class LuckySpinSceneTest : public home_scene_test::HomeSceneTest {
protected:
    LuckySpinSceneTest() {
        Boot();
        Vorlash::Utils::Hooks& h = Vorlash::Utils::Links();
        h.isVideoReady = [](std::string_view) { return true; };
        // The video starts at once, but its finish callback is kept until Watch calls it, so a
        // test can act while the video is awaited. There is one slot, so a second request would
        // replace the first callback; the videos count shows whether one was made.
        h.showVideo = [this](std::string_view, std::function<void()> start, Vorlash::Utils::AdFinish finish) {
            ++videos;
            if (start) start();
            pending = std::move(finish);
        };
    }
    // Completes the awaited video. The slot is emptied before the callback runs, so a request made
    // from inside the callback would stay in pending, and a second Watch without a new video
    // fails.
    void Watch() {
        ASSERT_TRUE(pending);
        auto f = std::move(pending);
        pending = nullptr;
        f(QuibPlugin::Data::Json::JObject::Parse(R"({"Status":true})"));
    }
    // Returns the first active dialog in the world, or null when none came up, so callers check
    // the result before using it.
    LuckySpinDialog* Open() {
        EXPECT_TRUE(UI::ModMenu::OpenDialog(LuckySpinDialog::kTemplate));
        Frames(2);
        LuckySpinDialog* found = nullptr;
        tw->world->ForEachObject([&found](engine::GameObject* go) {
            if (!found && go->activeInHierarchy())
                if (auto* d = go->GetComponent<LuckySpinDialog>()) found = d;
        });
        return found;
    }
    // Press and release each get their own input frame and step, so the game sees the key go down
    // once and come up again before the next press.
    void Escape() {
        input.BeginFrame();
        input.SetKey(engine::KeyCode::Escape, true);
        Step();
        input.BeginFrame();
        input.SetKey(engine::KeyCode::Escape, false);
        Step();
    }
    int videos = 0;
    Vorlash::Utils::AdFinish pending;
};

TEST_F(LuckySpinSceneTest, AVideoTurnsTheWheelToTheDrawnSectorAndPaysItOnce) {
    LuckySpinDialog* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->rewardTexts[0]->text(), "+10");
    EXPECT_EQ(d->rewardTexts[1]->text(), "120s");
    EXPECT_EQ(d->freeText->text(), LocalizedUtil::t("Common_Free") + " <size=40>5/5</size>");
    // A seed whose draw lands in sector 2 (+20 diamonds).
    uint64_t seed = 1;
    // Each seed is tried on the dialog's own draw, which uses up random numbers. The seed found is
    // therefore set again below, and the spin's draw must be the first one after that to land in
    // sector 2 as well.
    for (;; ++seed) {
        engine::Random::InitState(seed);
        if (d->GetRandomValue() == 2) break;
    }
    engine::Random::InitState(seed);
    Game::CurrencyController::SetRuby(0);
    d->AdClick();
    d->AdClick();  // the same video is still awaited
    EXPECT_EQ(videos, 1);
    Watch();
    EXPECT_TRUE(d->isStarted());
    EXPECT_EQ(d->currentIndex(), 2);
    // -1950 is five whole turns (-1800) and 150 degrees more. With six sectors of 60 degrees, 150
    // is the middle of sector 2: 2 * 60 + 30.
    EXPECT_FLOAT_EQ(d->finalAngle(), -1950.0f);
    // The spin is already taken from the day's count while the wheel still turns, before the prize
    // is paid.
    EXPECT_EQ(Services::LuckySpin().AdCount, 4);
    d->AdClick();  // no second spin while the wheel turns
    EXPECT_EQ(videos, 1);

    // The close button and the back key wait for the wheel.
    d->CloseClick();
    Escape();
    Frames(2);
    EXPECT_TRUE(HomeController::IsDialogShowed());
    Seconds(4.1);
    EXPECT_FALSE(d->isStarted());
    EXPECT_EQ(Game::CurrencyController::GetRuby(), 20);
    EXPECT_EQ(ToastText(), LocalizedUtil::t("GotDiamondsByFree", 20));
    // Adding 3600 keeps fmod's argument positive whichever way the angle is expressed: -150
    // becomes 3450 and 210 becomes 3810, and both leave 210.
    EXPECT_NEAR(std::fmod(d->circle->localRotation().eulerAngles().z + 3600.0f, 360.0f), 360.0f - 150.0f, 0.1f);
    // A further second after the stop would reveal a prize paid again on later frames.
    Seconds(1);
    EXPECT_EQ(Game::CurrencyController::GetRuby(), 20);
    Escape();
    Frames(2);
    EXPECT_FALSE(HomeController::IsDialogShowed());
}

TEST_F(LuckySpinSceneTest, TheFifthSpinGreysTheButtonAndItIgnoresPresses) {
    // Set before the dialog opens, so the single spin below is the day's last.
    Services::LuckySpin().AdCount = 1;
    LuckySpinDialog* d = Open();
    ASSERT_NE(d, nullptr);
    d->AdClick();
    Watch();
    Seconds(4.2);
    EXPECT_EQ(Services::LuckySpin().AdCount, 0);
    EXPECT_EQ(d->freeText->text(), LocalizedUtil::t("Common_Free") + " <size=40>0/5</size>");
    EXPECT_FALSE(d->adBtn->interactable());
    EXPECT_TRUE(GraphicGrey::IsGrey(d->adBtn->gameObject()->GetComponent<engine::Image>()));
    // The handler is called directly, past the button's interactable flag, so AdClick itself has
    // to refuse when no spins are left.
    d->AdClick();
    EXPECT_EQ(videos, 1);
}

}  // namespace
