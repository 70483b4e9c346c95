#pragma once
// A headless world for the start-up object and the player record: the recording plug-in and an
// in-memory analytics SDK installed, the source tree's resources, and a scratch data folder holding
// the preference store, so that a "restart" is a new world opening the same store. Restores the
// process-wide state (plug-in, SDK, language, dictionary, record statics) afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Application.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/Resources.h"
#include "engine/device/RecordingNativePlugin.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/json/NumberFormat.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LString.h"
#include "foundation/localization/LocalizedDict.h"
#include "foundation/localization/TextFontReassign.h"
#include "foundation/update/FoundationUpdateTypes.h"
#include "data/record/GameData.h"
#include "data/record/GameRecordTypes.h"
#include "platform/client/Client.h"
#include "platform/modules/AnalyticsSdk.h"
#include "platform/native/NativeModule.h"
#include "tests/support/TestWorld.h"

namespace record_test {

namespace fs = std::filesystem;

inline constexpr const char* kInitReply = R"({"Config":{"TypeName":"phone"},"LoginData":{"uid":"7"}})";
// The fake wall clock's start (TestWorld): 2026-01-01 00:00:00 UTC.
inline constexpr int64_t kNow = 1767225600;

class RecordTest : public ::testing::Test {
protected:
    RecordTest() {
        dir = fs::temp_directory_path() / ("record-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        fs::create_directories(dir / "streaming");
        auto rec = std::make_unique<engine::RecordingNativePlugin>();
        plugin = rec.get();
        oldPlugin_ = engine::NativePlugin::Install(std::move(rec));
        oldSdk_ = GameClient::AnalyticsSdk::Install(std::make_unique<GameClient::MemoryAnalyticsSdk>());
        GameClient::NativeModule::ClearCachedDeviceID();
        engine::RegisterAssetTypes();
        RegisterFoundationUpdateTypes();
        RegisterGameRecordTypes();
        NewWorld();
    }
    ~RecordTest() override {
        tw.reset();
        GameClient::NativeModule::ClearCachedDeviceID();
        engine::NativePlugin::Install(std::move(oldPlugin_));
        GameClient::AnalyticsSdk::Install(std::move(oldSdk_));
        LocalizedDict::UnLoad();
        QuibPlugin::Localization::Localization::SetLanguage(QuibPlugin::Localization::LanguageEnum::unkonwn);
        QuibPlugin::NumberFormat::SetDecimalSeparator('.');
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // A fresh world over the same data folder: the game started again.
    void NewWorld() {
        tw.reset();
        plugin->Clear();
        tw = std::make_unique<testing_support::TestWorld>();
        engine::Resources::SetRoots({std::string(SKY_SOURCE_DIR) + "/resources"});
        engine::Application::SetPersistentDataPath((dir / "data").string());
        engine::Application::SetStreamingAssetsPath((dir / "streaming").string());
        engine::PlayerPrefs::Open(engine::PrefStore::PathIn((dir / "data").string()));
        // The enciphered client configuration the build ships.
        std::error_code ec;
        fs::copy_file(fs::path(SKY_SOURCE_DIR) / "resources/StreamingAssets/Config.json", dir / "streaming/Config.json",
                      fs::copy_options::overwrite_existing, ec);
        tw->world->SetSceneLoader([](const std::string&) { return true; });
    }
    void Step(int frames = 1) { tw->Step(frames); }

    // Client::Create, Init and the plug-in's "init" answered.
    GameClient::Client* StartClient() {
        GameClient::Client* c = GameClient::Client::Create();
        c->Init({});
        plugin->Answer(1, kInitReply);
        return c;
    }
    // English and both text tables, as start-up leaves them.
    static void LoadTexts() {
        QuibPlugin::Localization::Localization::Init(QuibPlugin::Localization::LanguageEnum::en);
        LocalizedDict::UnLoad();
        LString::Load_UIPrefabText();
        LString::Load_ClientScriptText();
    }
    // A GameData on an object of its own (awoken at once: it loads the record).
    GameData* MakeGameData() {
        engine::GameObject* go = engine::GameObject::Create("Record");
        return go->AddComponent<GameData>();
    }
    void Streaming(const std::string& name, std::string_view bytes) {
        std::ofstream(dir / "streaming" / name, std::ios::binary) << bytes;
    }
    // Files kept aside in the data folder.
    std::vector<fs::path> KeptAside() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir / "data"))
            if (e.path().filename().string().find("prefs.json.kept-") == 0) out.push_back(e.path());
        return out;
    }
    static std::string ReadAll(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    fs::path dir;
    std::unique_ptr<testing_support::TestWorld> tw;
    engine::RecordingNativePlugin* plugin = nullptr;

private:
    std::unique_ptr<engine::NativePlugin> oldPlugin_;
    std::unique_ptr<GameClient::AnalyticsSdk> oldSdk_;
};

}  // namespace record_test
