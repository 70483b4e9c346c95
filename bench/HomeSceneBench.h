#pragma once
// The home screen for benchmarks: the scene "Main" loaded headless with the whole registration
// (start-up object, HUD, board, pools, mini battle) over a given render device, in a scratch data
// folder, with a recording native plug-in and analytics; the client's start-up answered. Frames are
// driven one at a time from a manual clock (1/60 s). The destructor puts back what the game's
// statics and the process-wide plug-ins held, and removes the folder. One per benchmark run.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "engine/assets/Application.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneAsset.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/device/RecordingNativePlugin.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIModule.h"
#include "foundation/update/FoundationUpdateTypes.h"
#include "game/GameTypes.h"
#include "home/board/BoardLinks.h"
#include "home/board/HomeController.h"
#include "home/board/ParkingManager.h"
#include "data/economy/Utils.h"
#include "data/record/GameData.h"
#include "data/record/GameRecordTypes.h"
#include "platform/modules/AnalyticsSdk.h"
#include "platform/native/NativeModule.h"

namespace bench_support {

// The generated art: next to the benchmark programs (<build>/bench -> <build>/generated/resources).
inline std::string GeneratedResources() {
#ifdef SKY_GENERATED_RESOURCES
    return SKY_GENERATED_RESOURCES;
#else
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (exe.parent_path().parent_path() / "generated/resources").string();
#endif
}

class HomeScene {
public:
    // `device` may be null (no rendering at all); it must outlive the scene.
    HomeScene(const std::string& name, engine::RenderDevice* device)
        : dir_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::remove_all(dir_, ec);
        fs::create_directories(dir_ / "data", ec);
        fs::create_directories(dir_ / "streaming", ec);
        fs::copy_file(fs::path(SKY_SOURCE_DIR) / "resources/StreamingAssets/Config.json", dir_ / "streaming/Config.json",
                      fs::copy_options::overwrite_existing, ec);
        auto recording = std::make_unique<engine::RecordingNativePlugin>();
        engine::RecordingNativePlugin* plugin = recording.get();
        oldPlugin_ = engine::NativePlugin::Install(std::move(recording));
        oldSdk_ = GameClient::AnalyticsSdk::Install(std::make_unique<GameClient::MemoryAnalyticsSdk>());
        GameClient::NativeModule::ClearCachedDeviceID();
        engine::RegisterAssetTypes();
        RegisterFoundationUpdateTypes();
        RegisterGameRecordTypes();
        game::RegisterGameTypes();

        world_.emplace(std::make_unique<engine::ManualFrameClock>(1.0 / 60.0),
                       std::make_unique<engine::FakeWallClock>(1767225600000LL, 0), 1);
        engine::World& w = *world_;
        engine::Resources::SetRoots({std::string(SKY_SOURCE_DIR) + "/resources", GeneratedResources()});
        engine::Application::SetPersistentDataPath((dir_ / "data").string());
        engine::Application::SetStreamingAssetsPath((dir_ / "streaming").string());
        engine::PlayerPrefs::Open(engine::PrefStore::PathIn((dir_ / "data").string()));
        engine::InstallSceneLoader(w);
        engine::InstallTweens(w);
        engine::InstallPhysics2D(w);
        engine::InstallRendering(w, device);
        engine::InstallUI(w);
        engine::Physics2D::SetScreenToWorld([](engine::Vector2 s) {
            engine::Camera* c = engine::Camera::main();
            return c ? engine::Vector2(c->ScreenToWorldPoint({s.x, s.y, 0})) : s;
        });
        // As the binary does: the tags in their fixed order and the contact rules (player bullets pass
        // through each other), without which the combat places' bullets meet one another.
        game::ConfigureWorld(w);
        engine::Input::SetCurrent(&input_);
        w.LoadScene("Main");
        Frame();
        Frame();
        plugin->Answer(1, R"({"Config":{"TypeName":"phone"},"LoginData":{"uid":"7"}})");
        Frame();
        Frame();
        ParkingManager* board = ParkingManager::Ins();
        ok_ = HomeController::Ins() && board && board->places.size() == 15 && GameData::Ins();
        if (ok_) {
            GameData::Ins()->CombatHelp = true;
            GameData::Ins()->BuyHelp2 = true;  // no tutorial hand over the board
        }
    }
    ~HomeScene() {
        world_.reset();
        engine::Input::SetCurrent(nullptr);
        GameClient::NativeModule::ClearCachedDeviceID();
        engine::NativePlugin::Install(std::move(oldPlugin_));
        GameClient::AnalyticsSdk::Install(std::move(oldSdk_));
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    HomeScene(const HomeScene&) = delete;
    HomeScene& operator=(const HomeScene&) = delete;

    // The home screen came up: controller, board of fifteen places, player record (tutorial over).
    bool ok() const { return ok_; }
    void Frame() {
        input_.BeginFrame();
        world_->Frame();
    }

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::NativePlugin> oldPlugin_;
    std::unique_ptr<GameClient::AnalyticsSdk> oldSdk_;
    engine::InputState input_;
    std::optional<engine::World> world_;
    bool ok_ = false;
};

}  // namespace bench_support
