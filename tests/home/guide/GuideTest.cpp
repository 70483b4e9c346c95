// The tutorial guide as a new player meets it (HomeSceneTest.h): scripted taps and drags through
// the HUD and the board from a new record to the last step, with a restart in the middle, and the
// re-evaluation that only the last of close requests makes.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "data/economy/Utils.h"
#include "data/record/GameData.h"
#include "engine/ui/RectTransform.h"
#include "home/audio/MusicButton.h"
#include "home/board/PackButton.h"
#include "home/guide/GuideManager.h"
#include "platform/modules/AnalyticsSdk.h"
#include "tests/home/controller/HomeSceneTest.h"
#include "ui/framework/ModMenu.h"

namespace {

class GuideTest : public home_scene_test::HomeSceneTest {
protected:
    void TapBuy() {
        engine::Transform* t = HomeController::Ins()->transform()->Find("Bottom/BuyButton");
        ASSERT_NE(t, nullptr);
        TapUI(t);
    }
    static int Step() {
        GuideManager* g = GuideManager::Ins();
        return g ? g->ShowGuide : -1;
    }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    // The guide steps reported to analytics so far.
    static std::vector<std::string> Reported() {
        std::vector<std::string> out;
        auto& sdk = static_cast<GameClient::MemoryAnalyticsSdk&>(GameClient::AnalyticsSdk::Ins());
        for (const auto& e : sdk.events)
            if (e.name == "新手引导")
                for (const auto& [k, v] : e.values)
                    if (const auto* text = std::get_if<std::string>(&v)) out.push_back(*text);
        return out;
    }
};

TEST_F(GuideTest, ANewPlayerIsLedFromTheFirstPurchaseToTheEndAcrossARestart) {
    Boot();
    ASSERT_NE(GuideManager::Ins(), nullptr);
    Seconds(0.4);
    EXPECT_EQ(Step(), 1);
    EXPECT_TRUE(Shown(GuideManager::Ins()->buy));
    TapBuy();
    TapBuy();
    EXPECT_EQ(Step(), 0);  // the second purchase hides the hand
    EXPECT_FALSE(HomeController::Ins()->CanBuy);
    Seconds(0.4);
    EXPECT_EQ(Step(), 2);
    EXPECT_TRUE(Shown(GuideManager::Ins()->merge));
    Drag(0, 1);  // the merge opens the new-plane dialog, which Drag closes
    Seconds(0.5);
    EXPECT_EQ(Step(), 3);
    Drag(1, 10);  // onto the first combat place
    Seconds(0.5);
    EXPECT_EQ(Step(), 1);  // the second buy step, counted from 0 again
    EXPECT_EQ(Vorlash::Utils::GetBuyedPlane(), 0);

    Restart();  // the tutorial resumes at the step its flags select
    ASSERT_NE(GuideManager::Ins(), nullptr);
    Seconds(0.4);
    EXPECT_EQ(Step(), 1);
    TapBuy();
    TapBuy();
    Seconds(0.4);
    EXPECT_EQ(Step(), 3);
    Drag(0, 11);
    Seconds(0.5);
    EXPECT_EQ(Step(), 3);
    Drag(1, 12);
    Seconds(0.5);
    EXPECT_EQ(Step(), 0);
    EXPECT_TRUE(GameData::Ins()->IsGuideDone());
    EXPECT_TRUE(HomeController::Ins()->CanBuy);
    // After the restart the reset counter selects the table's first row again, with its label.
    EXPECT_EQ(Reported(), (std::vector<std::string>{"第一次购买飞龙", "合成飞龙", "第一次上阵飞龙", "第二次购买飞龙",
                                                  "第一次购买飞龙", "第二次上阵飞龙", "第二次上阵飞龙"}));

    Restart();  // a finished tutorial places no guide
    EXPECT_EQ(GuideManager::Ins(), nullptr);
}

TEST_F(GuideTest, OnlyTheLastOfCloseRequestsPicksAStepAndNoneWhileADialogIsOpen) {
    Boot();
    Seconds(0.4);
    GuideManager* g = GuideManager::Ins();
    ASSERT_NE(g, nullptr);
    g->HideGuides();
    const size_t before = Reported().size();
    g->UpdateAfter(0.3f);
    Seconds(0.1);
    g->UpdateAfter(0.3f);
    Seconds(0.1);
    g->UpdateAfter(0.3f);
    Seconds(0.5);
    EXPECT_EQ(Reported().size(), before + 1);
    EXPECT_EQ(g->ShowGuide, 1);
    g->HideGuides();
    UI::ModMenu::Ins()->Overlay(std::vector<std::string>{"UI/AlphaBG", "UI/NoMoneyDialog"});
    g->UpdateAfter(0.3f);
    Seconds(2.0);
    EXPECT_EQ(g->ShowGuide, 0);
    CloseDialogs();
    Seconds(0.35);
    EXPECT_EQ(g->ShowGuide, 1);
}

// While the first buy step waits, the buy button alone answers: the HUD's other buttons and the
// board take no touch, a dialog opened over the screen still does; the step over, all answer again.
TEST_F(GuideTest, WhileTheBuyStepWaitsOnlyTheBuyButtonAnswers) {
    Boot();
    Seconds(0.4);
    ASSERT_EQ(Step(), 1);
    HomeController* home = HomeController::Ins();
    auto tapMiddle = [this](engine::Transform* t) {
        auto* r = dynamic_cast<engine::RectTransform*>(t);
        ASSERT_NE(r, nullptr);
        const engine::Vector2 c = r->WorldRect().center();
        PointerAt(c, true);
        PointerAt(c, false);
    };
    tapMiddle(home->transform()->Find("Pack/PackBtn"));
    Seconds(1.0);
    EXPECT_FALSE(PackButton::Ins()->isOpen()) << "the side column stays folded";
    TapBuy();
    Seconds(0.5);
    ASSERT_EQ(LevelAt(0), 1);
    EXPECT_EQ(Step(), 1);
    // The bought plane cannot be dragged onto a combat place.
    const engine::Vector2 a = PlaceOnScreen(0), b = PlaceOnScreen(10);
    PointerAt(a, true);
    MoveTo(b);
    PointerAt(b, false);
    Seconds(1.0);
    EXPECT_EQ(LevelAt(0), 1);
    EXPECT_EQ(LevelAt(10), 0);
    EXPECT_FALSE(GameData::Ins()->CombatHelp1);

    // A dialog over the screen answers (its switch flips), then closes by the back key.
    ASSERT_TRUE(UI::ModMenu::Ins()->Overlay(std::vector<std::string>{"UI/AlphaBG", "UI/SettingDialog"}));
    Frames(3);
    engine::GameObject* settings = engine::GameObject::Find("SettingDialog");
    ASSERT_NE(settings, nullptr);
    auto* sound = settings->transform()->Find("Panel/Sound/Switch")->gameObject()->GetComponent<MusicButton>();
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(sound->isOn());
    tapMiddle(sound->transform());
    Frames(2);
    EXPECT_FALSE(sound->isOn());
    CloseDialogs();
    EXPECT_EQ(Step(), 1) << "the buy step waits on";

    TapBuy();
    EXPECT_EQ(Step(), 0);
    Seconds(0.4);
    ASSERT_EQ(Step(), 2);
    tapMiddle(home->transform()->Find("Pack/PackBtn"));
    Seconds(1.0);
    EXPECT_TRUE(PackButton::Ins()->isOpen()) << "past the buy step the HUD answers again";
}

}  // namespace
