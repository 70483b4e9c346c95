// The native bridge: every operation's plug-in call with its typed arguments, the callback id
// lifecycle, native events, the device id rules and the back key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "platform/modules/LoginModule.h"
#include "platform/native/NativeBackPress.h"
#include "platform/modules/QuibGameCenter.h"
#include "tests/platform/PlatformTestSupport.h"

namespace {

using GameClient::Client;
using GameClient::NativeDelegate;
using GameClient::NativeModule;
using QuibPlugin::PlayerPrefsAES;
using QuibPlugin::Data::Json::JObject;
using QuibPlugin::Data::Json::JObjectPtr;

// Shares a started client with the tests. Start-up has already used callback id 1 for the
// plug-in's "init", so the first callback a test hands over travels as id 2; the numbers expected
// below rest on that.
class NativeModuleTest : public platform_test::PlatformTest {
protected:
    // The base constructor has installed the recording plug-in by the time this body runs, which
    // StartClient needs in order to answer id 1.
    NativeModuleTest() {
        client = StartClient();
        native = client->Native;
        // The game centre's report would ask the plug-in for the package and device data.
        QuibPlugin::QuibGameCenter::NetworkReachable() = [] { return false; };
        // Drops the calls recorded during start-up, so a test counts only its own.
        plugin->Clear();
    }
    Client* client = nullptr;
    // Borrowed from the client, like the client pointer itself: the fixture deletes neither.
    NativeModule* native = nullptr;
};

// The rows depend on their order, because callback ids run on from row to row: ShowInterAds takes
// 2 and 3, ShowVideoAds 4 and 5, Order 6, Restore 7, the two Login rows 8 and 9, ConnectSNS 10. A
// new row that passes a callback shifts every id after it.
TEST_F(NativeModuleTest, EveryOperationCallsItsMethodWithItsArguments) {
    // Does nothing but is not null, so each use takes an id; a null callback would send -1
    // instead.
    auto ignore = [](JObjectPtr) {};
    auto info = JObject::OptParse(R"({"pid":"p1","n":2})");
    // The recorded call is compared as one text, which fixes the method name, the argument order
    // and the values together. Quotes inside a JSON argument appear unescaped in that text.
    struct Case {
        std::function<void()> op;
        std::string expected;
    };
    // Ids continue from the start-up's "init" (1).
    const std::vector<Case> cases = {
        {[&] { native->InitAds(); }, "initAds()"},
        {[&] { native->ShowBannerAds("main"); }, "showBannerAds(\"main\")"},
        {[&] { native->HideBannerAds(); }, "hideBannerAds()"},
        {[&] { native->ShowInterAds("win", ignore, ignore); }, "showInterAds(\"win\", 2, 3)"},
        {[&] { native->IsVideoAdsReady("openBox"); }, "isVideoAdsReady(\"openBox\")"},
        {[&] { native->ShowVideoAds("", ignore, ignore); }, "showVideoAds(\"\", 4, 5)"},
        {[&] { native->ShowNativeAds("n", "0|0|1|0.5"); }, "showNativeAds(\"n\", \"0|0|1|0.5\")"},
        {[&] { native->HideNativeAds(); }, "hideNativeAds()"},
        {[&] { native->ShowFloatAds("f", "0.1|0.2|0.3|0.4"); }, "showFloatAds(\"f\", \"0.1|0.2|0.3|0.4\")"},
        {[&] { native->HideFloatAds(); }, "hideFloatAds()"},
        {[&] { native->GetZemAppID(); }, "getZemAppID()"},
        {[&] { native->GetChannelName(); }, "getChannelName()"},
        {[&] { native->GetPkgType(); }, "getPkgType()"},
        {[&] { native->GetDeviceInfo(); }, "getDeviceInfo()"},
        {[&] { native->Order(info, ignore); }, "order(\"{\"pid\":\"p1\",\"n\":2}\", 6)"},
        {[&] { native->Restore(info, ignore); }, "restore(\"{\"pid\":\"p1\",\"n\":2}\", 7)"},
        {[&] { native->LocalNotification("t", "m", 1767232800000LL, true); },
         "localNotification(\"t\", \"m\", 1767232800000, true)"},
        {[&] { native->CleanNotification(); }, "cleanNotification()"},
        {[&] { native->Login(nullptr, ignore); }, "login(\"{}\", 8)"},
        {[&] { native->Login(info, ignore); }, "login(\"{\"pid\":\"p1\",\"n\":2}\", 9)"},
        {[&] { native->Logout(); }, "logout()"},
        {[&] { native->OpenUserCenter(); }, "openUserCenter()"},
        {[&] { native->OpenNativeView("https://example.invalid/f"); }, "openWebView(\"https://example.invalid/f\")"},
        {[&] { native->Quit(); }, "quit()"},
        {[&] { native->Share("t", "/img.png", "https://u"); }, "share(\"t\", \"/img.png\", \"https://u\")"},
        {[&] { native->Review(); }, "review()"},
        {[&] { native->ConnectSNS("sns", ignore); }, "connectSNS(\"sns\", 10)"},
        {[&] { native->InitLeaderboard(); }, "initLeaderboard()"},
        {[&] { native->ShowLeaderboard("lb"); }, "showLeaderboard(\"lb\")"},
        {[&] { native->ReportLeaderboard("lb", "120"); }, "reportLeaderboard(\"lb\", \"120\")"},
        {[&] { native->Vibrator(200, 128); }, "vibrator(200, 128)"},
    };
    for (const Case& c : cases) {
        plugin->Clear();
        c.op();
        // Stops the test when nothing was recorded, since the next line reads the first call.
        ASSERT_EQ(plugin->calls().size(), 1u) << c.expected;
        EXPECT_EQ(plugin->calls()[0].text, c.expected);
    }
    // The argument kinds the plug-in's table fixes.
    plugin->Clear();
    // The time 5 would fit in 32 bits, so this shows that the argument's type comes from the
    // operation and not from the size of the value.
    native->LocalNotification("t", "m", 5, false);
    EXPECT_TRUE(std::holds_alternative<int64_t>(plugin->calls()[0].args[2]));
    plugin->Clear();
    native->Vibrator(1, 2);
    EXPECT_TRUE(std::holds_alternative<int32_t>(plugin->calls()[0].args[0]));
}

// Results are scripted by method name, and a later SetResult for the same name replaces the
// earlier one, as the two getDeviceInfo answers show.
TEST_F(NativeModuleTest, ResultsComeBackTyped) {
    plugin->SetResult("isVideoAdsReady", {true});
    plugin->SetResult("getPkgType", {std::string("apk")});
    plugin->SetResult("getDeviceInfo", {std::string("no object")});
    EXPECT_TRUE(native->IsVideoAdsReady("x"));
    EXPECT_EQ(native->GetPkgType(), "apk");
    // Text that is no JSON object yields an empty object rather than null, so a caller can look up
    // keys without a null check.
    auto infoObj = native->GetDeviceInfo();
    ASSERT_TRUE(infoObj);
    EXPECT_EQ(infoObj->Count(), 0);
    plugin->SetResult("getDeviceInfo", {std::string(R"({"os":"x"})")});
    EXPECT_EQ(native->GetDeviceInfo()->Item("os")->OptString(), "x");
}

// The first call wraps its start callback as 2 and its finish callback as 3. The second has no
// start callback: it sends -1 and uses up no number, so its finish callback gets 4 and not 5.
TEST_F(NativeModuleTest, VideoIdsAreConsecutiveAndANullCallbackSendsMinusOne) {
    std::vector<std::string> seen;
    native->ShowVideoAds("", [&](JObjectPtr) { seen.push_back("start"); },
                         [&](JObjectPtr o) { seen.push_back(o && o->Item("Status")->OptBool(false) ? "done" : "no"); });
    native->ShowVideoAds("", nullptr, [&](JObjectPtr) { seen.push_back("finish2"); });
    EXPECT_EQ(plugin->CallTexts(),
              (std::vector<std::string>{"showVideoAds(\"\", 2, 3)", "showVideoAds(\"\", -1, 4)"}));
    // The finish callback is answered before the start callback, to show that answers are matched
    // by id and not by the order of wrapping.
    plugin->Answer(3, R"({"Status":true})");
    plugin->Answer(2, "{}");
    plugin->Answer(4, "cancelled");  // no object: the callback gets null
    EXPECT_EQ(seen, (std::vector<std::string>{"done", "start", "finish2"}));
}

// Uses a bare delegate without client or plug-in, so ids start at 1 here.
TEST(NativeDelegateTest, EachIdIsAnsweredOnceAndNeverReused) {
    NativeDelegate d;
    EXPECT_EQ(d.WrapCallback(nullptr), -1);
    // The counter holds the last id given out; wrapping null leaves it at 0.
    EXPECT_EQ(d.cbID(), 0);
    int calls = 0;
    JObjectPtr last;
    std::vector<int32_t> ids;
    for (int i = 0; i < 5; ++i) ids.push_back(d.WrapCallback([&](JObjectPtr o) { ++calls; last = o; }));
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3, 4, 5}));

    d.OnCallback(5, R"({"ok":1})");
    d.OnCallback(5, R"({"ok":2})");  // a second answer for 5
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(last);
    // Still the value of the first answer, so the second one did not reach the callback.
    EXPECT_EQ(last->Item("ok")->OptInt(0), 1);
    EXPECT_FALSE(d.IsWaiting(5));
    d.OnCallback(99, "{}");  // unknown
    // This is the id sent for a null callback, so an answer to it has to be ignored like an
    // unknown one.
    d.OnCallback(-1, "{}");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(d.WrapCallback([](JObjectPtr) {}), 6);  // 5 is not handed out again

    // A callback answered from inside itself runs once, and may wrap new callbacks.
    int inner = 0;
    int32_t nested = -1;
    // Declared before the wrap and captured by reference, because the callback needs an id that
    // exists only once WrapCallback has returned.
    int32_t self = 0;
    self = d.WrapCallback([&](JObjectPtr) {
        ++inner;
        // The entry must be gone before its callback runs; otherwise this call would enter the
        // same callback again without end.
        d.OnCallback(self, "{}");
        nested = d.WrapCallback([](JObjectPtr) {});
    });
    d.OnCallback(self, "[]");
    EXPECT_EQ(inner, 1);
    // Ids 1 to 6 are taken above, so self is 7 and the callback wrapped while it runs gets 8.
    EXPECT_EQ(nested, self + 1);
}

// The listener adds 1 for an object and 100 for null, so the total tells what arrived and how
// often. Registered twice, it runs twice: 2. RemoveEvent takes away one registration, and the
// unreadable text then reaches the other as null: 2 + 100 = 102. Removing both would leave 2,
// removing none would give 202.
TEST_F(NativeModuleTest, NativeEventsReachTheirListenersWhichStay) {
    int logouts = 0;
    NativeDelegate::EventListener l = [&](JObjectPtr o) { logouts += o ? 1 : 100; };
    native->RegisterEvent("User.Logout", l);
    native->RegisterEvent("User.Logout", l);
    plugin->RaiseEvent("User.Logout", "{}");
    EXPECT_EQ(logouts, 2);
    native->RemoveEvent("User.Logout", l);
    plugin->RaiseEvent("User.Logout", "not json");
    EXPECT_EQ(logouts, 102);
    // An event without listeners must simply pass.
    plugin->RaiseEvent("Nobody.Listens", "{}");
}

class DeviceIdTest : public platform_test::PlatformTest {};

// The id is looked for in a fixed order: the stored one, then the plug-in's answer with its blanks
// removed, then the engine's identifier. Whichever wins is stored under "UDID".
TEST_F(DeviceIdTest, StoredCleanedOrReplacedByTheEngineIdentifier) {
    const std::string engineId = NativeModule::SystemDeviceUniqueIdentifier();
    // The replacement rows mean something only if the engine's own identifier is usable.
    ASSERT_FALSE(engineId.empty());
    ASSERT_NE(engineId, NativeModule::ZERO_DEVICE_ID);
    struct Case {
        const char* what;
        std::string stored;       // "UDID" before
        std::string pluginAnswer;
        std::string expected;
        bool asksPlugin;
    };
    // The last row carries a trailing blank, so blanks have to be removed before the answer is
    // compared with ZERO_DEVICE_ID.
    const Case cases[] = {
        {"stored id is used", "STORED-1", "ignored", "STORED-1", false},
        {"blanks removed", "", " 12ab 34cd-56 ", "12ab34cd-56", true},
        {"empty answer", "", "", engineId, true},
        {"all-zero answer", "", "00000000-0000-0000-0000-000000000000", engineId, true},
        {"all zero with blanks", "", "00000000-0000-0000-0000-000000000000 ", engineId, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TestWorld world;  // a fresh preference store
        // The cached id belongs to the process and not to the module, so a new NativeModule alone
        // would still return the previous row's id.
        NativeModule::ClearCachedDeviceID();
        if (!c.stored.empty()) PlayerPrefsAES::SetString("UDID", c.stored);
        plugin->Clear();
        plugin->SetResult("getDeviceID", {c.pluginAnswer});
        NativeModule native;
        EXPECT_EQ(native.GetDeviceID(), c.expected);
        EXPECT_EQ(plugin->calls().size(), c.asksPlugin ? 1u : 0u);
        EXPECT_EQ(PlayerPrefsAES::GetString("UDID", ""), c.expected);
        // Cached from now on.
        plugin->Clear();
        // The second read must not reach the plug-in, even in the rows where the first one did.
        EXPECT_EQ(native.GetDeviceID(), c.expected);
        EXPECT_TRUE(plugin->calls().empty());
    }
}

TEST_F(NativeModuleTest, TVModeShowsTheAddressAsAQRCodeWithoutThePlugin) {
    client->Config->TVMode = true;
    std::string shown;
    NativeModule::ShowQRCode() = [&](const std::string& url) { shown = url; };
    native->OpenNativeView("https://example.invalid/feedback");
    EXPECT_EQ(shown, "https://example.invalid/feedback");
    EXPECT_TRUE(plugin->calls().empty());
}

// The component acts on the release of Escape, and the same release is played under two platform
// names.
TEST_F(NativeModuleTest, BackKeyQuitsOnAndroidOnly) {
    engine::InputState input;
    engine::Input::SetCurrent(&input);
    engine::GameObject* go = engine::GameObject::Create("Back");
    go->AddComponent<GameClient::NativeBackPress>();
    // The press and the release fall into separate input frames, so the second frame sees the key
    // go up. Step then lets the component look at that frame.
    auto releaseEscape = [&] {
        input.BeginFrame();
        input.SetKey(engine::KeyCode::Escape, true);
        input.BeginFrame();
        input.SetKey(engine::KeyCode::Escape, false);
        Step();
    };
    releaseEscape();
    EXPECT_TRUE(plugin->calls().empty());  // the test world runs on Linux

    engine::Application::State().platform = "Android";
    releaseEscape();
    EXPECT_EQ(plugin->CallTexts(), (std::vector<std::string>{"quit()"}));
    plugin->Clear();
    input.BeginFrame();  // nothing released in this frame
    // Without the new input frame above, this step would meet the same release again.
    Step();
    EXPECT_TRUE(plugin->calls().empty());
    // The input state is a local of this test, so the shared pointer to it is cleared before it
    // goes away.
    engine::Input::SetCurrent(nullptr);
}

}  // namespace
