// The game centre against a real HTTP server on the loopback: the service call's answers and
// failures, the session-log upload (identity keys, the heartbeat and configuration it brings back,
// the retry with a growing pause while the service is down, a service error dropping the report),
// and the three pay-order calls with what the store and the balance receive.
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"
#include "foundation/json/JToken.h"
#include "platform/gamecenter/QuibGamePayOrder.h"
#include "platform/modules/QuibGameCenter.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestWorld.h"

namespace {

using QuibPlugin::QuibGameCenter;
using QuibPlugin::QuibGamePayOrder;
using QuibPlugin::Data::Json::JArrayPtr;
using QuibPlugin::Data::Json::JObject;
using QuibPlugin::Data::Json::JObjectPtr;
using QuibPlugin::Data::Json::JToken;
using QuibPlugin::Data::Json::JTokenPtr;
using testing_support::LoopbackServer;
using testing_support::StepUntil;

// Runs QuibGameCenter and QuibGamePayOrder against a loopback server whose one POST handler
// records the "A" and "P" parameters of a request and answers from a table keyed by action. A test
// fills the table, starts a call, steps the world until a callback or a recorded request shows up,
// and then checks both what was sent and what came back. The handler runs outside the test's
// thread, so the record and the table share a mutex. The fixed identity given here lets whole
// request texts be compared. BASE_URL, AppConfig and CurUid are static, so the fixture sets them
// before a test and clears them after it.
class FixedConfig : public QuibPlugin::QuibGameConfig {
public:
    std::string AppID() const override { return "APP"; }
    std::string UDID() const override { return "dev-1"; }
    std::string PkgType() const override { return "desktop"; }
    std::string PkgVersion() const override { return "12.3"; }
    JObjectPtr DeviceInfo() const override { return JObject::OptParse(R"({"os":"linux"})"); }
};

// One request as the service saw it.
struct Seen {
    std::string action;
    // Null when "P" does not parse as an object, so check it before use where the request itself
    // is under test.
    JObjectPtr p;
};

class GameCenterServiceTest : public ::testing::Test {
protected:
    GameCenterServiceTest() : srv(64, 60) {
        engine::Resources::SetRoots({std::string(SKY_SOURCE_DIR) + "/resources"});  // the preferences' key
        srv.http().Post("/api", [this](const httplib::Request& q, httplib::Response& r) {
            Seen s{q.get_param_value("A"), JObject::OptParse(q.get_param_value("P"), nullptr)};
            std::string body;
            {
                // The lock covers the record and the lookup only. The slow answer below waits
                // without it, or Requests() would block the test's thread for as long.
                std::lock_guard<std::mutex> lock(mutex);
                seen.push_back(s);
                auto it = answers.find(s.action);
                // An action without a prepared answer succeeds with an empty result, so calls a
                // test does not care about, such as the heartbeat, need no setup.
                body = it != answers.end() ? it->second : std::string(R"({"P":{}})");
            }
            // "<slow>" and "<huge>" are markers between the tests and this handler and are never
            // sent as they stand.
            if (body == "<slow>") {
                srv.Hold(5);
                body = R"({"P":{}})";
            }
            // The filler is 1,048,576 characters; with the 8 characters around it the body has
            // 1,048,584 bytes, which the client is expected to refuse.
            if (body == "<huge>") body = R"({"P":")" + std::string(1u << 20, 'x') + R"("})";
            r.set_content(body, "application/json");
        });
        srv.Start();
        // Must follow Start, as the address is taken from the running server.
        QuibGameCenter::BASE_URL = srv.Url();
        QuibGameCenter::AppConfig = std::make_shared<FixedConfig>();
        QuibGameCenter::CurUid = "u-9";
    }
    ~GameCenterServiceTest() override {
        // The world goes first, while the server and the static settings it may use still exist.
        tw.world.reset();
        // The mutex, the record and the answers are declared after srv and so are destroyed before
        // it; a handler still running then would use dead members. Stopping here prevents that.
        srv.Stop();
        QuibGameCenter::BASE_URL.clear();
        QuibGameCenter::AppConfig.reset();
        QuibGameCenter::CurUid.clear();
    }

    // Replaces an earlier answer for the same action and counts from the next request on.
    void Answer(const std::string& action, const std::string& body) {
        std::lock_guard<std::mutex> lock(mutex);
        answers[action] = body;
    }
    // Returns a copy, so a test can index into it without the lock while the handler goes on
    // appending.
    std::vector<Seen> Requests() {
        std::lock_guard<std::mutex> lock(mutex);
        return seen;
    }
    // Takes no lock of its own: Requests() locks already, and locking a std::mutex twice in one
    // thread is undefined behaviour.
    std::vector<Seen> Requests(const std::string& action) {
        std::vector<Seen> out;
        for (auto& s : Requests())
            if (s.action == action) out.push_back(s);
        return out;
    }

    testing_support::TestWorld tw;
    LoopbackServer srv;
    std::mutex mutex;
    std::vector<Seen> seen;
    std::map<std::string, std::string> answers;
};

TEST_F(GameCenterServiceTest, TheServiceCallTellsNetworkAndServiceFailuresApart) {
    struct Case {
        const char* name;
        std::string body;  // the service's answer to "Test.Call"
        bool closedPort;
        // Only tells whether there is a network error text; its wording is not compared.
        bool netError;
        std::string serviceError;
        std::string result;  // JSON text, "" for none
    };
    // The error text decides first, and an empty "E" is no error: {"E":"","P":[1]} gives the
    // result [1]. An answer with neither key is a success with a null result. A body that arrives
    // but is not a JSON object counts as a service error, while a time-out, an oversized body or a
    // refused connection counts as a network error.
    const std::vector<Case> cases{
        {"normal", R"({"P":{"a":1}})", false, false, "", R"({"a":1})"},
        {"service error", R"({"E":"no such app"})", false, false, "no such app", ""},
        {"empty error text", R"({"E":"","P":[1]})", false, false, "", "[1]"},
        {"no result", R"({})", false, false, "", ""},
        {"malformed JSON", R"({"P":)", false, false, "Response format error!", ""},
        {"not an object", R"([1,2])", false, false, "Response format error!", ""},
        {"empty body", "", false, false, "Response format error!", ""},
        {"slow past the time-out", "<slow>", false, true, "", ""},
        {"oversized body", "<huge>", false, true, "", ""},
        {"closed port", "", true, true, "", ""},
    };
    for (const Case& c : cases) {
        Answer("Test.Call", c.body);
        // Set anew in each round, so the closed port cannot carry over to another case.
        QuibGameCenter::BASE_URL = c.closedPort ? "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort())
                                                : srv.Url();
        bool done = false;
        std::string net, service;
        JTokenPtr result;
        QuibGameCenter::RequestAPI("Test.Call", JObject::OptParse(R"({"k":"v w&x"})"),
                                   [&](const std::string& n, const std::string& s, JTokenPtr r) {
                                       done = true;
                                       net = n;
                                       service = s;
                                       result = r;
                                   });
        ASSERT_TRUE(StepUntil(tw, [&] { return done; }, 20)) << c.name;
        EXPECT_EQ(!net.empty(), c.netError) << c.name << ": " << net;
        EXPECT_EQ(service, c.serviceError) << c.name;
        EXPECT_EQ(result ? result->ToString() : std::string(), c.result) << c.name;
    }
    const auto calls = Requests("Test.Call");
    ASSERT_FALSE(calls.empty());
    ASSERT_TRUE(calls[0].p);
    // The blank and the "&" would split or alter a form field if sent unescaped; the text arriving
    // unchanged shows that the parameters are encoded.
    EXPECT_EQ(calls[0].p->ToString(), R"({"k":"v w&x"})");
}

TEST_F(GameCenterServiceTest, TheFirstReportCarriesTheIdentityAndBringsBackTheHeartbeatAndConfiguration) {
    // Has to be in place before Init, whose "open" entry starts the report.
    Answer("Client.Report", R"({"P":{"hbTime":2,"config":{"SupportIAP":true}}})");
    JObjectPtr raised;
    // Kept in a variable because Remove needs the same listener again, and it must be removed
    // before the captured local goes away.
    auto listener = QuibGameCenter::ConfigListener([&](JObjectPtr c) { raised = c; });
    QuibGameCenter::OnConfigInited.Add(listener);
    // Null leaves the AppConfig set by the fixture in use, as the "APP" identity below shows.
    QuibGameCenter::Init(nullptr);
    // Called before the world is stepped, so "open" and "login" travel in one report.
    QuibGameCenter::SetAccount("dev-1", "none");
    // The interval becomes 2 only through "hbTime", so this waits for the reply to be handled and
    // not just for the request to arrive.
    ASSERT_TRUE(StepUntil(tw, [&] { return QuibGameCenter::HeartbeatInterval() == 2; }));
    QuibGameCenter::OnConfigInited.Remove(listener);

    const auto reports = Requests("Client.Report");
    ASSERT_EQ(reports.size(), 1u);
    JObjectPtr p = reports[0].p;
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Item("logs")->Count(), 2);
    EXPECT_EQ(p->Item("logs")->Item(0)->Item("type")->OptString(""), "open");
    EXPECT_EQ(p->Item("logs")->Item(1)->Item("type")->OptString(""), "login");
    EXPECT_EQ(p->Item("appId")->OptString(""), "APP");
    EXPECT_EQ(p->Item("pkgType")->OptString(""), "desktop");
    EXPECT_EQ(p->Item("pkgVersion")->OptString(""), "12.3");
    EXPECT_EQ(p->Item("udid")->OptString(""), "dev-1");
    EXPECT_EQ(p->Item("info")->ToString(), R"({"os":"linux"})");
    EXPECT_NEAR(static_cast<double>(p->Item("time")->OptLong(0)), static_cast<double>(tw.wallClock->UnixSeconds()), 2);
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->ToString(), R"({"SupportIAP":true})");
    // The configuration and the interval are stored as well, so the next run can start from them
    // before the service has answered.
    EXPECT_EQ(engine::PlayerPrefs::GetString(QuibGameCenter::KEY_CONFIG), R"({"SupportIAP":true})");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(QuibGameCenter::KEY_HB_INTERVAL), 2);
    // The stored log is emptied once the service has accepted the entries.
    EXPECT_EQ(engine::PlayerPrefs::GetString(QuibGameCenter::KEY_SESSION_LOG), "[]");

    // The heartbeat follows every 2 s with the session id; a report without "open" names no identity.
    tw.StepSeconds(4.1);
    ASSERT_TRUE(StepUntil(tw, [&] { return Requests("Client.Alive").size() >= 2; }));
    EXPECT_EQ(Requests("Client.Alive")[0].p->ToString(), R"({"sessionId":")" + QuibGameCenter::SessionID() + R"("})");
    QuibGameCenter::SetTodayValid();
    ASSERT_TRUE(StepUntil(tw, [&] { return Requests("Client.Report").size() == 2; }));
    EXPECT_FALSE(Requests("Client.Report")[1].p->ContainsKey("appId"));
}

TEST_F(GameCenterServiceTest, WhileTheServiceIsDownTheReportWaitsLongerEachTimeAndKeepsNewerEntriesBehind) {
    // The server keeps running throughout; the service is "down" only because the address points
    // to a closed port, and it comes back by restoring this one.
    const std::string up = srv.Url();
    QuibGameCenter::BASE_URL = "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort());
    QuibGameCenter::Init(nullptr);  // "open"
    int failures = 0;
    std::vector<double> failedAt;
    int frames = 0;
    // The limit of 1800 frames ends the loop if the retries never come; the assertion after it
    // then fails.
    while (failures < 3 && frames < 30 * 60) {
        tw.Step();
        ++frames;
        const int n = testing_support::CountLogs("Report failed");
        if (n > failures) {
            failures = n;
            // Time is counted in frames times the frame step, so the pauses are measured in
            // simulated time and do not depend on the machine's speed.
            failedAt.push_back(frames * tw.frameClock->step());
        }
    }
    ASSERT_EQ(failures, 3);
    // Not every frame: about 1 s, then 2 s between the tries.
    EXPECT_GE(failedAt[1] - failedAt[0], 0.9);
    // Failures at 0.1 s, 1.2 s and 3.3 s, for example, give gaps of 1.1 s and 2.1 s and pass both
    // bounds.
    EXPECT_GE(failedAt[2] - failedAt[1], 1.9);
    EXPECT_LT(failedAt[2], 8.0);

    QuibGameCenter::SetTodayValid();  // logged meanwhile
    QuibGameCenter::BASE_URL = up;
    // The request is recorded before its reply is handled. Without the in-flight check, the
    // entries could still be waiting when the list is tested below.
    ASSERT_TRUE(StepUntil(tw, [&] { return !Requests("Client.Report").empty() && !QuibGameCenter::ReportInFlight(); },
                          20));
    const auto logs = Requests("Client.Report")[0].p->Item("logs");
    // The newer entry joins the one that failed, behind it, so the service reads them in the order
    // they were logged.
    ASSERT_EQ(logs->Count(), 2);
    EXPECT_EQ(logs->Item(0)->Item("type")->OptString(""), "open");
    EXPECT_EQ(logs->Item(1)->Item("type")->OptString(""), "valid");
    EXPECT_TRUE(QuibGameCenter::WaitingEntries().empty());

    // A service error drops the report: its entries are not sent again.
    Answer("Client.Report", R"({"E":"refused"})");
    QuibGameCenter::SetTodayValid();
    ASSERT_TRUE(StepUntil(tw, [&] { return testing_support::LogContains("Report error: refused"); }));
    // Gives a retry time to show itself. The count stays at 2: the accepted report and the refused
    // one.
    tw.StepSeconds(3);
    EXPECT_EQ(Requests("Client.Report").size(), 2u);
    EXPECT_EQ(engine::PlayerPrefs::GetString(QuibGameCenter::KEY_SESSION_LOG), "[]");
}

// Product 102 comes first although its "order" is 2, and it has no "googlePlayID"; it must still
// be listed, as the expected count is 2.
constexpr const char* kCatalogue =
    R"({"P":[{"id":102,"name":"Pouch","payload":[330],"info":{"name":"Pouch","img":"Diamond2"},"usPrice":4.99,)"
    R"("cnPrice":30,"order":2},{"id":101,"name":"Handful","payload":[60],"info":{"name":"Handful"},)"
    R"("usPrice":0.99,"cnPrice":6,"order":1,"googlePlayID":"gp.101"}]})";

TEST_F(GameCenterServiceTest, TheCatalogueIsListedAndABrokenOrFailedOneStillAnswersEmpty) {
    struct Case {
        const char* body;
        size_t orders;
    };
    // The failing answers cover a product with missing fields, an object in place of the array, a
    // service error and a body that is not JSON. In each case the callback must still run, or a
    // caller waiting for the list would wait for good.
    const std::vector<Case> cases{
        {kCatalogue, 2},
        {R"({"P":[{"id":1,"name":"x"}]})", 0},
        {R"({"P":{"id":1}})", 0},
        {R"({"E":"closed"})", 0},
        {"<html>", 0},
    };
    for (const Case& c : cases) {
        testing_support::ExpectErrors broken;
        Answer("Order.GetList", c.body);
        bool answered = false;
        std::vector<QuibGamePayOrder> got;
        QuibGamePayOrder::GetOrderList([&](std::vector<QuibGamePayOrder> list) {
            answered = true;
            got = std::move(list);
        });
        ASSERT_TRUE(StepUntil(tw, [&] { return answered; })) << c.body;
        EXPECT_EQ(got.size(), c.orders) << c.body;
    }
    const auto asked = Requests("Order.GetList");
    ASSERT_FALSE(asked.empty());
    // The uid comes from CurUid and the other three values from AppConfig; the exact text also
    // fixes the key order.
    EXPECT_EQ(asked[0].p->ToString(), R"({"appId":"APP","pkgType":"desktop","udid":"dev-1","uid":"u-9"})");
}

TEST_F(GameCenterServiceTest, AnOrderIsCreatedBeforeTheStoreAndItsPayResultIsCreditedOnce) {
    auto order = QuibGamePayOrder::FromJson(JObject::OptParse(
        R"({"id":101,"name":"Handful","payload":[60],"info":{},"usPrice":0.99,"cnPrice":6,"order":1,"googlePlayID":"gp.101"})"));
    ASSERT_TRUE(order);
    // The prices differ from the order's own 0.99 and 6 on purpose: the store must receive the
    // service's 1.99 and 12.
    Answer("Order.CreateOrder", R"({"P":{"orderId":"T-7","usPrice":1.99,"cnPrice":12}})");
    std::string storeData;
    JObjectPtr answer;
    bool answered = false;
    order->StartPay(
        1, JObject::OptParse(R"({"productType":0,"desc":"60 diamonds","payType":"desktop"})"),
        [&](JObjectPtr store, QuibGamePayOrder::StoreCallback cb) {
            storeData = store->ToString();
            // The store answers at once, inside its own call, so StartPay has to cope with a
            // callback that comes back before the store function returns.
            cb(JObject::OptParse(R"({"ok":true})"));
        },
        [&](JObjectPtr a) {
            answered = true;
            answer = a;
        });
    ASSERT_TRUE(StepUntil(tw, [&] { return answered; }));
    ASSERT_TRUE(answer);
    // "storeID" is taken from "googlePlayID", "orderId" from the service, and "desc" and "type"
    // from the extra object. Its "payType" is not passed to the store but goes to the service, as
    // the next check shows.
    EXPECT_EQ(storeData, R"({"id":101,"name":"Handful","storeID":"gp.101","uid":"u-9","usPrice":1.99,"cnPrice":12.0,)"
                         R"("orderId":"T-7","count":1,"desc":"60 diamonds","type":0,"ext":{}})");
    EXPECT_EQ(Requests("Order.CreateOrder")[0].p->ToString(),
              R"({"appId":"APP","pkgType":"desktop","udid":"dev-1","uid":"u-9","id":101,"count":1,"payType":"desktop"})");

    // No order from the service: the store is never asked.
    Answer("Order.CreateOrder", R"({"P":{"usPrice":1}})");
    bool storeAsked = false;
    // Must be reset, or the wait below would end at once. The old answer stays set, so finding it
    // null afterwards shows that the callback delivered null.
    answered = false;
    order->StartPay(
        1, nullptr, [&](JObjectPtr, QuibGamePayOrder::StoreCallback cb) { storeAsked = true; cb(nullptr); },
        [&](JObjectPtr a) {
            answered = true;
            answer = a;
        });
    ASSERT_TRUE(StepUntil(tw, [&] { return answered; }));
    EXPECT_FALSE(storeAsked);
    EXPECT_FALSE(answer);

    // What was paid: the negative and the huge amount are refused; the same order pays once.
    Answer("Order.GetPayResult",
           R"({"P":[{"orderId":"T-7","payload":[60],"count":1},{"orderId":"T-8","payload":[-500,999999999],"count":1}]})");
    // Both rounds get the same reply. In the first, T-7 credits 60 while -500 and 999999999 from
    // T-8 are refused, giving [60]; in the second, T-7 is already known as credited, giving [].
    for (const char* expected : {"[60]", "[]"}) {
        bool got = false;
        JArrayPtr goods;
        QuibGamePayOrder::GetPayResult([&](JArrayPtr g) {
            got = true;
            goods = g;
        });
        ASSERT_TRUE(StepUntil(tw, [&] { return got; }));
        ASSERT_TRUE(goods);
        EXPECT_EQ(goods->ToString(), expected);
    }
    Answer("Order.GetPayResult", R"({"E":"later"})");
    bool got = false;
    // Starts as a non-null array, so a null at the end can only come from the callback. Null means
    // the request failed, while [] means there was nothing to credit.
    JArrayPtr goods = std::make_shared<QuibPlugin::Data::Json::JArray>();
    QuibGamePayOrder::GetPayResult([&](JArrayPtr g) {
        got = true;
        goods = g;
    });
    ASSERT_TRUE(StepUntil(tw, [&] { return got; }));
    EXPECT_FALSE(goods);
}

}  // namespace
