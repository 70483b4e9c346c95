// The resource manager's URL cache over the engine's own transport, against a loopback server.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/assets/Application.h"
#include "foundation/update/ResManager.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// Loads one URL twice through the resource manager, saving the bytes in between, and uses the
// server's request count to tell a network fetch from a cache read; a path without a handler must
// come back as an error text.
TEST(ResManagerUrl, AUrlIsFetchedThenReadFromItsCacheFile) {
    const fs::path root = fs::temp_directory_path() / ("res-url-" + std::to_string(::getpid()));
    fs::remove_all(root);
    testing_support::LoopbackServer srv(8, 30);
    srv.http().Get("/ad.png", [](const httplib::Request&, httplib::Response& r) { r.set_content("PNG", "image/png"); });
    srv.Start();
    {
        // The inner scope ends the world before its folder is removed below.
        testing_support::TestWorld tw;
        engine::Application::SetPersistentDataPath((root / "data").string());
        const std::string dir = (root / "cache/").string();
        ResWebRequest first = ResManager::Ins()->LoadAsset(dir, srv.Url("/ad.png"));
        ASSERT_TRUE(first.ok()) << first.error;
        EXPECT_EQ(first.bytes, "PNG");
        // The save takes the same directory and URL as both loads, which is how the second load
        // finds the file.
        ASSERT_TRUE(ResManager::Ins()->SaveAsset(dir, srv.Url("/ad.png"), first));
        ResWebRequest again = ResManager::Ins()->LoadAsset(dir, srv.Url("/ad.png"));
        EXPECT_EQ(again.bytes, "PNG");
        EXPECT_EQ(srv.requestCount(), 1);  // the second read came from the file
        ResWebRequest missing = ResManager::Ins()->LoadAsset(dir, srv.Url("/none.png"));
        EXPECT_EQ(missing.error, "HTTP 404");
    }
    // With an error code, a failed cleanup does not throw.
    std::error_code ec;
    fs::remove_all(root, ec);
}

}  // namespace
