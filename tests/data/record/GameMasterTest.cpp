// Start-up: the start-up object's order of work, one start-up object per run, the language choice,
// and the object surviving scene loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "foundation/json/NumberFormat.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizedDict.h"
#include "foundation/localization/TextFontReassign.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "data/record/GameData.h"
#include "data/record/GameMaster.h"
#include "data/services/Services.h"
#include "platform/client/Client.h"
#include "tests/data/record/RecordTestSupport.h"
#include "tests/support/LogCapture.h"

using QuibPlugin::Localization::LanguageEnum;
using QuibPlugin::Localization::Localization;
using testing_support::CapturedLogs;
using testing_support::ExpectErrors;

namespace {

// Runs the start-up object against a plug-in whose replies the test gives by hand, so start-up can
// be stopped halfway and looked at. Order is judged from the captured log: LineOf() turns a
// message into its position, and positions are then compared.
class GameMasterTest : public record_test::RecordTest {
protected:
    // The start-up object as its template builds it: GameMaster first, then the record.
    engine::GameObject* BuildStartObject() {
        engine::GameObject* go = engine::GameObject::Create("GameMaster");
        // Inactive while it is being put together, so neither component awakes until both are
        // there. SetActive(true) then wakes them in the order they were added, and the record
        // finds the language and client already set up.
        go->SetActive(false);
        go->AddComponent<GameMaster>();
        go->AddComponent<GameData>();
        go->SetActive(true);
        return go;
    }
    // Position of the first captured line containing `needle`, or -1.
    static int LineOf(std::string_view needle) {
        // A missing line gives -1, which is smaller than any real position. A caller comparing
        // positions must therefore first check that the earliest one was found.
        const auto& logs = CapturedLogs();
        for (size_t i = 0; i < logs.size(); ++i)
            if (logs[i].message.find(needle) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(GameMasterTest, StartUpRunsInOrderAndTheChainEndsWithServices) {
    engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
    // A value other than the 60 expected later, so that the check proves start-up sets the rate.
    engine::Time::SetTargetFrameRate(30);
    engine::NullRenderDevice device;
    // Rendering has to be there before the start-up object awakes, for its request to keep the
    // screen on to reach this device.
    engine::InstallRendering(*tw->world, &device);
    engine::GameObject* go = BuildStartObject();

    ASSERT_EQ(GameMaster::instance(), go->GetComponent<GameMaster>());
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);
    // The screen never sleeps while the game runs: the device holds the screen saver off.
    EXPECT_TRUE(engine::Screen::neverSleep());
    EXPECT_FALSE(device.screenSaverEnabled());
    // The device is a local of this test and is destroyed before the fixture's world, so the
    // render system must let go of it here.
    engine::RenderSystem::Get().SetDevice(nullptr);
    EXPECT_EQ(Localization::Language(), LanguageEnum::en);
    EXPECT_FALSE(LocalizedDict::Ins().Dict.empty());
    EXPECT_EQ(go->scene(), &tw->world->persistentScene());
    // The client waits for the plug-in; nothing of the services yet.
    EXPECT_EQ(plugin->CallTexts().at(1), "init(1)");
    EXPECT_EQ(engine::GameObject::Find(Services::OBJECT_NAME), nullptr);
    EXPECT_FALSE(GameClient::Client::IsInited());
    // The record was loaded after the language and the client, and before the chain ended.
    ASSERT_TRUE(GameData::Ins());
    EXPECT_TRUE(GameData::Ins()->isLoaded());

    // The rest of the chain runs inside this call: the client is ready and the services object
    // exists without a frame being stepped.
    plugin->Answer(1, record_test::kInitReply);
    EXPECT_TRUE(GameClient::Client::IsInited());
    engine::GameObject* services = engine::GameObject::Find(Services::OBJECT_NAME);
    ASSERT_NE(services, nullptr);
    // Unlike the start-up object, the services object belongs to the active scene and is not
    // carried over scene loads.
    EXPECT_EQ(services->scene(), &tw->world->activeScene());

    const int lang = LineOf("设置语言:en");
    const int clientStart = LineOf("客户端开始初始化");
    const int record = LineOf("no saved record \"DataJson\"");
    const int clientEnd = LineOf("客户端初始化结束");
    const int servicesLine = LineOf("services object created");
    // Without this check a missing language line, at -1, would pass the comparison below. The
    // later lines need none of their own, as each must lie after one already known to be found.
    EXPECT_GE(lang, 0);
    EXPECT_LT(lang, clientStart);
    EXPECT_LT(clientStart, record);
    EXPECT_LT(record, clientEnd);
    EXPECT_LT(clientEnd, servicesLine);
}

TEST_F(GameMasterTest, OneStartUpObjectPerRunAcrossSceneLoads) {
    BuildStartObject();
    plugin->Answer(1, record_test::kInitReply);
    GameMaster* first = GameMaster::instance();
    GameData* record = GameData::Ins();
    // Remembered to show later that the duplicate's end did not clear the shared dictionary, which
    // the live object's end does.
    const size_t texts = LocalizedDict::Ins().Dict.size();

    engine::SceneManager::LoadScene("Play");
    Step(2);
    engine::SceneManager::LoadScene("Main");
    Step(2);
    EXPECT_EQ(GameMaster::instance(), first);
    EXPECT_EQ(GameData::Ins(), record);

    // A second start-up object ends itself at once and leaves the dictionary alone.
    engine::GameObject* second = engine::GameObject::Create("GameMaster");
    GameMaster* dup = second->AddComponent<GameMaster>();
    // The object is active, so the component awakes inside AddComponent, finds a live instance and
    // ends itself before the call returns. This is checked before a frame is stepped.
    EXPECT_FALSE(dup->IsAlive());
    Step(1);
    EXPECT_EQ(GameMaster::instance(), first);
    EXPECT_EQ(LocalizedDict::Ins().Dict.size(), texts);
    EXPECT_EQ(GameClient::Client::Ins()->gameObject()->scene(), &tw->world->persistentScene());

    // Destroying the live one empties the dictionary (a restart loads it again).
    engine::Destroy(first->gameObject());
    Step(1);
    EXPECT_EQ(GameMaster::instance(), nullptr);
    EXPECT_TRUE(LocalizedDict::Ins().Dict.empty());
}

// Stored choice, then language.txt, then the device; only Chinese stays besides English.
TEST_F(GameMasterTest, LanguageChoice) {
    // The last two members are side effects of the choice: the font hook is installed for
    // traditional Chinese only, and errors is the exact number of error lines, so an unexpected
    // one fails the case as well.
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        bool damaged;  // the stored value cannot be deciphered
        std::optional<std::string> file;
        engine::SystemLanguage device;
        LanguageEnum expected;
        bool fontHook;
        int errors;
    };
    using SL = engine::SystemLanguage;
    // A stored choice is taken as it is, in either letter case or as a number, so a stored fr
    // stays fr and beats a file saying zh. The file and the device are narrowed to Chinese or
    // English: fr in the file becomes en, as does a Japanese device. A value that cannot be used
    // passes the choice on to the next source; of the stored ones, only the undecipherable one
    // logs an error.
    const Case cases[] = {
        {"stored FR", "FR", false, std::nullopt, SL::Japanese, LanguageEnum::fr, false, 0},
        {"stored fr", "fr", false, "zh", SL::Japanese, LanguageEnum::fr, false, 0},
        {"stored number", "1001", false, std::nullopt, SL::English, LanguageEnum::zht, true, 0},
        {"stored unkonwn", "unkonwn", false, std::nullopt, SL::ChineseSimplified, LanguageEnum::zh, false, 0},
        {"stored garbage", "Klingon", false, std::nullopt, SL::ChineseTraditional, LanguageEnum::zht, true, 0},
        {"stored damaged", "@@@", true, std::nullopt, SL::ChineseSimplified, LanguageEnum::zh, false, 1},
        {"device Japanese", std::nullopt, false, std::nullopt, SL::Japanese, LanguageEnum::en, false, 0},
        {"device traditional", std::nullopt, false, std::nullopt, SL::ChineseTraditional, LanguageEnum::zht, true, 0},
        {"device German", std::nullopt, false, std::nullopt, SL::German, LanguageEnum::en, false, 0},
        {"file zht", std::nullopt, false, "zht\n", SL::English, LanguageEnum::zht, true, 0},
        {"file fr becomes en", std::nullopt, false, "fr", SL::ChineseSimplified, LanguageEnum::en, false, 0},
        {"file unreadable", std::nullopt, false, "xx", SL::ChineseSimplified, LanguageEnum::zh, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewWorld();
        engine::PlayerPrefs::DeleteAll();
        std::error_code ec;
        // The error code keeps a file that is not there from throwing.
        std::filesystem::remove(dir / "streaming/language.txt", ec);
        if (c.stored) {
            // Written under the stored name directly in the plain preferences, so the text never
            // went through the cipher and cannot be deciphered.
            if (c.damaged) engine::PlayerPrefs::SetString(QuibPlugin::PlayerPrefsAES::StoredName("lang"), *c.stored);
            else QuibPlugin::PlayerPrefsAES::SetString("lang", *c.stored);
        }
        if (c.file) Streaming("language.txt", *c.file);
        // The stored value, the file and the device must all be set before the component is added
        // below, because the language is chosen while it awakes.
        engine::Application::SetSystemLanguage(c.device);
        testing_support::ClearCapturedLogs();
        std::optional<ExpectErrors> allowed;
        if (c.errors) allowed.emplace();

        engine::GameObject* go = engine::GameObject::Create("GameMaster");
        go->AddComponent<GameMaster>();
        EXPECT_EQ(Localization::Language(), c.expected);
        EXPECT_EQ(static_cast<bool>(QuibPlugin::UI::TextFontReassign::OnFontReq()), c.fontHook);
        if (c.fontHook) {
            // The hook replaces the named font and hands back a path it does not know unchanged.
            EXPECT_EQ(QuibPlugin::UI::TextFontReassign::FontFor("Fonts/MontserratAlternates-Bold"), "Arial.ttf");
            EXPECT_EQ(QuibPlugin::UI::TextFontReassign::FontFor("Fonts/Other"), "Fonts/Other");
        }
        EXPECT_EQ(testing_support::CountLogs("", engine::LogLevel::Error), c.errors);
        // Texts are there in every case: the plain tables stand in for languages without a folder.
        EXPECT_TRUE(LocalizedDict::Ins().Dict.contains("SwitchLangSucc"));
        // Ends this case's start-up object before the next one is built, as a second one beside a
        // live one would end itself without choosing a language.
        engine::Destroy(go);
        Step(1);
    }
}

}  // namespace
