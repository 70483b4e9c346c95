// The HTTP manager against real servers on the loopback: answers, errors, time-outs, order, limits.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <chrono>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/net/WebRequest.h"
#include "foundation/http/HttpManager.h"
#include "foundation/security/AESUtil.h"
#include "foundation/security/WWWFormAESExtention.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestWorld.h"

using QuibPlugin::Http::HttpError;
using QuibPlugin::Http::HttpManager;
using testing_support::LoopbackServer;
using testing_support::StepUntil;

namespace {

// What the callbacks of one request left behind. The calls are counted instead of flagged, so that
// a second answer shows up as a failure; an error without a value means success.
struct Answer {
    int calls = 0;
    HttpError error;
    std::string body;
    long status = 0;
    std::vector<float> progress;
    int progressAfterAnswer = 0;
};

// The returned callback keeps a reference to the Answer, which must therefore outlive the request.
// The body is copied into a string because it is read after the callback has returned.
QuibPlugin::Http::OnHttpResponse Record(Answer& a) {
    return [&a](const HttpError& error, const engine::net::WebRequest& www) {
        ++a.calls;
        a.error = error;
        a.body = std::string(www.text());
        a.status = www.responseCode();
    };
}
QuibPlugin::Http::OnProgress RecordProgress(Answer& a) {
    return [&a](float p) {
        a.progress.push_back(p);
        // Progress reported once the answer is in is counted apart, since the order of the two
        // callbacks is part of what is tested.
        if (a.calls > 0) ++a.progressAfterAnswer;
    };
}

class HttpManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        srv.http().Get("/ok", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("{\"P\":{\"a\":1}}", "application/json");
        });
        srv.http().Get("/empty", [](const httplib::Request&, httplib::Response& r) { r.status = 200; });
        srv.http().Get("/missing", [](const httplib::Request&, httplib::Response& r) {
            r.status = 404;
            r.set_content("no such thing", "text/plain");
        });
        srv.http().Get("/huge", [](const httplib::Request&, httplib::Response& r) {
            // One byte more than 1 MiB, 1048577 in all, to go just past the size limit.
            r.set_content(std::string((1u << 20) + 1, 'x'), "application/octet-stream");
        });
        // Redirects to itself, so following it would never end without a bound on redirects.
        srv.http().Get("/loop", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/loop"); });
        srv.http().Get("/hop", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/ok"); });
        srv.http().Get("/slow", [this](const httplib::Request&, httplib::Response& r) {
            srv.Hold(5);
            r.set_content("late", "text/plain");
        });
        srv.http().Get("/gate", [this](const httplib::Request&, httplib::Response& r) {
            // Waits until the test sets the flag. A false from Hold also ends the wait, so the
            // handler does not depend on the flag alone.
            while (!released && srv.Hold(0.002)) {
            }
            r.set_content("after a while", "text/plain");
        });
        srv.http().Get("/brief", [this](const httplib::Request&, httplib::Response& r) {
            srv.Hold(0.3);
            r.set_content("after a while", "text/plain");
        });
        // Sends the decoded fields back as one "name, tab, value" line each, so a test can see
        // what the server understood and not just what was sent.
        srv.http().Post("/form", [](const httplib::Request& q, httplib::Response& r) {
            std::string out;
            for (const auto& [k, v] : q.params) out += k + "\t" + v + "\n";
            r.set_content(out, "text/plain");
        });
        srv.Start();
    }

    // Atomic because the test thread sets it while a server thread reads it. It is declared before
    // the server and so destroyed after it, which keeps it valid for a handler still running in
    // /gate.
    std::atomic<bool> released{false};
    LoopbackServer srv;  // outlives the world, whose transfers close their connections first
    testing_support::TestWorld tw;
};

TEST_F(HttpManagerTest, AnswersSuccessErrorsAndLimits) {
    struct Case {
        std::string url;
        std::optional<std::string> error;  // nullopt: success
        std::string body;
    } cases[] = {
        {srv.Url("/ok"), std::nullopt, "{\"P\":{\"a\":1}}"},
        {srv.Url("/empty"), std::nullopt, ""},
        {srv.Url("/hop"), std::nullopt, "{\"P\":{\"a\":1}}"},  // one redirect is followed
        {srv.Url("/missing"), "HTTP 404", "no such thing"},    // the body of an error answer is kept
        {srv.Url("/huge"), std::string(engine::net::kTooLargeError), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        Answer a;
        HttpManager::SimpleGet(c.url, Record(a), RecordProgress(a));
        ASSERT_TRUE(StepUntil(tw, [&] { return a.calls > 0; }));
        // A few more frames after the answer give a mistaken second call the chance to show.
        tw.Step(3);
        EXPECT_EQ(a.calls, 1);
        EXPECT_EQ(a.error, c.error);
        if (a.error) {
            EXPECT_FALSE(a.error->empty());
        }
        // For an answer over the limit only the error is checked, not how much of the body is
        // kept. A success has no error and so differs from the limit text, which means its body is
        // compared.
        if (c.error != std::string(engine::net::kTooLargeError)) {
            EXPECT_EQ(a.body, c.body);
        }
        // The answer is followed by one last progress call, 1 for a success.
        EXPECT_EQ(a.progressAfterAnswer, 1);
        if (!c.error) {
            EXPECT_FLOAT_EQ(a.progress.back(), 1.0f);
        }
    }
    // Finished requests must leave the manager's list, whether they succeeded or failed.
    EXPECT_EQ(HttpManager::Ins()->openCount(), 0u);
}

TEST_F(HttpManagerTest, TransportFailuresAreErrorTexts) {
    Answer refused, loop;
    // Nothing listens on this port, so the connection itself fails and there is no HTTP status to
    // report.
    HttpManager::SimpleGet("http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/x", Record(refused));
    HttpManager::SimpleGet(srv.Url("/loop"), Record(loop));
    ASSERT_TRUE(StepUntil(tw, [&] { return refused.calls && loop.calls; }));
    ASSERT_TRUE(refused.error);
    EXPECT_FALSE(refused.error->empty());
    ASSERT_TRUE(loop.error);  // redirects are bounded
    // Both have answered at least once by now, so a sum of 2 means exactly once each.
    EXPECT_EQ(refused.calls + loop.calls, 2);
}

TEST_F(HttpManagerTest, TimeOutAnswersOnceAndAbortsTheTransfer) {
    Answer a;
    HttpManager::Get(srv.Url("/slow"), Record(a), RecordProgress(a), 1.0f);
    // Stops one frame short of the limit to show that the time-out does not come early; the two
    // frames that follow carry it past.
    tw.Step(testing_support::FramesFor(1.0) - 1);
    EXPECT_EQ(a.calls, 0);
    tw.Step(2);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(a.error, std::optional<std::string>("TimeOut"));
    // The pump counts the transfers themselves and the manager its requests. Checking both shows
    // that the connection was dropped along with the bookkeeping.
    EXPECT_EQ(engine::net::Pump().openCount(), 0u);  // aborted, not just forgotten
    EXPECT_EQ(HttpManager::Ins()->openCount(), 0u);
    tw.Step(30);
    EXPECT_EQ(a.calls, 1);
    // The last reported progress must not claim completion for a transfer that was cut off.
    EXPECT_LT(a.progress.back(), 1.0f);
}

TEST_F(HttpManagerTest, NoTimeOutWaitsAsLongAsTheTransferTakes) {
    Answer a;
    // A negative limit switches the time-out off.
    HttpManager::Get(srv.Url("/gate"), Record(a), {}, -1.0f);
    // Goes 5 s past the default limit while the server is still holding the answer, so a default
    // applied by mistake would show up as a call here.
    tw.StepSeconds(HttpManager::DEFAUT_TIMEOUT + 5);
    EXPECT_EQ(a.calls, 0);
    released = true;
    ASSERT_TRUE(StepUntil(tw, [&] { return a.calls > 0; }));
    EXPECT_FALSE(a.error);
    EXPECT_EQ(a.body, "after a while");
}

TEST_F(HttpManagerTest, AnswersFinishedInOneFrameComeInTheOrderMade) {
    std::vector<std::string> order;
    // The slower request is made first, so the order of completion is the reverse of the order
    // expected below.
    HttpManager::SimpleGet(srv.Url("/brief"), [&](const HttpError&, const engine::net::WebRequest&) {
        order.push_back("first");
    });
    HttpManager::SimpleGet(srv.Url("/ok"), [&](const HttpError&, const engine::net::WebRequest&) {
        order.push_back("second");
    });
    // Both transfers end (the second one first) before the manager walks its list again.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Polling the pump directly finishes both transfers without stepping the world, so the manager
    // finds them both done in the single frame that follows. The deadline keeps a stuck transfer
    // from hanging the test.
    while (engine::net::Pump().openCount() > 0 && std::chrono::steady_clock::now() < deadline)
        engine::net::Pump().Poll();
    tw.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST_F(HttpManagerTest, ManagerDestroyedFirstNeverAnswers) {
    Answer a;
    HttpManager::SimpleGet(srv.Url("/slow"), Record(a));
    // One frame with the request under way before its manager goes.
    tw.Step();
    engine::Destroy(HttpManager::Ins()->gameObject());
    tw.Step(5);
    EXPECT_EQ(a.calls, 0);
    // The transfer must be closed together with the manager, even though its callback is never
    // called.
    EXPECT_EQ(engine::net::Pump().openCount(), 0u);
}

TEST_F(HttpManagerTest, FormFieldsArriveAsTheyWereIncludingSealedOnes) {
    engine::net::WWWForm form;
    // Holds the characters that separate or escape form fields (&, =, +, % and #), a space and
    // non-ASCII text. Each would arrive changed if the encoding missed it.
    const std::string json = "{\"a\":\"x&y=z+1 #%\",\"名\":\"飞机\"}";
    form.AddField("A", "Client.Report");
    form.AddField("P", json);
    ASSERT_TRUE(QuibPlugin::Security::WWWFormAESExtention::AddFieldAES(form, "S", json));
    // Seals the name as well as the value, whereas the call above seals the value and leaves the
    // name readable.
    ASSERT_TRUE(QuibPlugin::Security::WWWFormAESExtention::AddFieldAESAll(form, "T", "hidden"));
    Answer a;
    HttpManager::SimplePost(srv.Url("/form"), form, Record(a));
    ASSERT_TRUE(StepUntil(tw, [&] { return a.calls > 0; }));
    ASSERT_FALSE(a.error);
    // httplib lists the fields sorted by name.
    std::map<std::string, std::string> got;
    std::istringstream lines(a.body);
    for (std::string line; std::getline(lines, line);) {
        // The name ends at the first tab and the line at the newline; none of the fields sent here
        // contains either.
        auto eq = line.find('\t');
        got[line.substr(0, eq)] = line.substr(eq + 1);
    }
    EXPECT_EQ(got["A"], "Client.Report");
    EXPECT_EQ(got["P"], json);
    ASSERT_TRUE(got.count("S"));
    EXPECT_NE(got["S"], json);
    EXPECT_EQ(QuibPlugin::Security::AESUtil::DefaultDecrypt(got["S"]), json);
    EXPECT_FALSE(got.count("T"));  // the name is sealed too
    // Finding the field this way relies on the default encryption giving the same text for the
    // same input each time. With a result that varied, the name could not be computed again here.
    const std::string sealedName = *QuibPlugin::Security::AESUtil::DefaultEncrypt("T");
    ASSERT_TRUE(got.count(sealedName));
    EXPECT_EQ(QuibPlugin::Security::AESUtil::DefaultDecrypt(got[sealedName]), "hidden");
}

// A server whose certificate nobody vouches for is refused before any request reaches it.
TEST(HttpTls, AnUnverifiedCertificateIsRefused) {
    // The process id in the name keeps test runs going on at the same time from overwriting each
    // other's files.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("http-tls-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string cert = (dir / "cert.pem").string(), key = (dir / "key.pem").string();
    const std::string cmd = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                            "-addext subjectAltName=IP:127.0.0.1 -keyout '" + key + "' -out '" + cert +
                            "' >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) GTEST_SKIP() << "the openssl command is needed for a certificate";
    LoopbackServer::Tls tls{cert, key};
    bool served = false;
    {
        // The block ends the client and then the server before the flag is read and the key files
        // are removed.
        LoopbackServer srv(8, 30, &tls);
        srv.http().Get("/ok", [&](const httplib::Request&, httplib::Response& r) {
            served = true;
            r.set_content("secret", "text/plain");
        });
        srv.Start();
        testing_support::TestWorld tw;
        Answer a;
        HttpManager::SimpleGet(srv.Url("/ok"), Record(a));
        ASSERT_TRUE(StepUntil(tw, [&] { return a.calls > 0; }));
        ASSERT_TRUE(a.error);
        EXPECT_TRUE(a.body.empty());
    }
    // An error alone would not prove that the request was held back; the handler must not have run
    // at all.
    EXPECT_FALSE(served);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

TEST(HttpQuery, ValuesArePercentEncoded) {
    // A space becomes %20 and not "+", and é is escaped as its two UTF-8 bytes, C3 A9. The
    // characters ~ . _ - stay as they are.
    EXPECT_EQ(engine::net::UrlEncode("a b&c=d/é~._-"), "a%20b%26c%3Dd%2F%C3%A9~._-");
    EXPECT_EQ(engine::net::AppendQuery("http://h/p", {{"k", "1&2"}, {"u id", "x"}}), "http://h/p?k=1%262&u%20id=x");
    // An address that already has a query is continued with "&" instead of a second "?".
    EXPECT_EQ(engine::net::AppendQuery("http://h/p?a=1", {{"b", "2"}}), "http://h/p?a=1&b=2");
    EXPECT_EQ(engine::net::AppendQuery("http://h/p", {}), "http://h/p");
}

}  // namespace
