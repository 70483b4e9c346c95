// The hot update as the game runs it: scene "Main" booted from its data against a game-centre
// stand-in on the loopback. The start-up check finds a patch of the English text table, the patch
// screen shows the download, the game restarts, and the home HUD then shows the patched text.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/security/MD5Util.h"
#include "foundation/update/ResBundle.h"
#include "foundation/update/UpdateManager.h"
#include "platform/modules/QuibGameCenter.h"
#include "tests/home/controller/HomeSceneTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"
#include "ui/framework/ModMenu.h"
#include "ui/widgets/PatchDialog.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class PatchUpdateTest : public home_scene_test::HomeSceneTest {
protected:
    void SetUp() override {
        HomeSceneTest::SetUp();
        std::string table = ReadText(fs::path(SKY_SOURCE_DIR) / "resources/UIPrefabText.json");
        const std::string from = "\"MainBaseDialog_Shop\": \"Shop\"";
        ASSERT_NE(table.find(from), std::string::npos);
        table.replace(table.find(from), from.size(), "\"MainBaseDialog_Shop\": \"Patched Shop\"");
        patch = ResBundle::Write({{ResBundle::Kind::Asset, "UIPrefabText.json", table}});
        srv.http().Post("/api/update/check", [this](const httplib::Request& q, httplib::Response& r) {
            std::lock_guard lock(mutex);
            checks.push_back(q.get_param_value("P"));
            // Until the patch is installed the service offers it; then the set checks out.
            const bool installed = checks.size() > 1;
            r.set_content(installed ? R"({"P":{"Type":0,"PatchVersion":7}})" : Offer(), "application/json");
        });
        srv.http().Get("/PatchDownload/UIPrefabText-1", [this](const httplib::Request&, httplib::Response& r) {
            r.set_content(patch, "application/octet-stream");
        });
        // The game centre's own calls get an empty result.
        srv.http().Post("/api", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(R"({"P":{}})", "application/json");
        });
        srv.Start();
        QuibPlugin::QuibGameCenter::BASE_URL = srv.Url();
    }
    void TearDown() override {
        QuibPlugin::QuibGameCenter::BASE_URL.clear();
        HomeSceneTest::TearDown();
    }
    std::string Offer() const {
        return R"({"P":{"Type":2,"PatchVersion":7,"Info":"New texts","URL":")" + srv.Url("/PatchDownload/{0}-{1}") +
               R"(","Patches":{"UIPrefabText":{"Version":1,"Size":12,"MD5":")" +
               QuibPlugin::Security::MD5Util::GetMD5(patch) + R"("}}}})";
    }
    // Frames with a little real time each, until `done` or ten seconds.
    bool FramesUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    static bool Shows(const std::string& text) {
        bool found = false;
        engine::World::Current()->ForEachObject([&](engine::GameObject* go) {
            if (const engine::Text* t = go->GetComponent<engine::Text>(); t && t->text() == text) found = true;
        });
        return found;
    }

    std::string patch;
    std::mutex mutex;
    std::vector<std::string> checks;
    testing_support::LoopbackServer srv{64, 30};
};

TEST_F(PatchUpdateTest, StartUpCheckInstallsAPatchThatTheRestartedGameShows) {
    Boot();
    EXPECT_TRUE(Shows("Shop"));
    // The patch screen opens with the offer and follows the download.
    ASSERT_TRUE(FramesUntil([] { return UI::ModMenu::Ins() && UI::ModMenu::Ins()->patchDialog(); }));
    ASSERT_TRUE(FramesUntil([] { return Shows("Patched Shop"); }));
    {
        std::lock_guard lock(mutex);
        ASSERT_EQ(checks.size(), 2u);
        EXPECT_NE(checks[0].find("\"patchVersion\":0"), std::string::npos);
        EXPECT_NE(checks[0].find("\"appId\""), std::string::npos);
        EXPECT_NE(checks[1].find("\"patchVersion\":7"), std::string::npos);
    }
    EXPECT_TRUE(testing_support::LogContains("RestartGame destroys"));
    EXPECT_FALSE(Shows("Shop"));
    EXPECT_EQ(QuibPlugin::Update::UpdateManager::Ins()->PatchVersionCode(), 7);
    EXPECT_EQ(ReadText(dir / "data/Update/UIPrefabText"), patch);
    // The restart is the same run: no second start-up check.
    Seconds(2);
    std::lock_guard lock(mutex);
    EXPECT_EQ(checks.size(), 2u);
}

TEST_F(PatchUpdateTest, WithNoServiceTheGameStartsAndPlaysOn) {
    QuibPlugin::QuibGameCenter::BASE_URL =
        "http://127.0.0.1:" + std::to_string(testing_support::LoopbackServer::ClosedPort());
    Boot();
    ASSERT_TRUE(FramesUntil([] { return testing_support::LogContains("热更新出错"); }));
    Seconds(1);
    EXPECT_TRUE(Shows("Shop"));
    EXPECT_EQ(UI::ModMenu::Ins()->hasPatch, 0);
    EXPECT_FALSE(fs::exists(dir / "data/Update/UIPrefabText"));
}

}  // namespace
