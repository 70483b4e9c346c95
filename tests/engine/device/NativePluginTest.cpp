#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/device/DesktopNativePlugin.h"
#include "engine/device/RecordingNativePlugin.h"
#include "engine/json/Json.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {
struct Receiver : NativeReceiver {
    std::vector<std::pair<int, std::string>> answers;
    int64_t lastFrame = -1;
    testing_support::TestWorld* tw = nullptr;
    void OnCallback(int id, const std::string& content) override {
        answers.emplace_back(id, content);
        lastFrame = tw ? tw->world->time().frameCount : -1;
    }
    void OnEvent(const std::string&, const std::string&) override {}
};

class DesktopPluginTest : public ::testing::Test {
protected:
    testing_support::TestWorld tw;
    DesktopNativePlugin plugin;
    Receiver rx;
    void SetUp() override {
        rx.tw = &tw;
        plugin.Call("setCallback", {&rx});
    }
};
}  // namespace

TEST_F(DesktopPluginTest, InitAnswersOneFrameLaterWithConfigAndLoginData) {
    plugin.Call("init", {int32_t{1}});
    EXPECT_TRUE(rx.answers.empty()) << "never inside the call";
    tw.Step(1);
    ASSERT_EQ(rx.answers.size(), 1u);
    EXPECT_EQ(rx.answers[0].first, 1);
    auto reply = json::Parse(rx.answers[0].second);
    ASSERT_TRUE(reply && reply->IsObject());
    EXPECT_TRUE((*reply)["Config"].IsObject());
    EXPECT_TRUE((*reply)["Config"]["TypeName"].IsString());
    EXPECT_TRUE((*reply)["LoginData"].IsObject());
}

TEST_F(DesktopPluginTest, RewardedVideoStartsThenFinishesWatchedAfterItsLength) {
    EXPECT_TRUE(plugin.Call("isVideoAdsReady", {std::string("revive")}).AsBool());
    plugin.settings().videoSeconds = 0.5;
    plugin.Call("showVideoAds", {std::string("revive"), int32_t{2}, int32_t{3}});
    tw.Step(1);
    ASSERT_EQ(rx.answers.size(), 1u);
    EXPECT_EQ(rx.answers[0].first, 2);
    tw.Step(28);  // frame 29: 0.483 s
    EXPECT_EQ(rx.answers.size(), 1u);
    tw.Step(1);  // frame 30: 0.5 s
    ASSERT_EQ(rx.answers.size(), 2u);
    EXPECT_EQ(rx.answers[1].first, 3);
    auto fin = json::Parse(rx.answers[1].second);
    ASSERT_TRUE(fin);
    EXPECT_TRUE((*fin)["Status"].AsBool());
}

TEST_F(DesktopPluginTest, SettingsDecideVideosAndPurchases) {
    plugin.settings().videoReady = false;
    EXPECT_FALSE(plugin.Call("isVideoAdsReady", {std::string("x")}).AsBool());
    plugin.Call("showVideoAds", {std::string("x"), int32_t{-1}, int32_t{4}});
    plugin.Call("order", {std::string(R"({"id":"pack1"})"), int32_t{5}});
    tw.Step(1);
    ASSERT_EQ(rx.answers.size(), 2u);
    EXPECT_FALSE((*json::Parse(rx.answers[0].second))["Status"].AsBool());
    EXPECT_FALSE(json::Parse(rx.answers[1].second)) << "a declined purchase answers with no JSON object";

    plugin.settings().purchasesSucceed = true;
    plugin.Call("order", {std::string(R"({"id":"pack1"})"), int32_t{6}});
    tw.Step(1);
    ASSERT_EQ(rx.answers.size(), 3u);
    auto ok = json::Parse(rx.answers[2].second);
    ASSERT_TRUE(ok && ok->IsObject());
    EXPECT_EQ((*ok)["Order"]["id"].AsString(), "pack1");
}

TEST_F(DesktopPluginTest, NotificationsAreRecordedAndDeviceCallsAnswerPlainText) {
    plugin.Call("localNotification", {std::string("t"), std::string("m"), int64_t{1234}, true});
    ASSERT_EQ(plugin.notifications().size(), 1u);
    EXPECT_EQ(plugin.notifications()[0].timeMillis, 1234);
    EXPECT_TRUE(plugin.notifications()[0].repeatDaily);
    plugin.Call("cleanNotification", {});
    EXPECT_TRUE(plugin.notifications().empty());
    auto info = json::Parse(plugin.Call("getDeviceInfo", {}).AsString());
    ASSERT_TRUE(info && info->IsObject());
    EXPECT_FALSE(plugin.Call("getChannelName", {}).AsString().empty());
    std::string id = plugin.Call("getDeviceID", {}).AsString();
    if (!id.empty()) {
        EXPECT_EQ(id.size(), 36u);
    }
    testing_support::ExpectErrors allow;
    plugin.Call("noSuchMethod", {});
    EXPECT_TRUE(testing_support::LogContains("noSuchMethod", LogLevel::Error));
}

TEST_F(DesktopPluginTest, ANewCallbackObjectDropsAnswersMeantForTheOldOne) {
    plugin.Call("init", {int32_t{1}});
    Receiver second;
    plugin.Call("setCallback", {&second});
    tw.Step(2);
    EXPECT_TRUE(rx.answers.empty());
    EXPECT_TRUE(second.answers.empty());
    plugin.Call("init", {int32_t{1}});
    tw.Step(1);
    EXPECT_EQ(second.answers.size(), 1u);
}

TEST(RecordingNativePlugin, RecordsCallsAndAnswersOnRequest) {
    RecordingNativePlugin p;
    Receiver rx;
    p.Call("setCallback", {&rx});
    p.SetResult("isVideoAdsReady", {true});
    EXPECT_TRUE(p.Call("isVideoAdsReady", {std::string("a")}).AsBool());
    p.Call("showVideoAds", {std::string("a"), int32_t{-1}, int32_t{7}});
    EXPECT_EQ(p.CallTexts(), (std::vector<std::string>{"setCallback(<receiver>)", "isVideoAdsReady(\"a\")",
                                                       "showVideoAds(\"a\", -1, 7)"}));
    p.Answer(7, "{\"Status\":true}");
    ASSERT_EQ(rx.answers.size(), 1u);
    EXPECT_EQ(rx.answers[0].first, 7);
}
