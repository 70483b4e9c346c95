#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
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

TEST_F(DesktopPluginTest, DeviceCallsAnswerPlainTextAndUnknownMethodsAreLogged) {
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

TEST_F(DesktopPluginTest, AVideoClosedEarlyIsNotWatchedAndOneAdShowsAtATime) {
    plugin.settings().videoSeconds = 2;
    plugin.Call("showVideoAds", {std::string(""), int32_t{1}, int32_t{2}});
    ASSERT_TRUE(plugin.ad().has_value());
    EXPECT_FALSE(plugin.Call("isVideoAdsReady", {std::string("")}).AsBool()) << "busy showing one";
    // A second request while it shows is refused at once; an interstitial too.
    plugin.Call("showVideoAds", {std::string(""), int32_t{3}, int32_t{4}});
    plugin.Call("showInterAds", {std::string("win"), int32_t{5}, int32_t{6}});
    tw.Step(30);
    EXPECT_NEAR(plugin.AdRemaining(), 1.5, 0.02);
    plugin.CloseAd();
    EXPECT_FALSE(plugin.ad().has_value()) << "the placeholder goes at once";
    tw.Step(1);
    std::vector<std::string> seen;
    for (auto& [id, content] : rx.answers) seen.push_back(std::to_string(id) + content);
    EXPECT_EQ(seen, (std::vector<std::string>{"1{}", "4{\"Status\":false}", "6{}", "2{\"Status\":false}"}));

    // An interstitial ends by itself after its length, with an answer that carries no status.
    rx.answers.clear();
    plugin.settings().interSeconds = 0.5;
    plugin.Call("showInterAds", {std::string("lose"), int32_t{7}, int32_t{8}});
    ASSERT_TRUE(plugin.ad().has_value());
    EXPECT_EQ(plugin.ad()->kind, DesktopAdKind::Interstitial);
    EXPECT_EQ(plugin.ad()->placement, "lose");
    tw.StepSeconds(0.6);
    EXPECT_FALSE(plugin.ad().has_value());
    ASSERT_EQ(rx.answers.size(), 2u);
    EXPECT_EQ(rx.answers[1], (std::pair<int, std::string>{8, "{}"}));
}

TEST_F(DesktopPluginTest, BannerNativeAndFloatingAdsAreStatesThePlaceholderReads) {
    plugin.Call("showBannerAds", {std::string("")});
    plugin.Call("showNativeAds", {std::string(""), std::string("0.4|0.45|0.2|0.1")});
    plugin.Call("showFloatAds", {std::string(""), std::string("0|0|0.5|0.5")});
    EXPECT_TRUE(plugin.bannerShown());
    EXPECT_EQ(plugin.nativeAdRect(), "0.4|0.45|0.2|0.1");
    EXPECT_EQ(plugin.floatAdRect(), "0|0|0.5|0.5");
    plugin.Call("hideBannerAds", {});
    plugin.Call("hideNativeAds", {});
    plugin.Call("hideFloatAds", {});
    EXPECT_FALSE(plugin.bannerShown());
    EXPECT_TRUE(plugin.nativeAdRect().empty());
    EXPECT_TRUE(plugin.floatAdRect().empty());
}

namespace {
class ScratchFolder {
public:
    ScratchFolder() : dir_(std::filesystem::temp_directory_path() / ("device-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~ScratchFolder() { std::filesystem::remove_all(dir_); }
    std::string path() const { return dir_.string(); }
    std::string Read(const std::string& name) const {
        std::ifstream in(dir_ / name);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void Write(const std::string& name, const std::string& text) const { std::ofstream(dir_ / name) << text; }
    bool Exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }

private:
    std::filesystem::path dir_;
};
}  // namespace

TEST_F(DesktopPluginTest, NotificationsAreReplacedCleanedAndListedInTheDataFolder) {
    ScratchFolder folder;
    plugin.UseDataFolder(folder.path());
    const int64_t now = tw.wallClock->UnixMillis();  // 2026-01-01 00:00 UTC
    constexpr int64_t kHour = 3'600'000, kDay = 24 * kHour;
    // (title, message, due, daily) -> the due time kept.
    struct Case {
        const char* what;
        std::string title, message;
        int64_t due;
        bool daily;
        int64_t kept;
    } cases[] = {
        {"in the future: as asked", "", "come back", now + 2 * kHour, false, now + 2 * kHour},
        {"already past today: tomorrow", "", "daily", now - kHour, true, now - kHour + kDay},
        {"long past: the next day still to come", "t", "old", now - 10 * kDay - kHour, false, now - kHour + kDay},
    };
    for (const Case& c : cases) plugin.Call("localNotification", {c.title, c.message, c.due, c.daily});
    ASSERT_EQ(plugin.notifications().size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(plugin.notifications()[i].timeMillis, cases[i].kept) << cases[i].what;

    // The same reminder again replaces the first one instead of piling up.
    plugin.Call("localNotification", {std::string(""), std::string("come back"), now + 3 * kHour, false});
    ASSERT_EQ(plugin.notifications().size(), 3u);
    EXPECT_EQ(plugin.notifications().back().timeMillis, now + 3 * kHour);
    // The list on disk is what a developer reads, and what the next run starts from.
    auto onDisk = json::Parse(folder.Read("notifications.json"));
    ASSERT_TRUE(onDisk && onDisk->IsArray());
    ASSERT_EQ(onDisk->size(), 3u);
    EXPECT_EQ((*onDisk)[2]["message"].AsString(), "come back");
    EXPECT_EQ((*onDisk)[0]["repeatDaily"].AsBool(), true);
    DesktopNativePlugin next;
    next.UseDataFolder(folder.path());
    EXPECT_EQ(next.notifications().size(), 3u);

    plugin.Call("cleanNotification", {});
    EXPECT_TRUE(plugin.notifications().empty());
    EXPECT_EQ(json::Parse(folder.Read("notifications.json"))->size(), 0u);
}

TEST_F(DesktopPluginTest, ASettingsFileDecidesAnswersAndABrokenListIsKeptAside) {
    ScratchFolder folder;
    folder.Write("desktop_plugin.json", R"({"videoReady":false,"videoSeconds":3,"purchase":"cancel"})");
    folder.Write("notifications.json", "[{\"title\": oops");
    {
        testing_support::ExpectErrors allow;
        plugin.UseDataFolder(folder.path());
        EXPECT_TRUE(testing_support::LogContains("moved aside", LogLevel::Error));
    }
    EXPECT_FALSE(plugin.settings().videoReady);
    EXPECT_EQ(plugin.settings().videoSeconds, 3);
    EXPECT_TRUE(folder.Exists("notifications.json.bad")) << "what could not be read is not written over";
    plugin.Call("order", {std::string("{}"), int32_t{9}});
    tw.Step(1);
    ASSERT_EQ(rx.answers.size(), 1u);
    EXPECT_EQ(rx.answers[0].second, "cancelled");

    folder.Write("desktop_plugin.json", "not json");
    DesktopNativePlugin other;
    testing_support::ExpectErrors allow;
    other.UseDataFolder(folder.path());
    EXPECT_TRUE(other.settings().videoReady) << "a broken settings file keeps the defaults";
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
