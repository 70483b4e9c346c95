// The RPC client against a WebSocket server on 127.0.0.1 speaking its frames: Ping and Pong, requests
// and pushes both ways with their answers, Kill, a dropped connection, requests answered offline on
// close (also when the component is disabled or destroyed), time-outs and the reconnect delays.
// Frames are driven one by one; between frames the test waits briefly for the sockets.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/json/Json.h"
#include "foundation/json/JObject.h"
#include "foundation/rpc/WsClient.h"
#include "foundation/rpc/WsTransport.h"
#include "foundation/security/AESUtil.h"
#include "tests/foundation/rpc/LoopbackServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace {

using QuibPlugin::Data::Json::JObject;
using QuibPlugin::RPC::RPCReq;
using QuibPlugin::RPC::RPCResp;
using QuibPlugin::RPC::WsAddress;
using QuibPlugin::RPC::WsClient;
using engine::json::JsonValue;
using rpc_test::LoopbackServer;

// Text that does not parse becomes a default JsonValue, so callers index the result without a
// check of their own.
JsonValue Frame(const std::string& text) {
    auto v = engine::json::Parse(text);
    return v ? *v : JsonValue();
}

std::string Text(const JsonValue& v) { return engine::json::Write(v); }

JsonValue Obj(std::initializer_list<std::pair<const char*, JsonValue>> members) {
    JsonValue o = JsonValue::MakeObject();
    for (const auto& [k, v] : members) o.Set(k, v);
    return o;
}

// A server that answers pings and the requests "Echo.Say" (its parameter back) and "Echo.Fail".
std::vector<std::string> EchoServer(const std::string& text) {
    // Runs on the server's thread, so it works from its argument alone. In these frames T is the
    // type, ID the request's number, A the action, P the parameter or result, E the error and EX
    // its extra object. The ID is copied into the answer because the client finds the waiting
    // request by it.
    JsonValue f = Frame(text);
    const std::string t = f["T"].AsString();
    if (t == "Ping") return {Text(Obj({{"T", "Pong"}, {"P", f["P"]}}))};
    if (t == "Req" && f["A"].AsString() == "Echo.Say") return {Text(Obj({{"T", "Resp"}, {"ID", f["ID"]}, {"P", f["P"]}}))};
    if (t == "Req" && f["A"].AsString() == "Echo.Fail")
        return {Text(Obj({{"T", "Resp"}, {"ID", f["ID"]}, {"E", "bad"}, {"EX", Obj({{"why", 1}})}}))};
    return {};
}

// Joins a real server on its own thread with a client that moves only when the test steps the
// world. A test calls Start, sets the client's options, then Connected, and waits with Until for
// whatever needs the sockets. Callbacks capture the test's local variables, which are gone before
// the fixture's members are destroyed, so a test with such callbacks ends the client itself,
// usually through Finish.
class WsClientTest : public ::testing::Test {
protected:
    // The server comes first because its port is needed for the URL. Nothing is connected yet,
    // which leaves room to set options and handlers. A second call replaces the server and the
    // client pointer, so the earlier client should be destroyed by then.
    void Start(LoopbackServer::Reply reply = {}) {
        server = std::make_unique<LoopbackServer>(std::move(reply));
        ASSERT_TRUE(server->ok());
        client = WsClient::Create();
        client->URL = server->Url();
    }
    // Frames until `done` holds (false when it never does within the budget). The server runs on its
    // own thread: on a loaded machine its side may need more real time than the frames take, so after
    // the frames it is given up to ten seconds more.
    // Game time runs at most a frame per 2 ms of real time: on a loaded machine a starved socket
    // thread must not see the client's time-outs and heartbeat (tens of game seconds) pass at once.
    bool Until(const std::function<bool()>& done, int frames = 3000) {
        const auto start = std::chrono::steady_clock::now();
        // Measured from the start of the call and looked at once the frame budget is used up, so a
        // wait that fails lasts about 30 seconds.
        const auto deadline = start + std::chrono::seconds(30);
        for (int stepped = 0;;) {
            // Checked before stepping, so a condition that already holds costs no game time. Once
            // the budget is spent no more frames run, and then only a change on the server's side
            // can still make it true.
            if (done()) return true;
            const auto now = std::chrono::steady_clock::now();
            if (stepped < frames) {
                // Frame number n is held back until 2n ms have passed: after 100 steps the next
                // one waits for the 200 ms mark, and the default 3000 frames take about 6 seconds
                // or more.
                if (now - start >= stepped * std::chrono::milliseconds(2)) {
                    tw.Step(1);
                    ++stepped;
                }
            } else if (now > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }
    void Connected() {
        client->Connect();
        ASSERT_TRUE(Until([&] { return client->IsConnected(); })) << "no link to the loopback server";
    }
    // The frames of type `t` the server has received.
    std::vector<JsonValue> ReceivedOf(const std::string& t) {
        std::vector<JsonValue> out;
        for (const auto& s : server->Received())
            if (JsonValue f = Frame(s); f["T"].AsString() == t) out.push_back(f);
        return out;
    }
    // The client goes while the test's callbacks still exist: closing answers whatever waits.
    void Finish() {
        if (client && client->IsAlive()) {
            engine::Destroy(client->gameObject());
            // Destroy takes effect at the end of a frame, so one more step is needed before the
            // callbacks have run and the client is really gone.
            tw.Step(1);
        }
    }
    static QuibPlugin::Data::Json::JObjectPtr JParam(const char* key, int value) {
        auto o = std::make_shared<JObject>();
        o->Set(key, value);
        return o;
    }

    std::unique_ptr<LoopbackServer> server;  // outlives the world: the client goes first
    testing_support::TestWorld tw;
    WsClient* client = nullptr;
};

// The accepted rows show the defaults: no port gives 80 for ws and 443 for wss, and no path gives
// "/". The scheme is matched in either case while the host keeps its spelling, and an IPv6 host
// loses its brackets. The refused rows cover another scheme, a missing host, ports that are 0,
// above 65535 or not a number, and a user name before the host.
TEST(WsAddress, WsAndWssAddressesAreAcceptedAndOthersRefused) {
    struct Case {
        const char* url;
        bool valid, secure;
        const char* host;
        int port;
        const char* path;
    } cases[] = {
        {"ws://127.0.0.1:9001/rpc", true, false, "127.0.0.1", 9001, "/rpc"},
        {"WS://Example.org", true, false, "Example.org", 80, "/"},
        {"wss://example.org/a?b=1", true, true, "example.org", 443, "/a?b=1"},
        {"ws://[::1]:8080/x", true, false, "::1", 8080, "/x"},
        {"http://example.org", false, false, "", 0, "/"},
        {"", false, false, "", 0, "/"},
        {"ws://", false, false, "", 0, "/"},
        {"ws://host:0/", false, false, "", 0, "/"},
        {"ws://host:70000/", false, false, "", 0, "/"},
        {"ws://host:abc/", false, false, "", 0, "/"},
        {"ws://user@host/", false, false, "", 0, "/"},
    };
    for (const Case& c : cases) {
        WsAddress a = WsAddress::Parse(c.url);
        EXPECT_EQ(a.valid, c.valid) << c.url;
        // A refused address is judged by its flag alone; the other columns of those rows are not
        // compared.
        if (!c.valid) continue;
        EXPECT_EQ(a.secure, c.secure) << c.url;
        EXPECT_EQ(a.host, c.host) << c.url;
        EXPECT_EQ(a.port, c.port) << c.url;
        EXPECT_EQ(a.path, c.path) << c.url;
    }
}

TEST_F(WsClientTest, ABadAddressIsLoggedAndDisablesTheComponent) {
    client = WsClient::Create();
    client->URL = "http://127.0.0.1/";
    testing_support::ExpectErrors allow;
    client->Connect();
    EXPECT_TRUE(testing_support::LogContains("[WS] URL错误:http://127.0.0.1/", engine::LogLevel::Error));
    EXPECT_FALSE(client->enabled());
    // The address is refused before an attempt is counted.
    EXPECT_EQ(client->connTry(), 0);
}

TEST_F(WsClientTest, RequestsAndPingsGoBothWaysWithTheirAnswers) {
    Start(EchoServer);
    client->AutoPing = true;
    int connected = 0;
    client->OnConnected.Add([&] { ++connected; });
    Connected();
    EXPECT_EQ(connected, 1);
    // The count is 1 while a first attempt is under way and returns to 0 once the link stands.
    EXPECT_EQ(client->connTry(), 0);

    // A request answered with its result, one answered with an error and its extra object.
    std::vector<RPCResp> answers;
    client->Req("Echo.Say", JParam("n", 7), [&](const RPCResp& r) { answers.push_back(r); });
    client->Req("Echo.Fail", nullptr, [&](const RPCResp& r) { answers.push_back(r); });
    // The order of the two answers is fixed, since the second request leaves the queue after the
    // first is answered. The indexes below rely on that.
    ASSERT_TRUE(Until([&] { return answers.size() == 2; }));
    EXPECT_TRUE(answers[0].Success());
    EXPECT_EQ(answers[0].Ret->ToString(), R"({"n":7})");
    EXPECT_EQ(answers[0].Req->Action, "Echo.Say");
    EXPECT_FALSE(answers[0].IsNetErr);
    EXPECT_EQ(answers[1].Error.value_or(""), "bad");
    EXPECT_EQ(answers[1].Extra->ToString(), R"({"why":1})");
    auto reqs = ReceivedOf("Req");
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_EQ(reqs[0]["ID"].AsInt(), 1);
    EXPECT_EQ(reqs[0]["A"].AsString(), "Echo.Say");
    EXPECT_FALSE(reqs[1].Contains("P")) << "a null parameter is left out";

    // The client pings every second; the server's pong gives the round trip.
    tw.StepSeconds(1.1);
    ASSERT_TRUE(Until([&] { return !ReceivedOf("Ping").empty() && client->Ping >= 0; }));
    EXPECT_TRUE(ReceivedOf("Ping")[0]["P"].IsInteger());

    // The server's ping is answered with the same value.
    server->Send(Text(Obj({{"T", "Ping"}, {"P", 12345}})));
    ASSERT_TRUE(Until([&] {
        for (const auto& p : ReceivedOf("Pong"))
            if (p["P"].AsInt() == 12345) return true;
        return false;
    }));
    Finish();
}

TEST_F(WsClientTest, TheServersRequestsAreRoutedAndAnswered) {
    Start();
    std::vector<std::string> pushed;
    // Handlers can be registered under one "Module.Method" name or, as with Notice below, under
    // the module and the method separately.
    client->Router.Register("Game.Add", [](const std::shared_ptr<RPCReq>& req) {
        auto sum = std::make_shared<JObject>();
        sum->Set("sum", req->Param->Item("a")->OptInt(0) + req->Param->Item("b")->OptInt(0));
        req->RetSuccess(sum);
    });
    client->Router.Register("Game", "Notice", [&](const std::shared_ptr<RPCReq>& req) {
        pushed.push_back(req->Param->ToString());
        req->RetSuccess(nullptr);  // a push has nobody to answer
    });
    client->Router.Register("Game.Throw", [](const std::shared_ptr<RPCReq>&) { throw std::runtime_error("boom"); });
    // An action name needs exactly one dot: with none or with two, Register throws instead of
    // storing the handler.
    EXPECT_THROW(client->Router.Register("NoDot", {}), std::invalid_argument);
    EXPECT_THROW(client->Router.Register("A.B.C", {}), std::invalid_argument);
    Connected();

    testing_support::ExpectErrors allow;
    // The frames cover a routed request, an unknown one, a routed and an unknown push, a handler
    // that throws, text that is not JSON and an answer nobody asked for. Only the requests 5 and 6
    // should produce an answer.
    server->Send(Text(Obj({{"T", "Req"}, {"ID", 5}, {"A", "Game.Add"}, {"P", Obj({{"a", 2}, {"b", 3}})}})));
    server->Send(Text(Obj({{"T", "Req"}, {"ID", 6}, {"A", "Game.Missing"}})));
    server->Send(Text(Obj({{"T", "Push"}, {"ID", 7}, {"A", "Game.Notice"}, {"P", Obj({{"x", 1}})}})));
    server->Send(Text(Obj({{"T", "Push"}, {"ID", 8}, {"A", "Game.Missing"}})));
    server->Send(Text(Obj({{"T", "Req"}, {"ID", 9}, {"A", "Game.Throw"}})));
    server->Send("this is not json");
    server->Send(Text(Obj({{"T", "Resp"}, {"ID", 99}})));
    // The answer to the unknown ID 99 was sent last, so its log line is awaited along with the two
    // answers and the push.
    ASSERT_TRUE(Until([&] { return ReceivedOf("Resp").size() >= 2 && pushed.size() == 1 &&
                                   testing_support::LogContains("收到未知请求ID 99 的回复", engine::LogLevel::Error); }));
    // Some extra frames give a surplus answer time to show up before the exact count is checked.
    tw.Step(5);
    auto resps = ReceivedOf("Resp");
    ASSERT_EQ(resps.size(), 2u) << "pushes and a throwing handler send no answer";
    EXPECT_EQ(resps[0]["ID"].AsInt(), 5);
    // The sum is 2 + 3, which merely happens to equal the request's ID checked above.
    EXPECT_EQ(resps[0]["P"]["sum"].AsInt(), 5);
    EXPECT_FALSE(resps[0].Contains("E"));
    EXPECT_EQ(resps[1]["ID"].AsInt(), 6);
    EXPECT_EQ(resps[1]["E"].AsString(), "RPC请求不支持");
    EXPECT_EQ(pushed, (std::vector<std::string>{R"({"x":1})"}));
    EXPECT_TRUE(testing_support::LogContains("RPC处理发生异常", engine::LogLevel::Error));
    EXPECT_TRUE(testing_support::LogContains("[WS] 收到数据格式异常：this is not json", engine::LogLevel::Error));
    EXPECT_TRUE(client->IsConnected()) << "bad frames do not end the link";
    Finish();
}

TEST_F(WsClientTest, QueuedRequestsGoOneAtATimeWithThePushesBeforeThem) {
    Start();  // answers nothing by itself
    Connected();
    std::vector<int> answered;
    // Pushes and requests share one numbering: P1 is 1, R1 is 2, P2 is 3 and R2 is 4. That is why
    // the server answers ID 2 below to release the queue, and why the later ReqNow carries ID 5.
    client->Push("M.P1", nullptr);
    client->Req("M.R1", nullptr, [&](const RPCResp&) { answered.push_back(1); });
    client->Push("M.P2", nullptr);
    client->Req("M.R2", nullptr, [&](const RPCResp&) { answered.push_back(2); });
    auto actions = [&] {
        std::vector<std::string> out;
        for (const auto& s : server->Received()) out.push_back(Frame(s)["A"].AsString());
        return out;
    };
    ASSERT_TRUE(Until([&] { return actions().size() == 2; }));
    // Gives a frame sent too early the chance to arrive. The two entries still queued are P2 and
    // R2.
    tw.Step(10);
    EXPECT_EQ(actions(), (std::vector<std::string>{"M.P1", "M.R1"})) << "the rest waits for R1's answer";
    EXPECT_EQ(client->queuedCount(), 2u);
    server->Send(Text(Obj({{"T", "Resp"}, {"ID", 2}})));
    ASSERT_TRUE(Until([&] { return actions().size() == 4; }));
    EXPECT_EQ(actions(), (std::vector<std::string>{"M.P1", "M.R1", "M.P2", "M.R2"}));
    EXPECT_EQ(answered, (std::vector<int>{1}));
    // ReqNow goes past the queue while R2 waits.
    client->ReqNow("M.Now", nullptr, [&](const RPCResp&) { answered.push_back(3); });
    ASSERT_TRUE(Until([&] { return actions().size() == 5; }));
    EXPECT_EQ(Frame(server->Received().back())["ID"].AsInt(), 5);
    Finish();
    EXPECT_EQ(answered, (std::vector<int>{1, 2, 3})) << "the waiting ones answered offline as the client goes";
}

TEST_F(WsClientTest, ADroppedLinkAnswersWaitingRequestsOfflineAndReconnects) {
    Start();
    client->AutoReconnect = true;
    int closed = 0;
    client->OnClosed.Add([&] { ++closed; });
    Connected();
    std::vector<RPCResp> answers;
    client->Req("M.Wait", nullptr, [&](const RPCResp& r) { answers.push_back(r); });
    // Waits until the request has reached the server, so that the drop meets one that was sent and
    // is awaiting its answer.
    ASSERT_TRUE(Until([&] { return server->Received().size() == 1; }));
    server->Drop();
    ASSERT_TRUE(Until([&] { return closed == 1; }));
    // No further wait is needed here: the offline answers have been given by the time OnClosed has
    // run and the step is over.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].Error.value_or(""), WsClient::ERR_OFFLINE);
    EXPECT_TRUE(answers[0].IsNetErr);
    EXPECT_FALSE(client->IsConnected());
    EXPECT_NEAR(client->reconnectIn(), 1.0, 0.05);
    // Half of the one-second delay, so a second connection at this point would have come too soon.
    tw.StepSeconds(0.5);
    EXPECT_EQ(server->connections(), 1) << "not before the reconnect delay";
    ASSERT_TRUE(Until([&] { return client->IsConnected(); }));
    EXPECT_EQ(server->connections(), 2);
    Finish();
}

TEST_F(WsClientTest, ARequestWhileDisconnectedIsAnsweredOfflineAtOnceAndStartsAConnection) {
    Start(EchoServer);
    std::vector<RPCResp> answers;
    client->Req("Echo.Say", nullptr, [&](const RPCResp& r) { answers.push_back(r); });
    // No frame is stepped between the call and this check, so the callback must have run inside
    // Req itself.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].Error.value_or(""), WsClient::ERR_OFFLINE);
    EXPECT_EQ(client->connTry(), 1);
    ASSERT_TRUE(Until([&] { return client->IsConnected(); }));
    Finish();
}

TEST_F(WsClientTest, KillEndsTheLinkWithTheServersReason) {
    Start();
    std::vector<std::string> reasons;
    client->OnServerKill.Add([&](const std::string& r) { reasons.push_back(r); });
    Connected();
    std::vector<RPCResp> answers;
    client->Req("M.Wait", nullptr, [&](const RPCResp& r) { answers.push_back(r); });
    server->Send(Text(Obj({{"T", "Kill"}, {"R", "maintenance"}})));
    // Waits for both the reason and the offline answer, so the test does not depend on which of
    // them comes first.
    ASSERT_TRUE(Until([&] { return !reasons.empty() && answers.size() == 1; }));
    EXPECT_EQ(reasons, (std::vector<std::string>{"maintenance"}));
    EXPECT_EQ(answers[0].Error.value_or(""), WsClient::ERR_OFFLINE);
    EXPECT_FALSE(client->IsConnected());
    // The server notices the closed socket on its own thread, so this needs a wait although the
    // client already reports the link as gone.
    ASSERT_TRUE(Until([&] { return !server->connected(); })) << "the client's side is gone";
    Finish();
}

TEST_F(WsClientTest, DisablingOrDestroyingAnswersWaitingRequestsAtOnceAndStopsTheWorker) {
    // Both rounds build a new server and client through Start. The callbacks refer to the round's
    // own answers, so the client has to be destroyed before the round ends.
    for (bool destroy : {false, true}) {
        Start();
        Connected();
        std::vector<RPCResp> answers;
        client->Req("M.Wait", nullptr, [&](const RPCResp& r) { answers.push_back(r); });
        client->Req("M.Queued", nullptr, [&](const RPCResp& r) { answers.push_back(r); });
        // One frame at the server means M.Wait was sent while M.Queued is still held by the
        // client, so both kinds of pending request are covered.
        ASSERT_TRUE(Until([&] { return server->Received().size() == 1; }));
        if (destroy) {
            engine::Destroy(client->gameObject());
            tw.Step(1);  // destroyed at the end of this frame
        } else {
            // Nothing is stepped after this, so the answers must be given within the call.
            client->SetEnabled(false);
        }
        ASSERT_EQ(answers.size(), 2u) << (destroy ? "destroyed" : "disabled");
        EXPECT_EQ(answers[0].Req->Action, "M.Wait");
        EXPECT_EQ(answers[1].Req->Action, "M.Queued");
        for (const auto& a : answers) EXPECT_EQ(a.Error.value_or(""), WsClient::ERR_OFFLINE);
        ASSERT_TRUE(Until([&] { return !server->connected(); }));
        if (!destroy) {
            // Two seconds is longer than the one-second first reconnect delay, so a reconnect
            // would have shown.
            tw.StepSeconds(2);
            EXPECT_EQ(server->connections(), 1) << "a disabled client does not reconnect";
            engine::Destroy(client->gameObject());
            tw.Step(1);
        }
    }
}

TEST_F(WsClientTest, UnansweredRequestsTimeOutAndASilentServerIsLeft) {
    Start();
    Connected();
    std::vector<RPCResp> answers;
    client->Req("M.Slow", nullptr, [&](const RPCResp& r) { answers.push_back(r); });
    // Two limits are told apart by their starting points. The request is about 29 seconds old at
    // the check for no answers and just over 30 at the next one, while the server's silence,
    // counted from its ping, is then only about 20.2 seconds. The last ten seconds bring the
    // silence to about 30.2 and end the link.
    tw.StepSeconds(10);
    // A frame from the server ten seconds in: the silence is counted from here.
    server->Send(Text(Obj({{"T", "Ping"}, {"P", 1}})));
    // The small budget of 100 frames keeps this wait from adding much game time to the sums of the
    // test.
    ASSERT_TRUE(Until([&] { return ReceivedOf("Pong").size() == 1; }, 100));
    tw.StepSeconds(19);
    EXPECT_TRUE(answers.empty());
    tw.StepSeconds(1.2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].Error.value_or(""), WsClient::ERR_TIMEOUT);
    EXPECT_TRUE(answers[0].IsNetErr);
    EXPECT_TRUE(client->IsConnected()) << "a time-out keeps the link";
    testing_support::ExpectErrors allow;
    tw.StepSeconds(10);
    EXPECT_FALSE(client->IsConnected()) << "30 s without a frame";
    EXPECT_TRUE(testing_support::LogContains("[WS] 心跳超时，连接断开", engine::LogLevel::Error));
    Finish();
}

TEST_F(WsClientTest, AfterThirtyFailedAttemptsTheNextWaitsThirtySeconds) {
    // A port that was just free: every attempt is refused.
    int port = 0;
    {
        // The probe's destructor closes the listening socket at the end of this block, which
        // leaves a port number with nobody behind it.
        LoopbackServer probe;
        ASSERT_TRUE(probe.ok());
        // The text after the prefix is like "9001/rpc"; stoi reads the digits and stops at the
        // slash.
        port = std::stoi(probe.Url().substr(std::string("ws://127.0.0.1:").size()));
    }
    client = WsClient::Create();
    client->URL = "ws://127.0.0.1:" + std::to_string(port) + "/";
    client->AutoReconnect = true;
    int closed = 0;
    client->OnClosed.Add([&] { ++closed; });
    client->Connect();
    // Covers the failures before number RECON_TRY, which are followed by the short delay. The last
    // one is checked after the loop, because it switches to RECON_INTERVAL2.
    for (int attempt = 1; attempt < WsClient::RECON_TRY; ++attempt) {
        ASSERT_TRUE(Until([&] { return closed == attempt; })) << attempt;
        EXPECT_NEAR(client->reconnectIn(), WsClient::RECON_INTERVAL, 0.05) << attempt;
        // Waits for the next attempt to begin, which ties the count of closes to the count of
        // attempts.
        ASSERT_TRUE(Until([&] { return client->connTry() == attempt + 1; })) << attempt;
    }
    ASSERT_TRUE(Until([&] { return closed == WsClient::RECON_TRY; }));
    EXPECT_EQ(client->connTry(), WsClient::RECON_TRY);
    EXPECT_NEAR(client->reconnectIn(), WsClient::RECON_INTERVAL2, 0.05);
}

TEST_F(WsClientTest, WithAKeyAndIvEveryFrameTravelsEnciphered) {
    // Sixteen characters each: an AES-128 key, and an initialisation vector of one AES block.
    const std::string key = "0123456789abcdef", iv = "fedcba9876543210";
    // Key and vector are captured by value because the server keeps this function and calls it on
    // its own thread, and the server outlives the test's local variables.
    Start([key, iv](const std::string& cipher) -> std::vector<std::string> {
        auto plain = QuibPlugin::Security::AESUtil::Decrypt(cipher, key, iv);
        // A frame that cannot be deciphered gets no answer, so a client sending plain text would
        // fail at the wait for its result.
        if (!plain) return {};
        JsonValue f = Frame(*plain);
        if (f["T"].AsString() != "Req") return {};
        auto reply = QuibPlugin::Security::AESUtil::Encrypt(
            Text(Obj({{"T", "Resp"}, {"ID", f["ID"]}, {"P", "secret ok"}})), key, iv);
        return {reply.value_or("")};
    });
    client->EncryptKey = key;
    client->EncryptIV = iv;
    Connected();
    std::string got;
    // An answer without a result is stored as "?", so the wait ends at once and the comparison
    // below reports the failure.
    client->Req("Vault.Open", JParam("pin", 1234), [&](const RPCResp& r) { got = r.Ret ? r.Ret->OptString("") : "?"; });
    ASSERT_TRUE(Until([&] { return !got.empty(); }));
    EXPECT_EQ(got, "secret ok");
    // Received returns a temporary vector, so the frame is copied out of it rather than held by
    // reference. It is the text as it arrived, before the reply function deciphers it, and in
    // plain JSON it would contain the action's name.
    const std::string wire = server->Received().at(0);
    EXPECT_EQ(wire.find("Vault"), std::string::npos) << "no plain text on the wire";
    Finish();
}

}  // namespace
