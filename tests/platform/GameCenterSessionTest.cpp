// The game centre's session and its stored log, without the service: opening, keeping and closing
// sessions across pauses and restarts, the stored state read once per run, a damaged log set aside,
// the log's cap, and the alive stamp, which is written with or without a network.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "foundation/json/JArray.h"
#include "foundation/json/JToken.h"
#include "data/record/Defines.h"
#include "platform/client/Client.h"
#include "platform/gamecenter/GameCenterConfig.h"
#include "platform/modules/QuibGameCenter.h"
#include "platform/native/NativeModule.h"
#include "tests/platform/PlatformTestSupport.h"

namespace {

using QuibPlugin::QuibGameCenter;
using QuibPlugin::Data::Json::JObject;
using QuibPlugin::Data::Json::JObjectPtr;
using QuibPlugin::Data::Json::JToken;
using testing_support::LogContains;

// Checks how QuibGameCenter carries a session from one start to the next through PlayerPrefs. With
// no base address and the network reported as unreachable, entries pile up where they can be
// inspected and are not sent. A test seeds the preferences or lets Init write them, moves the
// simulated clock, calls Init again as a later start, and reads back the session id and the log.
// The alive stamp links the starts: its distance from the current time decides whether the old
// session goes on. The last test leaves this fixture and checks the identity that GameCenterConfig
// takes from a started client.
class FixedConfig : public QuibPlugin::QuibGameConfig {
public:
    std::string AppID() const override { return "APP"; }
    std::string UDID() const override { return "dev-1"; }
    std::string PkgType() const override { return "desktop"; }
    std::string PkgVersion() const override { return "12.3"; }
    JObjectPtr DeviceInfo() const override { return JObject::OptParse(R"({"os":"linux"})"); }
};

class GameCenterSessionTest : public ::testing::Test {
protected:
    GameCenterSessionTest() {
        // BASE_URL and the reachability function are static, so an address left by an earlier test
        // is cleared here before anything can be sent.
        QuibGameCenter::BASE_URL.clear();
        QuibGameCenter::NetworkReachable() = [] { return false; };
    }
    ~GameCenterSessionTest() override { QuibGameCenter::AppConfig.reset(); }

    void Init() { QuibGameCenter::Init(std::make_shared<FixedConfig>()); }
    // The stored log as "type:time" texts.
    std::vector<std::string> Stored() const {
        std::vector<std::string> out;
        auto parsed = JToken::OptParse(engine::PlayerPrefs::GetString(QuibGameCenter::KEY_SESSION_LOG), nullptr);
        // An unreadable log comes back as one marker text, so a comparison fails visibly and the
        // log is not mistaken for an empty one.
        if (!parsed || !parsed->GetArray()) return {"<not an array>"};
        for (const auto& e : *parsed->GetArray())
            out.push_back(e->Item("type")->OptString("") + ":" + std::to_string(e->Item("time")->OptLong(0)));
        return out;
    }
    int64_t Now() const { return tw.wallClock->UnixSeconds(); }
    void Away(double seconds) {
        // The stamp has to be written before the clock moves; the other way round the absence
        // would measure zero. No frame is stepped in between, so nothing renews it.
        QuibGameCenter::StoreAlive();
        tw.wallClock->Advance(seconds);
    }

    testing_support::TestWorld tw;
};

TEST_F(GameCenterSessionTest, AFirstStartOpensASessionThatAShortAbsenceKeepsAndALongOneCloses) {
    const int64_t t0 = Now();
    Init();
    QuibGameCenter::SetAccount("dev-1", "none");
    const std::string sid = QuibGameCenter::SessionID();
    EXPECT_TRUE(std::regex_match(sid, std::regex("[0-9a-f]{32}")));
    // The stored session is the id and its opening time, joined by a comma.
    EXPECT_EQ(engine::PlayerPrefs::GetString(QuibGameCenter::KEY_SESSION_NOW), sid + "," + std::to_string(t0));
    EXPECT_EQ(Stored(), (std::vector<std::string>{"open:" + std::to_string(t0), "login:" + std::to_string(t0)}));
    // Key orders as the service reads them.
    const auto entries = QuibGameCenter::WaitingEntries();
    EXPECT_EQ(entries[0]->ToString(), R"({"type":"open","sid":")" + sid + R"(","time":)" + std::to_string(t0) + "}");
    // Unlike "open", a "login" entry has its time before the sid.
    EXPECT_EQ(entries[1]->ToString(), R"({"type":"login","time":)" + std::to_string(t0) + R"(,"sid":")" + sid +
                                          R"(","uid":"dev-1","name":"none"})");
    EXPECT_EQ(QuibGameCenter::CurUid, "dev-1");
    ASSERT_NE(engine::GameObject::Find(QuibPlugin::QuibGameCenterBehaviour::OBJECT_NAME), nullptr);

    // 20 s away keeps the session and 40 s below ends it, so the limit lies between the two.
    Away(20);
    Init();
    EXPECT_EQ(QuibGameCenter::SessionID(), sid);
    EXPECT_EQ(Stored().size(), 2u);

    // Taken before leaving, because the closing entry must bear the last time the session was
    // alive and not the time of return. Here that is t0 + 20, while the new "open" is at t0 + 60.
    const int64_t stamp = Now();
    Away(40);
    Init();
    EXPECT_NE(QuibGameCenter::SessionID(), sid);
    EXPECT_EQ(Stored(), (std::vector<std::string>{"open:" + std::to_string(t0), "login:" + std::to_string(t0),
                                                  "close:" + std::to_string(stamp), "open:" + std::to_string(Now())}));
    // The closing entry names the session that ended, although SessionID() already returns the new
    // one.
    EXPECT_EQ(QuibGameCenter::WaitingEntries()[2]->Item("sid")->OptString(""), sid);
}

TEST_F(GameCenterSessionTest, TheStoredStateIsReadAtTheFirstStartOfARun) {
    // A previous run: a session 25 s old, alive 5 s ago, with two entries not yet reported.
    const int64_t now = Now();
    // The session is kept because the absence counts from the alive stamp, 5 s ago, and not from
    // the opening 25 s ago.
    engine::PlayerPrefs::SetString(QuibGameCenter::KEY_SESSION_NOW, "abc," + std::to_string(now - 25));
    engine::PlayerPrefs::SetString(QuibGameCenter::KEY_ALIVE, std::to_string(now - 5));
    engine::PlayerPrefs::SetString(QuibGameCenter::KEY_SESSION_LOG,
                                   R"([{"type":"open","sid":"abc","time":1},7,{"type":"valid","time":2}])");
    engine::PlayerPrefs::SetInt(QuibGameCenter::KEY_HB_INTERVAL, 60);
    engine::PlayerPrefs::SetString(QuibGameCenter::KEY_CONFIG, R"({"SupportIAP":true})");
    JObjectPtr raised;
    auto listener = QuibGameCenter::ConfigListener([&](JObjectPtr c) { raised = c; });
    // Has to be added before Init, which raises the stored configuration while it runs.
    QuibGameCenter::OnConfigInited.Add(listener);
    Init();
    QuibGameCenter::OnConfigInited.Remove(listener);
    EXPECT_EQ(QuibGameCenter::SessionID(), "abc");
    EXPECT_EQ(QuibGameCenter::HeartbeatInterval(), 60);
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->ToString(), R"({"SupportIAP":true})");
    // Only the objects of the stored log are entries.
    const auto waiting = QuibGameCenter::WaitingEntries();
    // The bare 7 is skipped, and as the session goes on, Init adds neither a "close" nor an
    // "open".
    ASSERT_EQ(waiting.size(), 2u);
    EXPECT_EQ(waiting[0]->Item("type")->OptString(""), "open");
    EXPECT_EQ(waiting[1]->Item("type")->OptString(""), "valid");
}

TEST_F(GameCenterSessionTest, AStampAfterNowOpensWithoutClosingAndAnUnreadableLogIsSetAside) {
    const int64_t now = Now();
    engine::PlayerPrefs::SetString(QuibGameCenter::KEY_SESSION_NOW, "old," + std::to_string(now - 100));
    // The absence comes out as -3600 s, which says nothing about when the old session ended, so it
    // gets no closing entry.
    engine::PlayerPrefs::SetString(QuibGameCenter::KEY_ALIVE, std::to_string(now + 3600));  // clock set back
    engine::PlayerPrefs::SetString(QuibGameCenter::KEY_SESSION_LOG, "[{\"type\":\"open\"");
    {
        testing_support::ExpectErrors damaged;
        Init();
    }
    EXPECT_TRUE(LogContains("not a JSON array"));
    // The damaged text is kept under a second key, so starting a fresh log does not destroy it.
    EXPECT_EQ(engine::PlayerPrefs::GetString(std::string(QuibGameCenter::KEY_SESSION_LOG) + ".unreadable"),
              "[{\"type\":\"open\"");
    EXPECT_NE(QuibGameCenter::SessionID(), "old");
    EXPECT_EQ(Stored(), (std::vector<std::string>{"open:" + std::to_string(now)}));
}

TEST_F(GameCenterSessionTest, TheStoredLogKeepsItsNewestEntriesWithinItsCap) {
    Init();
    // With the "open" from Init this makes 21 entries more than the cap, so the "open" and the
    // first 20 "valid" entries are dropped. Nothing is sent meanwhile that could make room.
    for (size_t i = 0; i < QuibGameCenter::kMaxStoredEntries + 20; ++i) QuibGameCenter::SetTodayValid();
    EXPECT_EQ(Stored().size(), QuibGameCenter::kMaxStoredEntries);
    // rfind with position 0 can match only at the very start, so this tests the prefix.
    EXPECT_EQ(Stored().front().rfind("valid:", 0), 0u);  // the first "open" was the oldest
    // 21 entries are dropped, but the warning is logged just once.
    EXPECT_EQ(testing_support::CountLogs("session log is full"), 1);
}

TEST_F(GameCenterSessionTest, OfflineTheAliveStampIsStillWrittenAndNoHeartbeatIsDue) {
    // With an interval of 1 s, many heartbeats would fall due in the 10.5 s below if the network
    // were reachable.
    engine::PlayerPrefs::SetInt(QuibGameCenter::KEY_HB_INTERVAL, 1);
    Init();
    EXPECT_EQ(engine::PlayerPrefs::GetString(QuibGameCenter::KEY_ALIVE), "");
    // No stamp after 9.5 s but one after 10.5 s: the first is written about 10 s after the start,
    // and Init itself writes none.
    tw.StepSeconds(9.5);
    EXPECT_EQ(engine::PlayerPrefs::GetString(QuibGameCenter::KEY_ALIVE), "");
    tw.StepSeconds(1);
    // The fallback "0" keeps stoll from throwing when the key is missing; the range check then
    // fails instead.
    const int64_t stamp = std::stoll(engine::PlayerPrefs::GetString(QuibGameCenter::KEY_ALIVE, "0"));
    // One second of slack, because the stamp is written shortly before the check and both are
    // whole seconds.
    EXPECT_GE(stamp, Now() - 1);
    EXPECT_LE(stamp, Now());
    // No address: the entries stay, nothing went out.
    EXPECT_EQ(QuibGameCenter::WaitingEntries().size(), 1u);
    EXPECT_FALSE(QuibGameCenter::ReportInFlight());
    EXPECT_FALSE(LogContains("Client.Alive"));
}

}  // namespace

namespace {

using GameCenterIdentityTest = platform_test::PlatformTest;

TEST_F(GameCenterIdentityTest, NamesTheGameTheDeviceAndThePackageVersionWithItsPatch) {
    GameClient::Client* client = StartClient();
    // Set by hand, so the expected "12.0" does not depend on the shipped configuration file.
    client->Config->VersionCode = 12;
    // Takes no arguments: its answers follow the client started above, so that start has to come
    // first.
    GameClient::GameCenterConfig config;
    EXPECT_EQ(config.PkgVersion(), "12.0");  // no patch yet
    EXPECT_EQ(config.AppID(), std::string(GameClient::Defines::QUIB_GAME_CENTER_APPID));
    EXPECT_EQ(config.UDID(), client->Native->GetDeviceID());
    // Without this, two empty ids would pass the comparison above.
    EXPECT_FALSE(config.UDID().empty());
}

}  // namespace
