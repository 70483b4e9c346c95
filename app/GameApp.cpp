#include "app/GameApp.h"
#include "game/GameTypes.h"

#include <SDL.h>
#include <dirent.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <vector>
#include <filesystem>
#include <system_error>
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
#include "engine/input/SdlInputSource.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIModule.h"
#include "engine/input/ScriptInputSource.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "foundation/localization/LString.h"
#include "foundation/localization/LocalizedUtil.h"
#include "ui/widgets/CommonTip.h"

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
}  // namespace

int RunGame(const AppOptions& o) {
    engine::Log::SetLevel(o.logLevel);
    std::string resources = o.resources.empty() ? DefaultResources() : o.resources;
    if (CheckFolder(resources, "resources") != Folder::Readable) return 1;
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
    engine::PrefStore& prefs = engine::PlayerPrefs::Open(folders.PrefsFile());
    engine::Log::Info("app", "data folder {}", folders.userData());
    // Found now, not at the first save: the player is told before playing for nothing.
    const bool dataWritable = prefs.CheckWritable();

    // Modules.
    game::RegisterGameTypes();
    std::vector<std::string> roots{resources};
#ifdef SKY_GENERATED_RESOURCES
    {
        std::error_code ec;
        // Not built (a source tree without art) is allowed; there but unreadable is not.
        if (std::filesystem::exists(SKY_GENERATED_RESOURCES, ec) || ec) {
            if (CheckFolder(SKY_GENERATED_RESOURCES, "generated art") != Folder::Readable) return 1;
            roots.push_back(SKY_GENERATED_RESOURCES);
        }
    }
#endif
    engine::Resources::SetRoots(roots);
    if (!engine::SceneExists(o.scene)) {
        engine::Log::Error("app", "the start scene \"{}\" is not in the resources folder \"{}\" (is it the game's "
                           "resources folder?)", o.scene, resources);
        return 1;
    }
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

    // Input: a script drives a headless run (and may drive a window); a window adds its events.
    engine::InputState input;
    engine::Input::SetCurrent(&input);
    std::unique_ptr<engine::ScriptInputSource> script;
    bool scriptShoots = false;
    if (!o.script.empty()) {
        script = std::make_unique<engine::ScriptInputSource>(kDesignHeight);
        if (!script->Load(o.script)) return 1;
        for (const auto& e : script->events())
            scriptShoots = scriptShoots || e.kind == engine::ScriptEvent::Kind::Screenshot;
    }

    // Rendering: a window; headless, an offscreen surface only when a picture is asked for.
    std::unique_ptr<engine::SdlRenderDevice> device;
    if (!o.headless) {
        engine::SdlWindowConfig cfg;
        cfg.title = "SkyMerge";
        cfg.windowWidth = o.width;
        cfg.windowHeight = o.height;
        cfg.designWidth = static_cast<int>(kDesignWidth);
        cfg.designHeight = static_cast<int>(kDesignHeight);
        device = engine::SdlRenderDevice::OpenWindow(cfg);
        if (!device) {
            engine::Log::Error("app", "no window could be opened; run with --headless where there is no display");
            return 1;
        }
    } else if (!o.screenshot.empty() || scriptShoots) {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        device = engine::SdlRenderDevice::CreateOffscreen(static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight));
        if (!device) return 1;
    }
    engine::RenderSystem& rendering = engine::InstallRendering(world, device.get());
    engine::InstallUI(world);
    if (!device) rendering.SetHeadlessScreenSize(static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight));
    // Pointer hits on colliders go through the main camera.
    engine::Physics2D::SetScreenToWorld([](engine::Vector2 s) {
        engine::Camera* c = engine::Camera::main();
        return c ? engine::Vector2(c->ScreenToWorldPoint({s.x, s.y, 0})) : s;
    });

    std::unique_ptr<engine::SdlInputSource> windowInput;
    if (!o.headless) {
        engine::SdlRenderDevice* dev = device.get();
        windowInput = std::make_unique<engine::SdlInputSource>(
            kDesignHeight, [dev](engine::Vector2 p) { return dev->WindowToDesign(p); });
        // Typed text reaches the focused input field.
        windowInput->SetEventHook([](const SDL_Event& e) {
            if (e.type == SDL_TEXTINPUT) engine::InputField::SendTextInput(e.text.text);
        });
    }
    bool textInput = false;
    bool quit = false;
    world.AddHook(engine::FramePhase::Input, [&] {
        input.BeginFrame();
        int frame = static_cast<int>(world.time().frameCount);
        if (windowInput) windowInput->Poll(frame, input);
        if (script) script->Poll(frame, input);
        if (input.QuitRequested()) quit = true;
        if (auto p = input.TakePauseRequest()) world.SendApplicationPause(*p);
        if (auto shot = input.TakeScreenshotRequest()) rendering.RequestScreenshot(*shot);
        if (device && input.GetKeyDown(engine::KeyCode::F11)) device->ToggleFullscreen();
        if (windowInput) {
            bool wanted = engine::InputField::focused() != nullptr;
            if (wanted != textInput) {
                textInput = wanted;
                if (wanted) SDL_StartTextInput();
                else SDL_StopTextInput();
            }
        }
    });

    world.LoadScene(o.scene);
    world.Frame(0.0);  // builds the start scene at the end of this first, empty frame
    if (!dataWritable) CommonTip::Show(LocalizedUtil::t(LString::DataFolderNotWritable));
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

    bool shotWritten = true;
    if (!o.screenshot.empty()) {
        if (!device) {
            engine::Log::Error("app", "no picture to write: rendering is off");
            shotWritten = false;
        } else if (device->SavePng(o.screenshot)) {
            engine::Log::Info("app", "last frame written to {}", o.screenshot);
        } else {
            engine::Log::Error("app", "the last frame could not be written to {}", o.screenshot);
            shotWritten = false;
        }
    }
    world.SendApplicationPause(true);
    world.SendApplicationQuit();
    bool saved = engine::PlayerPrefs::Save();
    engine::Input::SetCurrent(nullptr);
    engine::Log::Info("app", "ran {} frames, {:.2f} s of game time, scene \"{}\"{}; preferences {}", frames,
                      world.time().time, world.activeScene().name(), o.headless ? ", headless" : "",
                      saved ? "saved" : "NOT saved");
    return saved && shotWritten ? 0 : 1;
}

}  // namespace app
