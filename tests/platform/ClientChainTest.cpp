// The client's start-up chain against the recording plug-in: every plug-in call in order, the
// continuation of each module only after the previous one called back, the finish order (Ready, the
// end line, the callback, then initialised), pause and resume, and the restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/device/DesktopNativePlugin.h"
#include "platform/client/EventModule.h"
#include "platform/modules/AdsModule.h"
#include "platform/modules/AnalytcsModule.h"
#include "platform/modules/IAPModule.h"
#include "platform/modules/LoginModule.h"
#include "platform/modules/NotificationModule.h"
#include "platform/client/PlatformTypes.h"
#include "platform/modules/QuibGameCenter.h"
#include "tests/platform/PlatformTestSupport.h"

namespace {

using GameClient::Client;
using platform_test::kInitReply;
using testing_support::LogContains;

using ChainTest = platform_test::PlatformTest;

TEST_F(ChainTest, WaitsForTheNativeReplyThenRunsEveryModuleInOrder) {
    Client* client = Client::Create();
    ASSERT_EQ(Client::Ins(), client);
    EXPECT_EQ(client->gameObject()->name(), "Client");
    EXPECT_EQ(client->gameObject()->scene(), &tw.world->persistentScene());

    struct Seen {
        bool ran = false;
        bool initedDuring = true;
        bool endLogged = false;
        std::vector<std::string> callsDuring;
    } seen;
    client->Init([&] {
        seen.ran = true;
        seen.initedDuring = Client::IsInited();
        seen.endLogged = LogContains("客户端初始化结束");
        seen.callsDuring = plugin->CallTexts();
    });

    // The native module is the first: nothing else runs until the plug-in answers "init".
    EXPECT_EQ(plugin->CallTexts(), (std::vector<std::string>{"setCallback(<receiver>)", "init(1)"}));
    EXPECT_TRUE(LogContains("客户端开始初始化"));
    EXPECT_FALSE(LogContains("客户端初始化结束"));
    EXPECT_FALSE(seen.ran);
    EXPECT_FALSE(Client::IsInited());
    ASSERT_EQ(client->modList.size(), 7u);
    EXPECT_EQ(client->modList[0], static_cast<GameClient::BaseModule*>(client->Native));
    EXPECT_EQ(client->modList[1], static_cast<GameClient::BaseModule*>(client->Event));
    EXPECT_EQ(client->modList[2], static_cast<GameClient::BaseModule*>(client->Ads));
    EXPECT_EQ(client->modList[3], static_cast<GameClient::BaseModule*>(client->Analytcs));
    EXPECT_EQ(client->modList[4], static_cast<GameClient::BaseModule*>(client->Login));
    EXPECT_EQ(client->modList[5], static_cast<GameClient::BaseModule*>(client->IAP));
    EXPECT_EQ(client->modList[6], static_cast<GameClient::BaseModule*>(client->Notification));

    plugin->Answer(1, kInitReply);

    // The analytics module starts the game centre first, whose configuration event builds the
    // feedback address with the device id; the SDK session and the account come after it.
    const std::vector<std::string> chain{"setCallback(<receiver>)", "init(1)",          "getDeviceID()",
                                         "getZemAppID()",           "getChannelName()", "cleanNotification()"};
    ASSERT_TRUE(seen.ran);
    EXPECT_FALSE(seen.initedDuring);
    EXPECT_TRUE(seen.endLogged);
    // The ads module called back before asking for "initAds": the request comes after everything else.
    EXPECT_EQ(seen.callsDuring, chain);
    std::vector<std::string> all = chain;
    all.push_back("initAds()");
    EXPECT_EQ(plugin->CallTexts(), all);
    EXPECT_TRUE(Client::IsInited());

    // The reply reached the configuration and the login module.
    EXPECT_EQ(client->Config->TypeName, "phone");
    EXPECT_TRUE(client->Config->CanAutoLogin);
    EXPECT_TRUE(client->Config->SupportPay);
    EXPECT_FALSE(client->Config->SupportQuit);
    EXPECT_EQ(client->Config->KestoAppID, "K1");
    ASSERT_TRUE(client->Login->LoginData);
    EXPECT_EQ(client->Login->LoginData->Item("uid")->OptString(), "7");
    // The analytics module opened a session and named the account with the device id.
    EXPECT_EQ(analytics->sessionsStarted, 1);
    EXPECT_EQ(analytics->accountName, "none");
    EXPECT_EQ(analytics->accountId, client->Native->GetDeviceID());
}

TEST_F(ChainTest, ANullFinishCallbackStillFinishes) {
    Client* client = StartClient(nullptr);
    EXPECT_TRUE(client->Inited);
    EXPECT_TRUE(LogContains("客户端开始初始化"));
    EXPECT_TRUE(LogContains("客户端初始化结束"));
}

TEST_F(ChainTest, ANativeModuleThatNeverAnswersStopsTheStartUpThere) {
    Client* client = Client::Create();
    bool finished = false;
    client->Init([&] { finished = true; });
    Step(10);
    tw.world->SendApplicationPause(true);
    tw.world->SendApplicationPause(false);
    // Nothing after the native module ran: no analytics, no notifications, no ads, no pause handling.
    EXPECT_EQ(plugin->CallTexts(), (std::vector<std::string>{"setCallback(<receiver>)", "init(1)"}));
    EXPECT_FALSE(finished);
    EXPECT_FALSE(Client::IsInited());
    EXPECT_EQ(analytics->sessionsStarted, 0);
    EXPECT_EQ(analytics->sessionsEnded, 0);
    EXPECT_FALSE(LogContains("客户端初始化结束"));
}

TEST_F(ChainTest, AReplyThatIsNoObjectAppliesAnEmptyNativeConfig) {
    Client* client = Client::Create();
    client->Init({});
    plugin->Answer(1, "not json");
    EXPECT_TRUE(client->Inited);
    EXPECT_EQ(client->Config->TypeName, "test");
    EXPECT_EQ(client->Config->KestoAppID, "");
    EXPECT_FALSE(client->Login->LoginData);
    EXPECT_TRUE(LogContains("\"init\" reply is no JSON object", engine::LogLevel::Warning));
}

TEST_F(ChainTest, PauseAndResumeReachAnalyticsAndNotificationsOnceInitialised) {
    Client* client = StartClient();
    auto info = std::make_shared<GameClient::NotificationInfo>();
    info->Message = "daily";
    info->Time.Hour = 8;
    info->Time.Minute = 30;
    client->Notification->AddRepeat(info);
    client->Notification->AddRepeat(info);
    plugin->Clear();

    tw.world->SendApplicationPause(true);
    EXPECT_FALSE(analytics->sessionOpen);
    EXPECT_EQ(analytics->sessionsEnded, 1);
    ASSERT_EQ(plugin->calls().size(), 1u);  // one entry, although it was added twice
    EXPECT_EQ(plugin->calls()[0].name, "localNotification");
    EXPECT_TRUE(engine::ArgBool(plugin->calls()[0].args, 3));
    // 2026-01-01 08:30:00 UTC (the test world's clock, zone offset 0).
    EXPECT_EQ(engine::ArgInt(plugin->calls()[0].args, 2), 1767225600000LL + (8 * 3600 + 30 * 60) * 1000LL);

    plugin->Clear();
    tw.world->SendApplicationPause(false);
    EXPECT_TRUE(analytics->sessionOpen);
    EXPECT_EQ(analytics->sessionsStarted, 2);
    EXPECT_EQ(plugin->CallTexts(),
              (std::vector<std::string>{"getZemAppID()", "getChannelName()", "cleanNotification()"}));
}

TEST_F(ChainTest, AnswersAfterTheClientIsGoneAreDropped) {
    Client* client = Client::Create();
    bool finished = false;
    client->Init([&] { finished = true; });
    client->Destroy();
    EXPECT_EQ(Client::Ins(), nullptr);
    Step();
    plugin->Answer(1, kInitReply);
    plugin->RaiseEvent("User.Logout", "{}");
    EXPECT_FALSE(finished);
}

TEST_F(ChainTest, RestartTearsEverythingDownAndANewClientStartsAfresh) {
    Client* first = StartClient();
    engine::GameObject* sceneObject = engine::GameObject::Create("Board");
    engine::GameObject* kept = engine::GameObject::Create("GameMaster");
    engine::DontDestroyOnLoad(kept);
    engine::Ref<engine::GameObject> boardRef(sceneObject), keptRef(kept), clientRef(first->gameObject());
    const size_t listenersBefore = QuibPlugin::QuibGameCenter::OnConfigInited.Count();

    {
        testing_support::ExpectErrors noScene;  // this world has no scene "Main" to load
        first->RestartGame();
        EXPECT_FALSE(boardRef);
        EXPECT_FALSE(keptRef);
        EXPECT_FALSE(clientRef);
        EXPECT_EQ(Client::Ins(), nullptr);
        Step();
        EXPECT_TRUE(LogContains("RestartGame destroys \"Board\""));
        EXPECT_TRUE(LogContains("RestartGame destroys persistent \"Client\""));
    }
    // The freed configuration left the game centre's event: a delivery now reaches nobody.
    EXPECT_EQ(QuibPlugin::QuibGameCenter::OnConfigInited.Count(), listenersBefore - 1);
    QuibPlugin::QuibGameCenter::DeliverConfig(std::make_shared<QuibPlugin::Data::Json::JObject>());

    plugin->Clear();
    Client* second = Client::Create();
    int changes = 0;
    second->Config->OnChange.Add([&] { ++changes; });
    second->Init({});
    plugin->Answer(1, kInitReply);
    EXPECT_TRUE(Client::IsInited());
    // The new delegate counts from 1 again.
    EXPECT_EQ(plugin->CallTexts()[1], "init(1)");
    // The game centre's start raised its configuration once; the delivery raises it once more.
    EXPECT_EQ(changes, 1);
    QuibPlugin::QuibGameCenter::DeliverConfig(nullptr);
    EXPECT_EQ(changes, 2);
}

TEST_F(ChainTest, TheDesktopStandInFinishesTheStartUpOnTheNextFrame) {
    auto previous = engine::NativePlugin::Install(std::make_unique<engine::DesktopNativePlugin>());
    Client* client = Client::Create();
    bool finished = false;
    client->Init([&] { finished = true; });
    EXPECT_FALSE(finished);  // the stand-in never answers inside the call
    Step(2);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(Client::IsInited());
    EXPECT_EQ(client->Config->TypeName, "Desktop");
    EXPECT_TRUE(client->Config->SupportQuit);
    client->Destroy();
    Step();
    engine::NativePlugin::Install(std::move(previous));
}

TEST_F(ChainTest, ModulesCanBeAddedByTypeName) {
    Client* client = Client::Create();
    RegisterPlatformTypes();
    EXPECT_NE(dynamic_cast<GameClient::IAPModule*>(client->AddModule("IAPModule")), nullptr);
    EXPECT_EQ(client->modList.size(), 1u);
    testing_support::ExpectErrors unknown;
    EXPECT_EQ(client->AddModule("NoSuchModule"), nullptr);
    EXPECT_TRUE(LogContains("no module type \"NoSuchModule\""));
    EXPECT_EQ(client->modList.size(), 1u);
}

}  // namespace
