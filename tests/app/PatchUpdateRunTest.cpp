// The binary, headless, against a game-centre stand-in on the loopback: the start-up check finds a
// patch of the English text table, downloads and installs it, and the game restarts into it; the
// next start (with no service at all) still runs on the installed patch.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>

#include "foundation/security/MD5Util.h"
#include "foundation/update/ResBundle.h"
#include "tests/support/LoopbackServer.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class PatchUpdateRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("patch-run-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::string table = ReadText(fs::path(SKY_SOURCE_DIR) / "resources/UIPrefabText.json");
        const std::string from = "\"MainBaseDialog_More\": \"More\"";
        ASSERT_NE(table.find(from), std::string::npos);
        table.replace(table.find(from), from.size(), "\"MainBaseDialog_More\": \"Patched\"");
        patch = ResBundle::Write({{ResBundle::Kind::Asset, "UIPrefabText.json", table}});
        srv.http().Post("/api/update/check", [this](const httplib::Request&, httplib::Response& r) {
            std::lock_guard lock(mutex);
            const bool offer = ++checks == 1;
            r.set_content(offer ? Offer() : std::string(R"({"P":{"Type":0,"PatchVersion":4}})"), "application/json");
        });
        srv.http().Get("/PatchDownload/UIPrefabText-2", [this](const httplib::Request&, httplib::Response& r) {
            r.set_content(patch, "application/octet-stream");
        });
        srv.http().Post("/api", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(R"({"P":{}})", "application/json");
        });
        srv.Start();
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string Offer() const {
        return R"({"P":{"Type":2,"PatchVersion":4,"Info":"texts","URL":")" + srv.Url("/PatchDownload/{0}-{1}") +
               R"(","Patches":{"UIPrefabText":{"Version":2,"Size":8,"MD5":")" +
               QuibPlugin::Security::MD5Util::GetMD5(patch) + R"("}}}})";
    }
    std::string Run(const std::string& extra) {
        const fs::path logFile = dir / "run.log";
        const std::string cmd =
            fmt::format("LANG=C \"{}\" --headless --frames 400 --data-dir \"{}\" --log-level debug {} > \"{}\" 2>&1",
                        SKY_BINARY, (dir / "data").string(), extra, logFile.string());
        const int rc = std::system(cmd.c_str());
        const std::string log = ReadText(logFile);
        EXPECT_EQ(rc, 0) << log;
        return log;
    }

    fs::path dir;
    std::string patch;
    std::mutex mutex;
    int checks = 0;
    testing_support::LoopbackServer srv{64, 60};
};

TEST_F(PatchUpdateRun, HeadlessRunInstallsThePatchAndRestartsIntoIt) {
    const std::string log = Run("--game-center-url " + srv.Url());
    EXPECT_NE(log.find("Find patch: texts, 8"), std::string::npos) << log;
    EXPECT_NE(log.find("Update Finished"), std::string::npos);
    EXPECT_NE(log.find("RestartGame destroys"), std::string::npos);
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(checks, 2);  // the offer, then the check after the download; none after the restart
    }
    EXPECT_EQ(ReadText(dir / "data/Update/UIPrefabText"), patch);
    EXPECT_TRUE(fs::exists(dir / "data/Update/.patchIndex"));
    EXPECT_FALSE(fs::exists(dir / "data/UpdateTemp/UIPrefabText.part"));

    // No service the next time: the check fails with a log line, the installed patch stays in use.
    srv.Stop();
    const std::string second = Run("--game-center-url http://127.0.0.1:" +
                                   std::to_string(testing_support::LoopbackServer::ClosedPort()));
    EXPECT_NE(second.find("热更新出错"), std::string::npos) << second;
    EXPECT_EQ(ReadText(dir / "data/Update/UIPrefabText"), patch);
}

}  // namespace
