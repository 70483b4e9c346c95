// The toast and the busy indicator against the manual clock, with the game's time scale at 0: both
// run in real time.
#include "engine/core/Time.h"
#include "tests/ui/framework/ScreenTestSupport.h"
#include "ui/widgets/CommonTip.h"
#include "ui/widgets/WaitTip.h"

namespace screen_test {
namespace {

class ToastAndBusyTest : public ScreenTest {
public:
    void SetUp() override {
        ScreenTest::SetUp();
        canvas = engine::CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::Time::SetTimeScale(0);  // the revive offer's pause
    }
    CommonTip* Tip() { return CommonTip::Ins(); }
    float TipAlpha() { return Tip()->CanvasGroup->alpha(); }
    bool TipShown() { return Tip() && Tip()->gameObject()->activeSelf(); }

    UI::WaitTip* MakeBusy() {
        engine::Instantiate(std::string_view("UI/WaitTip"), canvas->transform());
        return UI::WaitTip::Ins();
    }
    float BusyAlpha() { return UI::WaitTip::Ins()->CanvasGroup->alpha(); }
    bool BusyShown() { return UI::WaitTip::Ins()->gameObject()->activeSelf(); }
};

}  // namespace

TEST_F(ToastAndBusyTest, ToastFadesInStaysAndFadesOutInRealTime) {
    CommonTip::Show("Not enough diamonds");
    ASSERT_NE(Tip(), nullptr);
    EXPECT_EQ(Tip()->transform()->parent(), canvas->transform());
    EXPECT_EQ(Tip()->Content->text(), "Not enough diamonds");
    EXPECT_TRUE(TipShown());
    EXPECT_FLOAT_EQ(TipAlpha(), 0);
    Seconds(0.1);
    EXPECT_GT(TipAlpha(), 0.05f);
    EXPECT_LT(TipAlpha(), 0.95f);
    Seconds(0.15);  // 0.25 s
    EXPECT_FLOAT_EQ(TipAlpha(), 1);
    Seconds(1.1);   // 1.35 s: still staying
    EXPECT_FLOAT_EQ(TipAlpha(), 1);
    Seconds(0.4);   // 1.75 s: fading out
    EXPECT_LT(TipAlpha(), 0.9f);
    EXPECT_TRUE(TipShown());
    Seconds(0.3);   // 2.05 s: gone
    EXPECT_FALSE(TipShown());
    EXPECT_FLOAT_EQ(TipAlpha(), 0);
}

TEST_F(ToastAndBusyTest, ANewMessageReplacesTheTextAndRestartsTheFade) {
    CommonTip::Show("first");
    CommonTip* tip = Tip();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(TipAlpha(), 1);
    CommonTip::Show("second");
    EXPECT_EQ(Tip(), tip);  // one toast, reused
    EXPECT_EQ(tip->Content->text(), "second");
    EXPECT_FLOAT_EQ(TipAlpha(), 0);
    Seconds(1.9);  // 1.9 s after the second message: the first one's end has passed, this one shows
    EXPECT_TRUE(TipShown());
    Seconds(0.15);
    EXPECT_FALSE(TipShown());

    // A message during the fade-out comes back from alpha 0.
    CommonTip::Show("third");
    Seconds(1.6);
    float fading = TipAlpha();
    EXPECT_GT(fading, 0.1f);
    EXPECT_LT(fading, 1.0f);
    CommonTip::Show("fourth");
    EXPECT_FLOAT_EQ(TipAlpha(), 0);
    EXPECT_EQ(tip->Content->text(), "fourth");
    Seconds(0.25);
    EXPECT_FLOAT_EQ(TipAlpha(), 1);
}

TEST_F(ToastAndBusyTest, ToastIsDrawnInFrontOfEveryScreen) {
    CommonTip::Show("a");
    engine::CreateUIObject("Dialog", canvas->transform());
    CommonTip::Show("b");
    EXPECT_EQ(Tip()->transform()->GetSiblingIndex(), canvas->transform()->childCount() - 1);
}

TEST_F(ToastAndBusyTest, ToastWithoutACanvasLogsAndShowsNothing) {
    engine::Destroy(canvas);
    world().FlushDestroyed();
    testing_support::ExpectErrors guard;
    CommonTip::Show("lost");
    EXPECT_EQ(Tip(), nullptr);
    EXPECT_TRUE(testing_support::LogContains("\"Canvas\"", engine::LogLevel::Error));
}

TEST_F(ToastAndBusyTest, BusyIndicatorAppearsOnlyAfterOneSecond) {
    UI::WaitTip::Show();  // none in the scene: nothing happens
    ASSERT_NE(MakeBusy(), nullptr);
    EXPECT_FALSE(BusyShown());  // starts hidden

    UI::WaitTip::Show();
    EXPECT_TRUE(BusyShown());
    EXPECT_FLOAT_EQ(BusyAlpha(), 0);
    Seconds(0.95);
    EXPECT_FLOAT_EQ(BusyAlpha(), 0);
    Seconds(0.1);   // 1.05 s: fading in
    Seconds(0.1);   // 1.15 s
    EXPECT_FLOAT_EQ(BusyAlpha(), 1);
    UI::WaitTip::Hide();
    EXPECT_FALSE(BusyShown());
    EXPECT_FLOAT_EQ(BusyAlpha(), 0);
}

TEST_F(ToastAndBusyTest, AWaitEndingWithinOneSecondShowsNothing) {
    MakeBusy();
    UI::WaitTip::Show();
    for (int i = 0; i < 50; ++i) {
        Frame();
        EXPECT_FLOAT_EQ(BusyAlpha(), 0);
    }
    UI::WaitTip::Hide();
    Seconds(2);
    EXPECT_FALSE(BusyShown());
    EXPECT_FLOAT_EQ(BusyAlpha(), 0);
}

TEST_F(ToastAndBusyTest, TwoShowsRunTwoDelaysAndOneHideStopsBoth) {
    MakeBusy();
    UI::WaitTip::Show();
    Seconds(0.5);
    UI::WaitTip::Show();
    Seconds(0.6);  // the first delay ended: fading in
    Seconds(0.2);
    EXPECT_FLOAT_EQ(BusyAlpha(), 1);
    UI::WaitTip::Hide();
    Seconds(1);  // the second delay would have ended here
    EXPECT_FALSE(BusyShown());
    EXPECT_FLOAT_EQ(BusyAlpha(), 0);

    UI::WaitTip::Show();
    UI::WaitTip::Show();
    UI::WaitTip::Hide();
    Seconds(1.5);
    EXPECT_FALSE(BusyShown());
}

}  // namespace screen_test
