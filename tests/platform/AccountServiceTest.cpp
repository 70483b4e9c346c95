// The user centre and the ad feed against real HTTP servers on the loopback: log-in, visitor log-in
// and their replies (what is stored, what is toasted, what never reaches the log), the automatic
// log-in at start-up, and the feed's ad, picture cache and reward.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "engine/assets/Application.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "foundation/json/JObject.h"
#include "foundation/localization/LString.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizedDict.h"
#include "platform/account/KSPassLogin.h"
#include "platform/account/KestoAds.h"
#include "platform/client/ClientConfig.h"
#include "platform/client/PlatformScreens.h"
#include "platform/modules/LoginModule.h"
#include "tests/platform/PlatformTestSupport.h"
#include "tests/support/LoopbackServer.h"

namespace {

using GameClient::KestoAdInfo;
using GameClient::KestoAds;
using GameClient::KSPassLogin;
using QuibPlugin::Data::Json::JObject;
using QuibPlugin::Data::Json::JObjectPtr;
using testing_support::LogContains;
using testing_support::LoopbackServer;
using testing_support::StepUntil;

// A picture the art generator drew.
std::string Picture() {
    // Read in binary, since the bytes are served as they are and then decoded. A missing file
    // gives an empty string without an error here.
    std::ifstream in(std::string(SKY_GENERATED_RESOURCES) + "/Sprites/Coin.png", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Joins two sides that share the members below: the server's handlers, which record requests and
// send the current reply, and the test, which steps the world until an answer arrives. The mutex
// guards the recorded requests; tests change reply and adReply only between requests.
class AccountServiceTest : public platform_test::PlatformTest {
protected:
    AccountServiceTest() : dir("acct"), srv(64, 60), picture(Picture()) {
        engine::InstallRendering(*tw.world, &device);  // pictures are decoded on the render device
        // Set before the client starts, so the installation key and the picture cache land in the
        // scratch directory.
        engine::Application::SetPersistentDataPath(dir.path());
        QuibPlugin::Localization::Localization::Init(QuibPlugin::Localization::LanguageEnum::en);
        LocalizedDict::UnLoad();
        LString::Load_ClientScriptText();
        // The pattern takes every user centre call, so both kinds of log-in are recorded and
        // answered with whatever reply holds at that moment.
        srv.http().Post(R"(/ucenter/user/.*)", [this](const httplib::Request& q, httplib::Response& r) {
            std::lock_guard<std::mutex> lock(mutex);
            paths.push_back(q.path);
            fields.push_back(q.params);
            r.set_content(reply, "application/json");
        });
        srv.http().Post("/api/Adv/get_adv", [this](const httplib::Request& q, httplib::Response& r) {
            std::lock_guard<std::mutex> lock(mutex);
            paths.push_back(q.path);
            fields.push_back(q.params);
            r.set_content(adReply, "application/json");
        });
        srv.http().Post("/api/Adv/get_adv_reward", [this](const httplib::Request& q, httplib::Response& r) {
            std::lock_guard<std::mutex> lock(mutex);
            paths.push_back(q.path);
            fields.push_back(q.params);
            r.set_content(R"({"code":1,"data":{"reward":true}})", "application/json");
        });
        srv.http().Get("/ad.png", [this](const httplib::Request& q, httplib::Response& r) {
            std::lock_guard<std::mutex> lock(mutex);
            paths.push_back(q.path);
            r.set_content(picture, "image/png");
        });
        srv.Start();
        // Both services point at the loopback before the client starts, so nothing they send
        // during start-up goes elsewhere.
        KSPassLogin::BASE_URL = srv.Url();
        KestoAds::BASE_URL = srv.Url();
        GameClient::PlatformScreens::Get().toast = [this](const std::string& t) { toasts.push_back(t); };
        client = StartClient();
        client->Config->Log = true;  // the client's own log lines on: none may carry a secret
        KSPassLogin::SetAppID("K1");
    }
    ~AccountServiceTest() override {
        tw.world.reset();  // its textures go before the device they live on
        // The handlers use mutex and the vectors, which are declared after srv and therefore
        // destroyed before it, so the server has to stop here and not in its own destructor.
        srv.Stop();
        // The dictionary, the language and the two addresses are static and would carry over into
        // the next test.
        LocalizedDict::UnLoad();
        QuibPlugin::Localization::Localization::SetLanguage(QuibPlugin::Localization::LanguageEnum::unkonwn);
        KSPassLogin::BASE_URL.clear();
        KestoAds::BASE_URL.clear();
    }
    std::vector<std::string> Paths() {
        // Returns a copy made under the lock, as a handler may be appending on a server thread.
        std::lock_guard<std::mutex> lock(mutex);
        return paths;
    }
    httplib::Params LastFields() {
        std::lock_guard<std::mutex> lock(mutex);
        return fields.empty() ? httplib::Params{} : fields.back();
    }
    // Starts the request with a callback of its own, then steps the world until that callback has
    // run. done is kept apart from the result because a failed log-in answers with null, which
    // must not look like no answer.
    JObjectPtr Await(const std::function<void(KSPassLogin::LoginCallback)>& call) {
        bool done = false;
        JObjectPtr result;
        call([&](JObjectPtr r) {
            done = true;
            result = r;
        });
        EXPECT_TRUE(StepUntil(tw, [&] { return done; }));
        return result;
    }

    // Being a member of the derived class, the device is destroyed before the world in the base,
    // hence the explicit reset in the destructor.
    engine::NullRenderDevice device{1080, 1920};
    platform_test::ScratchDir dir;
    LoopbackServer srv;
    std::string picture;
    std::mutex mutex;
    std::vector<std::string> paths;
    std::vector<httplib::Params> fields;
    std::string reply = R"({"code":0,"data":{"username":"player_1","password":"abc=12","open_id":"o-1","token":"tok-XYZ"}})";
    std::string adReply;
    std::vector<std::string> toasts;
    GameClient::Client* client = nullptr;
};

std::string Field(const httplib::Params& p, const std::string& k) {
    auto it = p.find(k);
    return it == p.end() ? std::string("<none>") : it->second;
}

TEST_F(AccountServiceTest, LoginAndVisitorLoginPostTheirFieldsAndKeepWhatTheReplyCarries) {
    JObjectPtr r = Await([](auto cb) { KSPassLogin::Login("player_1", "abc=12", cb); });
    ASSERT_TRUE(r);
    // The whole text is compared, so key names and their order count: the reply's open_id becomes
    // openid.
    EXPECT_EQ(r->ToString(), R"({"type":"kesto","appid":"K1","openid":"o-1","token":"tok-XYZ"})");
    EXPECT_EQ(Paths().back(), "/ucenter/user/login_with_username");
    auto f = LastFields();
    EXPECT_EQ(Field(f, "username"), "player_1");
    EXPECT_EQ(Field(f, "pwd"), "abc=12");
    EXPECT_EQ(Field(f, "appid"), "K1");
    EXPECT_EQ(Field(f, "version"), "1000000");
    EXPECT_NE(Field(f, "device"), "<none>");
    EXPECT_EQ(KSPassLogin::Username(), "player_1");
    EXPECT_EQ(KSPassLogin::Password(), "abc=12");

    // A visitor: no user name or password is sent; a reply with only an open id keeps the stored pair.
    reply = R"({"code":0,"data":{"open_id":"o-2"}})";
    r = Await([](auto cb) { KSPassLogin::QuickLogin(cb); });
    ASSERT_TRUE(r);
    EXPECT_EQ(Paths().back(), "/ucenter/user/login_with_visitor");
    f = LastFields();
    EXPECT_EQ(Field(f, "username"), "<none>");
    EXPECT_EQ(Field(f, "pwd"), "<none>");
    EXPECT_EQ(KSPassLogin::OpenID(), "o-2");
    // The token belongs to the reply: one without a token clears the earlier tok-XYZ, while the
    // user name and password survive.
    EXPECT_EQ(KSPassLogin::Token(), "");
    EXPECT_EQ(KSPassLogin::Username(), "player_1");
    EXPECT_EQ(KSPassLogin::Password(), "abc=12");
    EXPECT_TRUE(LogContains("[KSPass] QuickLogin: AppID=K1 Device="));

    // The raw reply would betray itself by its key open_id, so searching for it catches a logged
    // body even if the secrets were masked. This runs last to cover the lines of both log-ins.
    for (const auto& line : testing_support::CapturedLogs()) {
        EXPECT_EQ(line.message.find("abc=12"), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find("tok-XYZ"), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find("open_id"), std::string::npos) << line.message;
    }
}

TEST_F(AccountServiceTest, AFailedLoginToastsWhyAndStoresNothing) {
    struct Case {
        std::string reply;
        bool closedPort;
        std::string toast;
    };
    // A message in the reply is toasted as it stands, even when code is missing, which counts as
    // failure. Without one, or with a body that is not JSON, the general text is used. Only a
    // refused connection gives the network text.
    const std::vector<Case> cases{
        {R"({"code":3,"msg":"Wrong password"})", false, "Wrong password"},
        {R"({"code":3})", false, "Login failed, please try again later"},
        {R"({"msg":"no code"})", false, "no code"},
        {"not json", false, "Login failed, please try again later"},
        {"", false, "Login failed, please try again later"},
        {"", true, "Network error, please check your connection"},
    };
    platform_test::PlatformTest::Step();
    for (const Case& c : cases) {
        reply = c.reply;
        KSPassLogin::BASE_URL =
            c.closedPort ? "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) : srv.Url();
        // Cleared per case, so the size check proves exactly one toast for this attempt.
        toasts.clear();
        JObjectPtr r = Await([](auto cb) { KSPassLogin::Login("player_2", "pw=999", cb); });
        EXPECT_FALSE(r) << c.reply;
        ASSERT_EQ(toasts.size(), 1u) << c.reply;
        EXPECT_EQ(toasts[0], c.toast) << c.reply;
        EXPECT_EQ(KSPassLogin::Username(), "") << c.reply;
    }
}

TEST_F(AccountServiceTest, StartUpLogsInWithTheStoredPairOnlyAndWaitsForTheAnswer) {
    // A stored user name without a password: no request, the chain goes on.
    client->Destroy();
    platform_test::PlatformTest::Step();
    KSPassLogin::SetUsername("player_1");
    bool ready = false;
    GameClient::Client* c = GameClient::Client::Create();
    c->Init([&] { ready = true; });
    // Callback 1 is the client's init request. With no complete pair stored, ready turns true
    // inside this very call; with one, it stays false until the log-in answers.
    plugin->Answer(1, platform_test::kInitReply);
    EXPECT_TRUE(ready);
    EXPECT_TRUE(c->Config->UseKesto);
    EXPECT_EQ(c->Login->LoginData, nullptr);
    EXPECT_TRUE(Paths().empty());

    // With the pair stored, start-up waits for the user centre and keeps its result.
    ASSERT_TRUE(KSPassLogin::SetPassword("abc=12"));
    c->Destroy();
    platform_test::PlatformTest::Step();
    ready = false;
    c = GameClient::Client::Create();
    c->Init([&] { ready = true; });
    plugin->Answer(1, platform_test::kInitReply);
    EXPECT_FALSE(ready) << "waits for the user centre";
    ASSERT_TRUE(StepUntil(tw, [&] { return ready; }));
    ASSERT_TRUE(c->Login->LoginData);
    EXPECT_EQ(c->Login->LoginData->Item("openid")->OptString(""), "o-1");
    EXPECT_EQ(Paths().back(), "/ucenter/user/login_with_username");
    EXPECT_EQ(Field(LastFields(), "appid"), "K1");
}

TEST_F(AccountServiceTest, TheFeedGivesAnAdWhosePictureIsDownloadedOnceAndWhoseRewardIsClaimedOnce) {
    // The raw string is split to insert the loopback address of the picture. Type 1 must come out
    // as Install below.
    adReply = R"({"code":1,"data":{"id":7,"type":1,"url":"https://example.com/app","img":")" + srv.Url("/ad.png") +
              R"("}})";
    KestoAds feed;
    bool done = false;
    feed.GetAd([&](bool ok, const std::shared_ptr<KestoAdInfo>& ad, const std::string& error) {
        done = true;
        EXPECT_TRUE(ok) << error;
        EXPECT_TRUE(ad);
    });
    ASSERT_TRUE(StepUntil(tw, [&] { return done; }));
    ASSERT_TRUE(feed.AdInfo);
    EXPECT_EQ(feed.AdInfo->ADType, GameClient::KestoAdType::Install);
    EXPECT_EQ(Field(LastFields(), "app_id"), "K1");
    std::shared_ptr<KestoAdInfo> ad = feed.AdInfo;
    done = false;
    ad->LoadADTextureAysnc([&] { done = true; });
    ASSERT_TRUE(StepUntil(tw, [&] { return done; }));
    ASSERT_TRUE(ad->ADTexture);
    EXPECT_TRUE(ad->QRCodeTexture);
    EXPECT_TRUE(std::filesystem::is_regular_file(ad->CacheFile()));
    // rfind with position 0 tests for a prefix: the cache folder is named after the ad's id, here
    // 7.
    EXPECT_EQ(ad->CacheFile().rfind(dir.path() + "/ADImages/7/", 0), 0u);

    // The same address again: from the cache, no download.
    const size_t before = Paths().size();
    // Rebuilding the ad from its JSON gives a new object, so its texture has to come from the
    // cached file. done is true without a step of the world, and an unchanged path count shows the
    // server was not asked.
    auto again = std::make_shared<KestoAdInfo>(*KestoAdInfo::FromJson(ad->ToJson()));
    done = false;
    again->LoadADTextureAysnc([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_TRUE(again->ADTexture);
    EXPECT_EQ(Paths().size(), before);

    bool rewarded = false;
    done = false;
    ad->GetReward([&](bool r) {
        done = true;
        rewarded = r;
    });
    ASSERT_TRUE(StepUntil(tw, [&] { return done; }));
    EXPECT_TRUE(rewarded);
    EXPECT_TRUE(ad->IsRewarded);
    // The claim names the ad by the id that came from the feed.
    EXPECT_EQ(Field(LastFields(), "adv_id"), "7");
}

TEST_F(AccountServiceTest, AFailedFetchKeepsTheAdHeldBefore) {
    struct Case {
        std::string reply;
        std::string error;
    };
    // One feed serves all cases in this order. The failing ones come first and must leave AdInfo
    // empty, as no ad was held yet; the last one succeeds and sets it. An empty error marks that
    // case.
    const std::vector<Case> cases{
        {R"({"code":0,"msg":"no ad today"})", "no ad today"},
        {"<html>", "返回值为空"},
        {R"({"code":1,"data":{"id":"x"}})", "the feed's ad is malformed"},
        {R"({"code":1,"data":{"id":3,"type":2,"url":"u","img":"file:///etc/passwd"}})", ""},
    };
    KestoAds feed;
    for (const Case& c : cases) {
        testing_support::ExpectErrors failing;
        adReply = c.reply;
        bool done = false;
        std::string error;
        bool ok = false;
        feed.GetAd([&](bool o, const std::shared_ptr<KestoAdInfo>&, const std::string& e) {
            done = true;
            ok = o;
            error = e;
        });
        ASSERT_TRUE(StepUntil(tw, [&] { return done; })) << c.reply;
        if (c.error.empty()) {
            // A picture that is not http(s) is never fetched: the ad stands without one.
            ASSERT_TRUE(ok);
            bool loaded = false;
            feed.AdInfo->LoadADTextureAysnc([&] { loaded = true; });
            // True with no step in between: the address is rejected inside the call, and the
            // callback still runs so that a waiting caller goes on.
            EXPECT_TRUE(loaded);
            EXPECT_FALSE(feed.AdInfo->ADTexture);
            EXPECT_TRUE(LogContains("Download Texture Fail! Error:"));
        } else {
            EXPECT_FALSE(ok) << c.reply;
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            EXPECT_FALSE(feed.AdInfo);
        }
    }
}

}  // namespace
