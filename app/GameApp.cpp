#include "app/GameApp.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/PlayerPrefs.h"

namespace app {
namespace {
constexpr const char* kGameName = "skymerge";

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

    world.LoadScene(o.scene);
    world.Frame(0.0);  // builds the start scene at the end of this first, empty frame
    // A cold start counts as coming to the foreground, as on the phone.
    world.SendApplicationFocus(true);
    world.SendApplicationPause(false);

    const auto start = std::chrono::steady_clock::now();
    long frames = 0;
    bool quit = false;
    while (!quit) {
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
    engine::Log::Info("app", "ran {} frames, {:.2f} s of game time, scene \"{}\"{}; preferences {}", frames,
                      world.time().time, world.activeScene().name(), o.headless ? ", headless" : "",
                      saved ? "saved" : "NOT saved");
    return saved ? 0 : 1;
}

}  // namespace app
