// The update manager against a real game-centre stand-in on the loopback: the check, the downloads
// with their progress, MD5 verification, the index file, and the refusals.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Application.h"
#include "foundation/http/HttpManager.h"
#include "foundation/security/DESUtil.h"
#include "foundation/security/MD5Util.h"
#include "foundation/update/ResManager.h"
#include "foundation/update/UpdateManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestWorld.h"

namespace fs = std::filesystem;
using QuibPlugin::Data::Json::JObject;
using QuibPlugin::Update::IUpdateListener;
using QuibPlugin::Update::Patch;
using QuibPlugin::Update::PatchIndex;
using QuibPlugin::Update::UpdateManager;
using testing_support::LoopbackServer;
using testing_support::StepUntil;

namespace {

// Runs the update manager against a loopback server that answers update checks and serves patch
// bodies. Tests script the server with Answers and Serve, start a check and step the world until
// the listener has seen an end event, then compare the reported events, the requests received and
// the files in the update folder. The listener starts the download itself when a set is found, so
// one Check can run through download, verification and a second check. The server handlers share
// the scripted answers, bodies and request records with the test body through a mutex.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
// Creates the parent folders first, because an output stream cannot create them and the fixture
// starts with its root removed.
void WriteFile(const fs::path& p, std::string_view bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
std::string Md5(std::string_view s) { return QuibPlugin::Security::MD5Util::GetMD5(s); }

// Records every report; a found patch is downloaded at once, as the screen module does.
struct Listener : IUpdateListener {
    std::vector<std::string> events;
    std::vector<std::string> progress;  // "name cur/total"
    // Stays at -1 until a patch set is reported.
    float lastSize = -1;
    // Set to false, a found set stays an offer and the run stops there.
    bool autoDownload = true;
    // Matches whole entries: "fail:HTTP 404" does not satisfy Has("fail"). That is why reports
    // with a text push a second entry holding the bare word.
    bool Has(const std::string& e) const { return std::find(events.begin(), events.end(), e) != events.end(); }
    // "finish" and "verifyok" are left out because more reports follow them; waiting on either
    // would stop the run too early.
    bool Ended() const { return Has("pass") || Has("fail") || Has("verifyfail") || Has("error") || Has("main"); }

    void OnPassUpdate() override { events.push_back("pass"); }
    void OnFindMainUpdate(const std::string& info) override { events.push_back("main:" + info); events.push_back("main"); }
    void OnFindPatchUpdate(const std::string& info, float size) override {
        events.push_back("find:" + info);
        lastSize = size;
        // The event and size are recorded before this call, so they keep their place even if the
        // manager reports again from inside it.
        if (autoDownload) UpdateManager::Ins()->GotoPatchUpdate();
    }
    void OnPatchDownloadProgress(const std::string& name, float p, int cur, int total) override {
        const std::string e = name + " " + std::to_string(cur) + "/" + std::to_string(total);
        // Folds repeated reports for one file into one entry: "a" 1 of 2 at 0.2, 0.6 and 1.0
        // leaves "a 1/2", "a done". A further report after that would add "a 1/2" again, so exact
        // comparisons also catch a file reported twice.
        if (progress.empty() || progress.back() != e) progress.push_back(e);
        if (p >= 1.0f) progress.push_back(name + " done");
    }
    void OnPatchDownloadFail(const std::string& error) override {
        events.push_back("fail:" + error);
        events.push_back("fail");
    }
    void OnPatchDownloadFinish() override { events.push_back("finish"); }
    void OnVerifyStart() override { events.push_back("verifystart"); }
    void OnVerifyFail() override { events.push_back("verifyfail"); }
    void OnVerifySuccess() override { events.push_back("verifyok"); }
    void OnError(const std::string& error) override {
        events.push_back("error:" + error);
        events.push_back("error");
    }
};

class UpdateManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep parallel runs and neighbouring tests out of each
        // other's folders.
        root = fs::temp_directory_path() / ("upd-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        engine::Application::SetPersistentDataPath((root / "data").string());
        srv.http().Post("/api/update/check", [this](const httplib::Request& q, httplib::Response& r) {
            std::lock_guard lock(mutex);
            checks.push_back(q.get_param_value("P"));
            // Answers are played in order and the last one repeats. With a patch set followed by
            // Type 0, the first check gets the set and later ones get Type 0; with no answers set,
            // a check gets Type 0 at once.
            const std::string answer = answers.empty() ? std::string(R"({"P":{"Type":0}})") : answers.front();
            if (answers.size() > 1) answers.erase(answers.begin());
            if (answer == "SLOW") {
                srv.Hold(5);
                return;
            }
            if (answer == "HUGE") {
                // The filler alone is 1,048,576 characters, so the whole answer is a little over 1
                // MiB.
                r.set_content("{\"P\":{\"Info\":\"" + std::string(1u << 20, 'x') + "\"}}", "application/json");
                return;
            }
            r.set_content(answer, "application/json");
        });
        srv.http().Get(R"(/PatchDownload/(.+))", [this](const httplib::Request& q, httplib::Response& r) {
            std::lock_guard lock(mutex);
            // Recorded before the lookup, so a request that ends in 404 counts as a download too.
            downloads.push_back(q.matches[1]);
            auto it = files.find(q.matches[1]);
            if (it == files.end()) {
                r.status = 404;
                return;
            }
            r.set_content(it->second, "application/octet-stream");
        });
        srv.Start();
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // A patch-set answer: name -> (version, body, md5 override).
    std::string PatchAnswer(int patchVersion, const std::vector<std::tuple<std::string, int, std::string>>& set,
                            int type = 2) {
        auto patches = std::make_shared<JObject>();
        // Each patch has the same size of 1.5, so a set of two should be offered as 3.0.
        for (const auto& [name, version, md5] : set) patches->Add(name, Patch(version, 1.5f, md5).ToJObject());
        auto p = std::make_shared<JObject>();
        p->Add("Type", type);
        p->Add("PatchVersion", patchVersion);
        p->Add("Info", "new planes");
        // The manager fills {0} with the patch name and {1} with its version: "a" at version 1 is
        // requested as a-1, the key under which Serve stores the body.
        p->Add("URL", srv.Url("/PatchDownload/{0}-{1}"));
        p->Add("Patches", patches);
        auto a = std::make_shared<JObject>();
        a->Add("P", p);
        return a->ToString();
    }
    void Serve(const std::string& name, int version, const std::string& body) {
        std::lock_guard lock(mutex);
        files[name + "-" + std::to_string(version)] = body;
    }
    void Answers(std::vector<std::string> a) {
        std::lock_guard lock(mutex);
        answers = std::move(a);
    }
    void Check(int versionCode = 6, QuibPlugin::Data::Json::JObjectPtr custom = nullptr) {
        UpdateManager* m = UpdateManager::Ins();
        m->Init(versionCode);
        m->CheckUpdate(srv.Url("/api/update/check"), custom, &listener);
        // A fatal failure here returns only from this helper; the calling test goes on to its own
        // expectations.
        ASSERT_TRUE(StepUntil(tw, [&] { return listener.Ended(); }));
    }
    fs::path UpdateDir() const { return root / "data/Update"; }
    // The index file as JSON text.
    std::string IndexJson() const {
        // The index is stored encrypted. A failed decryption yields a fixed text, so a comparison
        // fails visibly and no empty result is dereferenced.
        auto plain = QuibPlugin::Security::DESUtil::DefaultDecrypt(ReadFile(UpdateDir() / ".patchIndex"));
        return plain ? *plain : std::string("<unreadable>");
    }

    // Members are destroyed in reverse order: the world first, then the server, and only then the
    // listener, the records and the mutex that the handlers use through the captured fixture. Keep
    // the server declared after whatever its handlers touch.
    fs::path root;
    std::mutex mutex;
    std::vector<std::string> checks, answers, downloads;
    std::map<std::string, std::string> files;
    Listener listener;
    LoopbackServer srv{64, 30};
    testing_support::TestWorld tw;
};

TEST_F(UpdateManagerTest, FirstRunChecksWithPatchVersionZeroAndPassesAVerifiedEmptySet) {
    UpdateManager* m = UpdateManager::Ins();
    EXPECT_EQ(m->PatchVersionCode(), -1);
    // With no index on disk, Init moves the patch version from -1 to 0, the value the first check
    // sends.
    m->Init(6);
    EXPECT_EQ(m->PatchVersionCode(), 0);
    auto custom = std::make_shared<JObject>();
    custom->Add("appId", "B3F7");
    // The space and the ampersand must survive form encoding; an unescaped ampersand would cut the
    // P parameter short.
    custom->Add("udid", "dev 1&2");
    Check(6, custom);
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0], R"({"version":6,"patchVersion":0,"appId":"B3F7","udid":"dev 1&2"})");
    EXPECT_EQ(listener.events, (std::vector<std::string>{"verifystart", "verifyok", "pass"}));
}

TEST_F(UpdateManagerTest, PatchSetDownloadsWithProgressVerifiesAndRecordsTheIndex) {
    const std::string a = "resource a, version 1", b(200 * 1024, 'b');
    Serve("a", 1, a);
    Serve("UI_!_AlphaBG", 2, b);
    // The manager checks again once the download is finished, so a second answer is needed to end
    // the run with nothing new.
    Answers({PatchAnswer(3, {{"a", 1, Md5(a)}, {"UI_!_AlphaBG", 2, Md5(b)}}), PatchAnswer(3, {}, 0)});
    Check();
    EXPECT_EQ(listener.events, (std::vector<std::string>{"find:new planes", "finish", "verifystart", "verifyok",
                                                         "pass"}));
    EXPECT_FLOAT_EQ(listener.lastSize, 3.0f);
    // Progress for each file in turn, each ending at 1.
    EXPECT_EQ(listener.progress, (std::vector<std::string>{"a 1/2", "a done", "UI_!_AlphaBG 2/2", "UI_!_AlphaBG done"}));
    EXPECT_EQ(ReadFile(UpdateDir() / "a"), a);
    EXPECT_EQ(ReadFile(UpdateDir() / "UI_!_AlphaBG"), b);
    EXPECT_FALSE(fs::exists(UpdateDir() / "a.part"));
    EXPECT_EQ(IndexJson(), "{\"Version\":6,\"PatchVersion\":3,\"PatchBaseURL\":\"http://10.0.0.1/PatchDownload/{0}-{1}\",\"Patches\":{\"a\":{\"Version\":1,"
                           "\"Size\":1.5,\"MD5\":\"" + Md5(a) + "\"},\"UI_!_AlphaBG\":{\"Version\":2,\"Size\":1.5,"
                           "\"MD5\":\"" + Md5(b) + "\"}}}");
    // The second check (after the download) sent the new patch version; a new run reads it back.
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_NE(checks[1].find("\"patchVersion\":3"), std::string::npos);
    // The test never rescans the folder, so the resource manager must have learned of the new file
    // during the update.
    EXPECT_EQ(ResManager::Ins()->ReqFile("UI_!_AlphaBG")->size, b.size());
    testing_support::TestWorld next;
    UpdateManager::Ins()->Init(6);
    EXPECT_EQ(UpdateManager::Ins()->PatchVersionCode(), 3);
}

TEST_F(UpdateManagerTest, BadDigestsAndEscapingNamesAreRefusedOnceWithoutWriting) {
    const std::string body = "payload";
    // The first case pairs a usable name with a digest that does not match the body. The others
    // carry names that must not become a path in the update folder: parent steps, separators, and
    // the name of the index itself.
    struct Case {
        std::string name;
        std::string md5;
    } cases[] = {{"a", Md5("something else")}, {"../escape", Md5(body)}, {"sub/file", Md5(body)},
                 {".patchIndex", Md5(body)}, {"..", ""}, {"back\\slash", Md5(body)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Check does not clear the listener. Without a fresh one, Ended would still be true from
        // the previous case and the wait would return at once.
        listener = Listener();
        Serve(c.name, 1, body);
        Answers({PatchAnswer(1, {{c.name, 1, c.md5}})});
        // The list grows over all cases, so the limit of one request per case is measured from
        // here.
        const size_t before = downloads.size();
        Check();
        ASSERT_TRUE(listener.Has("fail"));
        EXPECT_FALSE(listener.Has("finish"));
        tw.Step(30);  // no download loop
        EXPECT_LE(downloads.size(), before + 1);
        EXPECT_FALSE(fs::exists(UpdateDir() / "a"));
        // Seen from data/Update, "../escape" would land here.
        EXPECT_FALSE(fs::exists(root / "data/escape"));
        EXPECT_FALSE(fs::exists(UpdateDir() / ".patchIndex"));
    }
    EXPECT_EQ(srv.overflowCount(), 0);
}

TEST_F(UpdateManagerTest, FailedSecondOfThreeKeepsTheFirstInstalledAndRecorded) {
    Serve("one", 1, "1");
    Serve("three", 1, "3");  // "two" is missing: 404
    // The files are fetched in the order of the set, so "two" stops the run before "three" is
    // tried, although the server could deliver it.
    Answers({PatchAnswer(2, {{"one", 1, Md5("1")}, {"two", 1, Md5("2")}, {"three", 1, Md5("3")}})});
    Check();
    EXPECT_EQ(listener.progress.front(), "one 1/3");
    EXPECT_EQ(listener.events.back(), "fail");
    // The entry with the error text comes just before the bare word, hence the second from the
    // end.
    EXPECT_EQ(listener.events[listener.events.size() - 2], "fail:HTTP 404");
    EXPECT_TRUE(fs::exists(UpdateDir() / "one"));
    EXPECT_FALSE(fs::exists(UpdateDir() / "three"));
    // The index is written even though the set failed. It lists "one" but keeps patch version 0,
    // so the next check still asks as a client without the full set.
    const std::string index = IndexJson();
    EXPECT_NE(index.find("\"one\""), std::string::npos);
    EXPECT_EQ(index.find("\"two\""), std::string::npos);
    EXPECT_NE(index.find("\"PatchVersion\":0"), std::string::npos);  // the set is not complete
}

TEST_F(UpdateManagerTest, DeletionsAndNewerVersionsOnlyAreChosen) {
    // Installed: a at 3 and b at 1.
    WriteFile(UpdateDir() / "a", "A");
    WriteFile(UpdateDir() / "b", "B");
    PatchIndex local;
    local.Version = 6;
    local.UpdatePatch("a", Patch(3, 1, Md5("A")));
    local.UpdatePatch("b", Patch(1, 1, Md5("B")));
    ASSERT_TRUE(local.WriteToFile());
    // The files were written behind the resource manager's back, so it has to read the folder
    // again before the check.
    ResManager::Ins()->ReadDownloadDir();
    // "a" is at 3 on both sides and is skipped. "b" goes from 1 to 2 as a deletion: it is reported
    // in the progress as 1/1 but causes no request.
    Answers({PatchAnswer(4, {{"a", 3, Md5("A")}, {"b", 2, ""}}), PatchAnswer(4, {}, 0)});
    Check();
    EXPECT_EQ(listener.progress, (std::vector<std::string>{"b 1/1", "b done"}));
    EXPECT_TRUE(downloads.empty());
    EXPECT_TRUE(fs::exists(UpdateDir() / "a"));
    EXPECT_FALSE(fs::exists(UpdateDir() / "b"));
    EXPECT_TRUE(listener.Has("pass"));
}

TEST_F(UpdateManagerTest, AChangedInstalledFileFailsVerificationAndIsOffered) {
    WriteFile(UpdateDir() / "a", "tampered");
    PatchIndex local;
    local.Version = 6;
    // The recorded digest belongs to "A" while the file holds other bytes, so verification has to
    // fail although the server reports nothing new.
    local.UpdatePatch("a", Patch(1, 2, Md5("A")));
    ASSERT_TRUE(local.WriteToFile());
    ResManager::Ins()->ReadDownloadDir();
    // Otherwise the listener would start a download from within the offer, and the events would no
    // longer end with the failed verification.
    listener.autoDownload = false;
    Check();
    // The offer comes from the local verification and precedes "verifyfail", the entry that ends
    // the wait. Its size is the 2 recorded for "a" in the index.
    EXPECT_EQ(listener.events, (std::vector<std::string>{"verifystart", "find:", "verifyfail"}));
    EXPECT_FLOAT_EQ(listener.lastSize, 2.0f);
}

TEST_F(UpdateManagerTest, AnIndexOfAnotherVersionOrUnreadableEmptiesTheFolder) {
    WriteFile(UpdateDir() / "a", "A");
    PatchIndex old;
    old.Version = 5;
    old.UpdatePatch("a", Patch(1, 1, Md5("A")));
    ASSERT_TRUE(old.WriteToFile());
    ResManager::Ins()->ReadDownloadDir();
    // The index was written for version 5, so starting as version 6 drops both the patch file and
    // the index.
    UpdateManager::Ins()->Init(6);
    EXPECT_FALSE(fs::exists(UpdateDir() / "a"));
    EXPECT_FALSE(fs::exists(UpdateDir() / ".patchIndex"));
    EXPECT_EQ(UpdateManager::Ins()->LocalIndex().Version, -1);
    EXPECT_EQ(UpdateManager::Ins()->PatchVersionCode(), 0);

    WriteFile(UpdateDir() / "b", "B");
    WriteFile(UpdateDir() / ".patchIndex", "not a cipher text");
    ResManager::Ins()->ReadDownloadDir();
    {
        testing_support::ExpectErrors guard;
        UpdateManager::Ins()->Init(6);
        EXPECT_TRUE(testing_support::LogContains("cannot be read", engine::LogLevel::Error));
    }
    EXPECT_FALSE(fs::exists(UpdateDir() / "b"));
    // The update folder is emptied, but the bytes of the unreadable index are kept in the
    // temporary folder.
    EXPECT_EQ(ReadFile(UpdateManager::TempDir() + "patchIndex.unreadable"), "not a cipher text");
    EXPECT_TRUE(UpdateManager::Ins()->LocalIndex().Patches.empty());
}

TEST_F(UpdateManagerTest, CheckFailuresReachOnError) {
    struct Case {
        std::string answer;
        std::string event;
    } cases[] = {{R"({"E":"server busy"})", "error:server busy"},
                 {"{not json", "error:malformed update answer"},
                 {"", "error:malformed update answer"},
                 {R"({"P":{"Type":1,"Info":"v2","URL":""}})", "main:v2"},
                 {"HUGE", "error:answer too large"},
                 {"SLOW", "error:TimeOut"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        listener = Listener();
        Answers({c.answer});
        // These calls are written out in place of Check because the slow case must move time on
        // between sending the request and waiting for the end.
        UpdateManager::Ins()->Init(6);
        UpdateManager::Ins()->CheckUpdate(srv.Url("/api/update/check"), nullptr, &listener);
        if (c.answer == "SLOW") tw.StepSeconds(21);
        ASSERT_TRUE(StepUntil(tw, [&] { return listener.Ended(); }));
        // The first entry carries the full text; the bare word that ends the wait comes second.
        EXPECT_EQ(listener.events.front(), c.event);
    }
    listener = Listener();
    UpdateManager::Ins()->CheckUpdate("http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/x",
                                      nullptr, &listener);
    ASSERT_TRUE(StepUntil(tw, [&] { return listener.Ended(); }));
    // Only the kind of event is checked for a refused connection, not its wording.
    EXPECT_TRUE(listener.Has("error"));
}

TEST_F(UpdateManagerTest, ANewerMainPackageOpensItsAddressOnlyWhenItHasOne) {
    for (const std::string& url : {std::string("https://store.example.invalid/sky.apk"), std::string()}) {
        SCOPED_TRACE(url);
        listener = Listener();
        // The opened addresses outlive a round of the loop, and the comparison below is exact.
        engine::Application::State().openedUrls.clear();
        Answers({R"({"P":{"Type":1,"Version":9,"Info":"v9","URL":")" + url + R"("}})"});
        Check();
        EXPECT_EQ(listener.events.front(), "main:v9");
        // Acts on the answer of the check just made, so it has to follow Check.
        UpdateManager::Ins()->GoToMainUpdate();
        EXPECT_EQ(engine::Application::State().openedUrls,
                  url.empty() ? std::vector<std::string>{} : std::vector<std::string>{url});
    }
}

TEST(PatchIndexTest, FilterChoosesNewDeletedAndNewer) {
    PatchIndex local, server;
    local.UpdatePatch("same", Patch(3, 1, "m"));
    local.UpdatePatch("older", Patch(1, 1, "m"));
    local.UpdatePatch("gone", Patch(1, 1, "m"));
    server.UpdatePatch("same", Patch(3, 1, "m"));
    server.UpdatePatch("older", Patch(2, 1, "m"));
    server.UpdatePatch("gone", Patch(1, 1, ""));
    server.UpdatePatch("new", Patch(1, 1, "m"));
    std::vector<std::string> chosen;
    // "same" is 3 on both sides and drops out; "older" goes from 1 to 2; "gone" is chosen at an
    // equal version because it is a deletion; "new" is unknown locally. The result keeps the order
    // in which the server's patches were added, not alphabetical order.
    for (const auto& [name, p] : PatchIndex::FilterUpdatePatch(local, server)) chosen.push_back(name);
    EXPECT_EQ(chosen, (std::vector<std::string>{"older", "gone", "new"}));
    // Sums the server's whole set, not just the chosen patches: "same", "older" and "new" at 1
    // each give 3.
    server.CalcTotalSize();
    EXPECT_FLOAT_EQ(server.TotalPatchSize, 3.0f);  // deletions do not count
}

}  // namespace
