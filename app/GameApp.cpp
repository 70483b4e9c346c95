#include "app/GameApp.h"

#include <chrono>
#include <vector>
#include <filesystem>
#include <thread>

#include "engine/assets/Application.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolders.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/input/ScriptInputSource.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"

namespace app {
namespace {
constexpr const char* kGameName = "skymerge";
// The design resolution every screen and script point is given in.
constexpr float kDesignWidth = 1080;
constexpr float kDesignHeight = 1920;

std::string DefaultResources() {
#ifdef SKY_SOURCE_DIR
    return std::string(SKY_SOURCE_DIR) + "/resources";
#else
    return "resources";
#endif
}
}  // namespace

int RunGame(const AppOptions& o) {
    engine::Log::SetLevel(o.logLevel);
    std::string resources = o.resources.empty() ? DefaultResources() : o.resources;
    if (!std::filesystem::is_directory(resources)) {
        engine::Log::Error("app", "resources folder \"{}\" not found", resources);
        return 1;
    }
    engine::DataFolders folders;
    if (!folders.Init(kGameName, resources, o.dataDir)) {
        engine::Log::Error("app", "cannot use data folder \"{}\"", folders.userData());
        return 1;
    }

    // Headless runs are deterministic: a fixed step of one target frame per frame.
    std::unique_ptr<engine::FrameClock> clock;
    if (o.headless) clock = std::make_unique<engine::ManualFrameClock>(1.0 / 60.0);
    else clock = std::make_unique<engine::SystemFrameClock>();
    engine::World world(std::move(clock), std::make_unique<engine::SystemWallClock>(),
                        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    engine::PlayerPrefs::Open(folders.PrefsFile());
    engine::Log::Info("app", "data folder {}", folders.userData());

    // Modules.
    engine::RegisterAssetTypes();
    std::vector<std::string> roots{resources};
#ifdef SKY_GENERATED_RESOURCES
    if (std::filesystem::is_directory(SKY_GENERATED_RESOURCES)) roots.push_back(SKY_GENERATED_RESOURCES);
#endif
    engine::Resources::SetRoots(roots);
    engine::Application::SetPersistentDataPath(folders.persistentData());
    engine::Application::SetStreamingAssetsPath(folders.streamingAssets());
    engine::Application::SetProductName(kGameName);
    engine::InstallSceneLoader(world);
    engine::InstallTweens(world);
    engine::InstallPhysics2D(world);
    std::unique_ptr<engine::AudioDevice> audio;
    if (o.headless) audio = std::make_unique<engine::NullAudioDevice>();
    else audio = std::make_unique<engine::SdlAudioDevice>();
    engine::InstallAudio(world, std::move(audio));

    // Input: the script drives a headless run; a window's events come with the render backend.
    engine::InputState input;
    engine::Input::SetCurrent(&input);
    std::unique_ptr<engine::InputSource> source;
    if (!o.script.empty()) {
        auto script = std::make_unique<engine::ScriptInputSource>(kDesignHeight);
        if (!script->Load(o.script)) return 1;
        source = std::move(script);
    }
    bool quit = false;
    world.AddHook(engine::FramePhase::Input, [&] {
        input.BeginFrame();
        if (source) source->Poll(static_cast<int>(world.time().frameCount), input);
        if (input.QuitRequested()) quit = true;
        if (auto p = input.TakePauseRequest()) world.SendApplicationPause(*p);
    });

    world.LoadScene(o.scene);
    world.Frame(0.0);  // builds the start scene at the end of this first, empty frame
    // A cold start counts as coming to the foreground, as on the phone.
    world.SendApplicationFocus(true);
    world.SendApplicationPause(false);

    const auto start = std::chrono::steady_clock::now();
    long frames = 0;
    while (!quit && !engine::Application::quitRequested()) {
        if (o.frames && frames >= *o.frames) break;
        if (o.seconds) {
            double elapsed = o.headless ? world.time().unscaledTime
                                        : std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (elapsed + 1e-9 >= *o.seconds) break;
        }
        auto frameStart = std::chrono::steady_clock::now();
        world.Frame();
        ++frames;
        int fps = engine::Time::targetFrameRate();
        if (!o.headless && fps > 0) {
            auto budget = std::chrono::duration<double>(1.0 / fps);
            auto spent = std::chrono::steady_clock::now() - frameStart;
            if (spent < budget) std::this_thread::sleep_for(budget - spent);
        }
    }

    world.SendApplicationPause(true);
    world.SendApplicationQuit();
    bool saved = engine::PlayerPrefs::Save();
    engine::Input::SetCurrent(nullptr);
    engine::Log::Info("app", "ran {} frames, {:.2f} s of game time, scene \"{}\"{}; preferences {}", frames,
                      world.time().time, world.activeScene().name(), o.headless ? ", headless" : "",
                      saved ? "saved" : "NOT saved");
    return saved ? 0 : 1;
}

}  // namespace app
