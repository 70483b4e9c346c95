// Avatars by URL through the HTTP manager, against a picture server on the loopback.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/json/JObject.h"
#include "foundation/json/JValue.h"
#include "tests/support/LoopbackServer.h"
#include "tests/ui/framework/ScreenTestSupport.h"
#include "ui/widgets/AvatarManager.h"

namespace screen_test {
namespace {

using QuibPlugin::Data::Json::JToken;
using QuibPlugin::Data::Json::JTokenPtr;
using UI::AvatarManager;

class AvatarManagerTest : public ScreenTest {
public:
    void SetUp() override {
        ScreenTest::SetUp();
        // A real picture from the resources is served, so the success cases go through actual
        // decoding.
        std::ifstream in(fs::path(SKY_GENERATED_RESOURCES) / "Sprites/UI/Panel.png", std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        png = ss.str();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with an
        // empty picture.
        ASSERT_FALSE(png.empty());
        srv.http().Get("/face.png", [this](const httplib::Request&, httplib::Response& r) {
            r.set_content(png, "image/png");
        });
        // The request itself succeeds here and only the decoding fails, which is a different path
        // from a missing page.
        srv.http().Get("/broken.png", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("not a picture", "image/png");
        });
        // The handlers may run on the server's own threads and read png, so the picture and the
        // routes are complete before it starts.
        srv.Start();
    }
    static JTokenPtr Text(const std::string& s) { return std::make_shared<QuibPlugin::Data::Json::JString>(s); }
    // Starts the request and steps the world until the callback has run. The caller must pass
    // calls as 0, because any other count ends the wait before the answer comes.
    engine::SpritePtr Fetch(const JTokenPtr& token, bool keep, int& calls) {
        engine::SpritePtr got;
        AvatarManager::GetAvatar(token, [&](engine::SpritePtr s) {
            got = std::move(s);
            ++calls;
        }, keep);
        testing_support::StepUntil(tw, [&] { return calls > 0; });
        return got;
    }

    std::string png;
    // Declared after png, so it is destroyed first and no handler can outlive the bytes it serves.
    testing_support::LoopbackServer srv{16, 30};
};

TEST_F(AvatarManagerTest, AUrlIsFetchedOnceAndKeptOrCleaned) {
    int calls = 0;
    engine::SpritePtr face = Fetch(Text(srv.Url("/face.png")), false, calls);
    ASSERT_NE(face, nullptr);
    EXPECT_GT(face->rect().width, 0);
    // The pivot is in pixels of the sprite, so the centre is half the width and not 0.5.
    EXPECT_FLOAT_EQ(face->pivot().x, face->rect().width * 0.5f);
    // Stored: the second ask is answered at once, without a request.
    calls = 0;
    AvatarManager::GetAvatar(Text(srv.Url("/face.png")), [&](engine::SpritePtr s) {
        ++calls;
        EXPECT_EQ(s, face);
    });
    EXPECT_EQ(calls, 1);
    // Still one request after two asks: the second was answered from the store.
    EXPECT_EQ(srv.requestCount(), 1);
    AvatarManager::cleanAvatars();
    EXPECT_EQ(AvatarManager::TryGetAvatar(srv.Url("/face.png")), nullptr);

    calls = 0;
    // The clean-up dropped the first copy, so this fetches again, now with keep set, which is what
    // lets it survive the next clean-up.
    ASSERT_NE(Fetch(Text(srv.Url("/face.png")), true, calls), nullptr);
    AvatarManager::cleanAvatars();
    EXPECT_NE(AvatarManager::TryGetAvatar(srv.Url("/face.png")), nullptr);  // kept avatars stay
}

TEST_F(AvatarManagerTest, FailuresGiveTheDefaultAvatarAndBadTokensNoAnswer) {
    testing_support::ExpectErrors guard;  // the picture that does not decode is logged by the renderer
    for (const std::string path : {"/missing.png", "/broken.png"}) {
        SCOPED_TRACE(path);
        int calls = 0;
        engine::SpritePtr got = Fetch(Text(srv.Url(path)), false, calls);
        EXPECT_EQ(calls, 1);
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->name(), "0");  // the default avatar
        // The default avatar is handed out but not stored under the failed URL.
        EXPECT_EQ(AvatarManager::TryGetAvatar(srv.Url(path)), nullptr);
    }
    int calls = 0;
    AvatarManager::GetAvatar(std::make_shared<QuibPlugin::Data::Json::JBool>(true), [&](engine::SpritePtr) { ++calls; });
    // The frames give a late answer time to arrive, so a count of 0 means there was none.
    Frame(3);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(testing_support::LogContains("参数只能是整数或url:True", engine::LogLevel::Error));
}

TEST_F(AvatarManagerTest, ANumberIsThatAvatarOfTheAtlasAtOnce) {
    engine::SpritePtr got;
    // A number needs no download, so the callback has run by the time GetAvatar returns and no
    // frame is stepped.
    AvatarManager::GetAvatar(QuibPlugin::Data::Json::JObject::Parse(R"({"n":3})")->Item("n"), [&](engine::SpritePtr s) { got = s; });
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->name(), "3");
    EXPECT_EQ(srv.requestCount(), 0);
}

TEST_F(AvatarManagerTest, AnImageGoneBeforeTheAnswerIsLeftAlone) {
    MakeMenu();
    auto* image = engine::CreateUIObject("Face", canvas->transform())->AddComponent<engine::Image>();
    bool done = false;
    AvatarManager::SetAvatarForImage(image, Text(srv.Url("/face.png")), [&] { done = true; });
    engine::Destroy(image->gameObject());
    // The wait is on the store because done must not be set: the picture still arrives and is
    // kept, and only the callback for the destroyed image is dropped.
    testing_support::StepUntil(tw, [&] { return AvatarManager::storedCount() > 0; });
    Frame(2);
    EXPECT_FALSE(done);

    auto* shown = engine::CreateUIObject("Face2", canvas->transform())->AddComponent<engine::Image>();
    // The image is alive this time and the picture is stored, so both the sprite and the callback
    // come without a frame.
    AvatarManager::SetAvatarForImage(shown, Text(srv.Url("/face.png")), [&] { done = true; });
    EXPECT_TRUE(done);  // stored: at once
    EXPECT_EQ(shown->sprite(), AvatarManager::TryGetAvatar(srv.Url("/face.png")));
}

}  // namespace
}  // namespace screen_test
