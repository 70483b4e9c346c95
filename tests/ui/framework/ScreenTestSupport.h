#pragma once
// A headless world for the screen framework tests: the engine, UI, tween and framework types
// registered, resource roots of the source tree and the generated art plus a scratch folder of
// fixture templates, a scripted input state, a root "Canvas" with the main module on it, and a
// recorder of screen hooks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/RenderTypes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIModule.h"
#include "foundation/localization/LString.h"
#include "foundation/localization/LocalizedDict.h"
#include "foundation/update/FoundationUpdateTypes.h"
#include "game/GameTypes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"
#include "ui/framework/ModMenu.h"
#include "ui/framework/UIBehaviour.h"
#include "ui/framework/UIFrameworkTypes.h"

namespace screen_test {

namespace fs = std::filesystem;

// Every hook a Recorder sees, as "<tag>#<instance>:<hook>".
inline std::vector<std::string>& HookLog() {
    static std::vector<std::string> log;
    return log;
}

// A screen component that writes its hooks to HookLog. `openOnShow` names a screen it opens from its
// own OnUIShow (re-entrant use of the stack).
class Recorder : public QuibUI::UIBehaviour {
public:
    std::string tag = "?";
    std::string openOnShow;
    int instanceNo = 0;
    int shows = 0;  // survives pooling

    void Awake() override {
        static int next = 0;
        instanceNo = ++next;
    }
    std::string Who() const { return tag + "#" + std::to_string(instanceNo); }
    void Write(const std::string& what) const { HookLog().push_back(Who() + ":" + what); }

    void OnUISpawned() override { Write("Spawned"); }
    void OnUIDespawn() override { Write("Despawn"); }
    void OnUIShow(const QuibUI::ShowArgs& args) override {
        ++shows;
        std::string types;
        for (size_t i = 0; i < args.size(); ++i) types += (i ? "," : "") + args[i].TypeName();
        Write("Show[" + types + "]" + (shows > 1 ? " again" : ""));
        if (!openOnShow.empty()) UI::ModMenu::Ins()->Overlay(std::vector<std::string>{openOnShow});
    }
    void OnUIClose() override { Write("Close"); }
    void OnUIPause(bool cover) override { Write(cover ? "Pause(cover)" : "Pause"); }
    void OnUIResume(bool fromCover) override { Write(fromCover ? "Resume(cover)" : "Resume"); }
};

inline void WriteFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A fixture template "Test/<name>": a full-stretch root with a Recorder tagged `name` and `extra`
// further components (JSON text, comma-led), and `children` (JSON text of the children array).
inline std::string ScreenJson(const std::string& name, const std::string& extra = "",
                              const std::string& children = "[]") {
    return R"({"template": {"name": ")" + name + R"(", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, 0]},
        {"type": "Recorder", "tag": ")" + name + "\"}" + extra + R"(], "children": )" + children + "}}";
}

class ScreenTest : public ::testing::Test {
public:
    void SetUp() override {
        // Every type the game's templates name (the real home HUD names home components).
        game::RegisterGameTypes();
        engine::TypeRegistry::Get()
            .Class<Recorder>("Recorder")
            .Base<QuibUI::UIBehaviour>()
            .Field("tag", &Recorder::tag)
            .Field("openOnShow", &Recorder::openOnShow);
        engine::InstallTweens(world());
        // Sprites of the templates need a device for their textures.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        device = engine::SdlRenderDevice::CreateOffscreen(72, 128);
        ASSERT_NE(device, nullptr);
        engine::InstallRendering(world(), device.get());
        engine::InstallUI(world());
        engine::Input::SetCurrent(&input);

        root = fs::temp_directory_path() /
               ("screens-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
        std::vector<std::string> roots{root.string(), std::string(SKY_SOURCE_DIR) + "/resources"};
        if (fs::is_directory(SKY_GENERATED_RESOURCES)) roots.push_back(SKY_GENERATED_RESOURCES);
        engine::Resources::SetRoots(roots);
        // The shipped screens' labels read the text tables, as start-up loads them.
        LString::Load_UIPrefabText();
        HookLog().clear();
    }
    void TearDown() override {
        LocalizedDict::UnLoad();
        engine::Input::SetCurrent(nullptr);
        tw.world.reset();  // graphics hold textures of the device
        device.reset();
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    engine::World& world() { return *tw.world; }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            tw.Step();
            input.BeginFrame();
        }
    }
    // Frames of real time (the manual clock's step) covering `seconds`.
    void Seconds(double s) { Frame(testing_support::FramesFor(s, tw.frameClock->step())); }

    void Template(const std::string& path, const std::string& json) {
        WriteFile(root / (path + ".json"), json);
        engine::Resources::Refresh();
    }
    void Screen(const std::string& name, const std::string& extra = "", const std::string& children = "[]") {
        Template("Test/" + name, ScreenJson(name, extra, children));
    }

    // The UI root "Canvas" with the main module on it.
    UI::ModMenu* MakeMenu() {
        canvas = engine::CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        menu = canvas->AddComponent<UI::ModMenu>();
        return menu;
    }

    testing_support::TestWorld tw;
    std::unique_ptr<engine::SdlRenderDevice> device;
    engine::InputState input;
    fs::path root;
    engine::GameObject* canvas = nullptr;
    UI::ModMenu* menu = nullptr;
};

}  // namespace screen_test
