#include "app/GameApp.h"

#include <dirent.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/assets/Application.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/device/UrlOpener.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptInputSource.h"
#include "engine/input/SdlInputSource.h"
#include "engine/net/WebRequest.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIModule.h"
#include "foundation/core/GameSettings.h"
#include "foundation/localization/LString.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/GameTypes.h"
#include "platform/account/KSPassLogin.h"
#include "platform/account/KestoAds.h"
#include "platform/modules/QuibGameCenter.h"
#include "platform/native/DesktopPlatform.h"
#include "ui/widgets/CommonTip.h"
#include "ui/widgets/GraphicGrey.h"

namespace app {
namespace {

constexpr const char* kGameName = "skymerge";
// Headless runs are deterministic: game time advances one target frame per frame.
constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;
constexpr float kDesignHeight = GameSettings::kDesignHeight;

std::string DefaultResources() {
#ifdef SKY_SOURCE_DIR
    return std::string(SKY_SOURCE_DIR) + "/resources";
#else
    return "resources";
#endif
}

enum class Folder { Readable, Missing, Unreadable };

// Whether `path` is a folder this process can list; logs why not (`what` names it in the message).
Folder CheckFolder(const std::string& path, std::string_view what) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory) {
        engine::Log::Error("app", "cannot read the {} folder \"{}\": {}", what, path, ec.message());
        return Folder::Unreadable;
    }
    if (!std::filesystem::exists(status)) {
        engine::Log::Error("app", "{} folder \"{}\" not found", what, path);
        return Folder::Missing;
    }
    if (!std::filesystem::is_directory(status)) {
        engine::Log::Error("app", "the {} path \"{}\" is not a folder", what, path);
        return Folder::Unreadable;
    }
    DIR* dir = ::opendir(path.c_str());
    if (!dir) {
        engine::Log::Error("app", "cannot read the {} folder \"{}\": {}", what, path,
                           std::error_code(errno, std::generic_category()).message());
        return Folder::Unreadable;
    }
    ::closedir(dir);
    return Folder::Readable;
}

// The resources folder and the player's data folders; false (logged) when one cannot be used.
bool OpenFolders(const AppOptions& o, std::string& resources, engine::DataFolders& folders) {
    resources = o.resources.empty() ? DefaultResources() : o.resources;
    if (CheckFolder(resources, "resources") != Folder::Readable) return false;
    if (!folders.Init(kGameName, resources, o.dataDir)) {
        engine::Log::Error("app", "cannot use data folder \"{}\"", folders.userData());
        return false;
    }
    return true;
}

// The input a script gives (a headless run, or a window driven by a test); the window adds its own
// events once it is open.
struct InputSources {
    engine::InputState state;
    std::unique_ptr<engine::ScriptInputSource> script;
    std::unique_ptr<engine::SdlInputSource> window;
    bool scriptTakesPictures = false;

    bool LoadScript(const std::string& path) {
        if (path.empty()) return true;
        script = std::make_unique<engine::ScriptInputSource>(kDesignHeight);
        if (!script->Load(path)) return false;
        for (const auto& e : script->events())
            scriptTakesPictures = scriptTakesPictures || e.kind == engine::ScriptEvent::Kind::Screenshot;
        return true;
    }
};

// The render device: a window; headless, an offscreen surface when pictures are asked for (drawn
// only on their frames), else the null device, which still loads every image (sizes, pivots, atlas
// rectangles), so that every sprite exists headless as in the window. Null (logged) on failure.
std::unique_ptr<engine::RenderDevice> OpenRenderDevice(const AppOptions& o, bool takesPictures,
                                                       engine::SdlRenderDevice*& window) {
    window = nullptr;
    if (!o.headless) {
        engine::SdlWindowConfig cfg;
        cfg.title = "SkyMerge";
        cfg.windowWidth = o.width;
        cfg.windowHeight = o.height;
        auto device = engine::SdlRenderDevice::OpenWindow(cfg);
        if (!device)
            engine::Log::Error("app", "no window could be opened; run with --headless where there is no display");
        window = device.get();
        return device;
    }
    // Headless, the frame is the design size unless a size is asked for (to see another screen shape).
    const int w = o.sizeGiven ? o.width : GameSettings::kDesignWidth;
    const int h = o.sizeGiven ? o.height : GameSettings::kDesignHeight;
    if (takesPictures) return engine::SdlRenderDevice::CreateOffscreen(w, h);
    return std::make_unique<engine::NullRenderDevice>(w, h);
}

std::unique_ptr<engine::World> MakeWorld(bool headless, std::optional<uint64_t> seed) {
    std::unique_ptr<engine::FrameClock> clock;
    if (headless) clock = std::make_unique<engine::ManualFrameClock>(kHeadlessFrameSeconds);
    else clock = std::make_unique<engine::SystemFrameClock>();
    return std::make_unique<engine::World>(
        std::move(clock), std::make_unique<engine::SystemWallClock>(),
        seed ? *seed : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

// The resources folder and the generated art as the places every asset is looked up; false (logged)
// when the art is there but unreadable, or the start scene is not found.
bool UseResources(const std::string& resources, const std::string& scene) {
    std::vector<std::string> roots{resources};
#ifdef SKY_GENERATED_RESOURCES
    {
        std::error_code ec;
        // Not built (a source tree without art) is allowed; there but unreadable is not.
        if (std::filesystem::exists(SKY_GENERATED_RESOURCES, ec) || ec) {
            if (CheckFolder(SKY_GENERATED_RESOURCES, "generated art") != Folder::Readable) return false;
            roots.push_back(SKY_GENERATED_RESOURCES);
        }
    }
#endif
    engine::Resources::SetRoots(roots);
    if (!engine::SceneExists(scene)) {
        engine::Log::Error("app", "the start scene \"{}\" is not in the resources folder \"{}\" (is it the game's "
                           "resources folder?)", scene, resources);
        return false;
    }
    return true;
}

// The game's types and rules, the data paths, and every module of the world.
engine::RenderSystem& InstallModules(engine::World& world, const engine::DataFolders& folders,
                                     const AppOptions& o, engine::RenderDevice& device) {
    game::RegisterGameTypes();
    GraphicGrey::Init();
    engine::Application::SetPersistentDataPath(folders.persistentData());
    engine::Application::SetStreamingAssetsPath(folders.streamingAssets());
    engine::Application::SetProductName(kGameName);
    GameClient::UseDesktopDataFolder(folders.persistentData());
    engine::InstallSceneLoader(world);
    engine::InstallTweens(world);
    engine::InstallPhysics2D(world);
    std::unique_ptr<engine::AudioDevice> audio;
    if (o.headless) audio = std::make_unique<engine::NullAudioDevice>();
    else audio = std::make_unique<engine::SdlAudioDevice>();
    engine::InstallAudio(world, std::move(audio));
    engine::RenderSystem& rendering = engine::InstallRendering(world, &device);
    // Headless, drawing is only for pictures: a software render costs far more than the game.
    rendering.SetDrawOnlyForScreenshots(o.headless);
    engine::InstallUI(world);
    // Pointer hits on colliders go through the main camera.
    engine::Physics2D::SetScreenToWorld([](engine::Vector2 s) {
        engine::Camera* c = engine::Camera::main();
        return c ? engine::Vector2(c->ScreenToWorldPoint({s.x, s.y, 0})) : s;
    });
    game::ConfigureWorld(world);
    // Headless frames run as fast as they can: an open transfer gets up to one frame of real time per
    // frame, so that game time and network time stay comparable and loopback answers arrive.
    if (o.headless) engine::net::Pump().SetIdleWait(kHeadlessFrameSeconds);
    if (!o.gameCenterUrl.empty()) QuibPlugin::QuibGameCenter::BASE_URL = o.gameCenterUrl;
    if (!o.publisherUrl.empty()) {
        GameClient::KSPassLogin::BASE_URL = o.publisherUrl;
        GameClient::KSPassLogin::PAGE_URL = o.publisherUrl;
        GameClient::KestoAds::BASE_URL = o.publisherUrl;
    }
    // In a window, web addresses go to the desktop's browser; headless runs only log them.
    if (!o.headless) {
        auto opener = std::make_shared<engine::UrlOpener>();
        engine::Application::SetUrlOpener(
            [opener](std::string_view url, std::string* error) { return opener->Open(url, error); });
    }
    return rendering;
}

// What ends a run: the player quitting (the window closed, a script's quit, the game's own quit) or
// the budget of frames or seconds (of game time headless, of real time in a window) spent.
class RunEnd {
public:
    RunEnd(const AppOptions& o, engine::World& world)
        : o_(o), world_(world), start_(std::chrono::steady_clock::now()) {}

    // Whether the run is over once `frames` frames have run.
    bool Over(long frames) const {
        return quitRequested || engine::Application::quitRequested() || BudgetSpent(frames);
    }
    bool BudgetSpent(long frames) const {
        if (o_.frames && frames >= *o_.frames) return true;
        if (!o_.seconds) return false;
        const double elapsed = o_.headless
                                   ? world_.time().unscaledTime
                                   : std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        return elapsed + 1e-9 >= *o_.seconds;
    }

    bool quitRequested = false;

private:
    const AppOptions& o_;
    engine::World& world_;
    std::chrono::steady_clock::time_point start_;
};

// Polls the sources at the start of every frame and passes their requests on.
void HookInput(engine::World& world, InputSources& input, engine::RenderSystem& rendering,
               engine::SdlRenderDevice* window, RunEnd& end) {
    world.AddHook(engine::FramePhase::Input, [&world, &input, &rendering, window, &end] {
        input.state.BeginFrame();
        const int frame = static_cast<int>(world.time().frameCount);
        // The frame follows the window's size; pointer points flip with the frame's height.
        if (window) {
            window->SyncWindowSize();
            if (input.window) input.window->SetDesignHeight(static_cast<float>(window->OutputHeight()));
        }
        if (input.window) input.window->Poll(frame, input.state);
        if (input.script) input.script->Poll(frame, input.state);
        if (input.state.QuitRequested()) end.quitRequested = true;
        if (auto p = input.state.TakePauseRequest()) world.SendApplicationPause(*p);
        if (auto shot = input.state.TakeScreenshotRequest()) rendering.RequestScreenshot(*shot);
        if (window && input.state.GetKeyDown(engine::KeyCode::F11)) window->ToggleFullscreen();
    });
}

// Runs frames until the run ends; returns how many ran. The last frame is known before it is drawn
// (after the game's update), so that --screenshot pictures that very frame; `pictureWritten` says
// whether that picture was written (true without --screenshot).
long RunFrames(engine::World& world, engine::RenderSystem& rendering, const AppOptions& o, const RunEnd& end,
               bool& pictureWritten) {
    long frames = 0;
    bool last = end.Over(0);
    int failedBefore = 0;
    const int hook = world.AddHook(engine::FramePhase::Render, [&] {
        last = end.Over(frames + 1);
        if (!last || o.screenshot.empty()) return;
        failedBefore = rendering.screenshotsFailed();
        rendering.RequestScreenshot(o.screenshot);
    }, -1000);
    while (!last) {
        const auto frameStart = std::chrono::steady_clock::now();
        world.Frame();
        ++frames;
        const int fps = engine::Time::targetFrameRate();
        if (!o.headless && fps > 0) {
            const auto budget = std::chrono::duration<double>(1.0 / fps);
            const auto spent = std::chrono::steady_clock::now() - frameStart;
            if (spent < budget) std::this_thread::sleep_for(budget - spent);
        }
    }
    world.RemoveHook(hook);
    pictureWritten = true;
    if (o.screenshot.empty()) return frames;
    if (frames == 0) {
        engine::Log::Error("app", "no frame ran: no picture written to {}", o.screenshot);
        pictureWritten = false;
    } else if (rendering.screenshotsFailed() > failedBefore) {
        engine::Log::Error("app", "the last frame could not be written to {}", o.screenshot);
        pictureWritten = false;
    } else {
        engine::Log::Info("app", "last frame written to {}", o.screenshot);
    }
    return frames;
}

// As a player closing the game: pause and quit hooks, then the preference store saved.
bool Close(engine::World& world, const AppOptions& o, long frames) {
    world.SendApplicationPause(true);
    world.SendApplicationQuit();
    const bool saved = engine::PlayerPrefs::Save();
    engine::Log::Info("app", "ran {} frames, {:.2f} s of game time, scene \"{}\"{}; preferences {}", frames,
                      world.time().time, world.activeScene().name(), o.headless ? ", headless" : "",
                      saved ? "saved" : "NOT saved");
    return saved;
}

}  // namespace

int RunGame(const AppOptions& o) {
    engine::Log::SetLevel(o.logLevel);
    std::string resources;
    engine::DataFolders folders;
    if (!OpenFolders(o, resources, folders)) return 1;
    // The sources and the device outlive the world that uses them.
    InputSources input;
    if (!input.LoadScript(o.script)) return 1;
    engine::SdlRenderDevice* window = nullptr;
    std::unique_ptr<engine::RenderDevice> device =
        OpenRenderDevice(o, !o.screenshot.empty() || input.scriptTakesPictures, window);
    if (!device) return 1;
    if (window)
        input.window = std::make_unique<engine::SdlInputSource>(
            static_cast<float>(window->OutputHeight()), [window](engine::Vector2 p) { return window->WindowToFrame(p); });
    if (input.script)
        input.script->SetFrame({static_cast<float>(GameSettings::kDesignWidth), static_cast<float>(GameSettings::kDesignHeight)},
                               {static_cast<float>(device->OutputWidth()), static_cast<float>(device->OutputHeight())});

    std::unique_ptr<engine::World> world = MakeWorld(o.headless, o.seed);
    engine::PrefStore& prefs = engine::PlayerPrefs::Open(folders.PrefsFile());
    engine::Log::Info("app", "data folder {}", folders.userData());
    // Found now, not at the first save: the player is told before playing for nothing.
    const bool dataWritable = prefs.CheckWritable();
    if (!UseResources(resources, o.scene)) return 1;
    engine::RenderSystem& rendering = InstallModules(*world, folders, o, *device);
    engine::Input::SetCurrent(&input.state);
    RunEnd end(o, *world);
    HookInput(*world, input, rendering, window, end);

    world->LoadScene(o.scene);
    world->Frame(0.0);  // builds the start scene at the end of this first, empty frame
    if (!dataWritable) CommonTip::Show(LocalizedUtil::t(LString::DataFolderNotWritable));
    // A cold start counts as coming to the foreground, as on the phone.
    world->SendApplicationFocus(true);
    world->SendApplicationPause(false);
    bool pictureWritten = true;
    const long frames = RunFrames(*world, rendering, o, end, pictureWritten);
    const bool saved = Close(*world, o, frames);
    // Every picture asked for was written (each failure is logged where it happened).
    const bool picturesWritten = pictureWritten && rendering.screenshotsFailed() == 0;
    engine::Input::SetCurrent(nullptr);
    world.reset();
    return saved && picturesWritten ? 0 : 1;
}

}  // namespace app
