#pragma once
// The home screen as the game runs it: the scene "Main" loaded headless with the whole registration,
// the HUD covered onto the screen module, the board built and restored, over a render device of the
// phone's size (a null one unless a test gives its own) and a silent audio device that remembers what
// was played. Frames are driven with scripted pointer input through the camera; UI space is screen
// space. A restart is a new world over the same data folder.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/SceneAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIModule.h"
#include "game/GameTypes.h"
#include "home/board/AirPlane.h"
#include "home/board/BoardLinks.h"
#include "home/board/HomeController.h"
#include "home/board/ParkingManager.h"
#include "home/board/ParkingPlace.h"
#include "data/economy/Utils.h"
#include "tests/data/record/RecordTestSupport.h"
#include "ui/widgets/CommonTip.h"

namespace home_scene_test {

// A silent device that remembers which clips were started, and how loud.
class RecordingAudio : public engine::NullAudioDevice {
public:
    struct Shot {
        const engine::AudioClip* clip;
        float volume;
    };
    engine::VoiceHandle Play(const std::shared_ptr<const engine::AudioClip>& clip, float volume, bool loop) override {
        shots->push_back({clip.get(), volume});
        return NullAudioDevice::Play(clip, volume, loop);
    }
    std::shared_ptr<std::vector<Shot>> shots = std::make_shared<std::vector<Shot>>();
};

class HomeSceneTest : public record_test::RecordTest {
protected:
    HomeSceneTest() { game::RegisterGameTypes(); }
    ~HomeSceneTest() override {
        tw.reset();
        engine::Input::SetCurrent(nullptr);
    }

    // The first active object's component of type T in the world, or null.
    template <class T>
    T* Find() {
        T* found = nullptr;
        tw->world->ForEachObject([&found](engine::GameObject* go) {
            if (!found && go->activeInHierarchy())
                if (T* c = go->GetComponent<T>()) found = c;
        });
        return found;
    }

    // Starts the scene "Main" over `device` (null: a null device of 1080x1920).
    void Boot(engine::RenderDevice* device = nullptr) {
        engine::Resources::SetRoots({std::string(SKY_SOURCE_DIR) + "/resources", SKY_GENERATED_RESOURCES});
        engine::World& w = *tw->world;
        engine::InstallSceneLoader(w);
        engine::InstallTweens(w);
        engine::InstallPhysics2D(w);
        auto audio = std::make_unique<RecordingAudio>();
        shots = audio->shots;
        engine::InstallAudio(w, std::move(audio));
        if (!device) {
            nullDevice = std::make_unique<engine::NullRenderDevice>(1080, 1920);
            device = nullDevice.get();
        }
        engine::InstallRendering(w, device);
        engine::InstallUI(w);
        engine::Physics2D::SetScreenToWorld([](engine::Vector2 s) {
            engine::Camera* c = engine::Camera::main();
            return c ? engine::Vector2(c->ScreenToWorldPoint({s.x, s.y, 0})) : s;
        });
        engine::Input::SetCurrent(&input);
        w.LoadScene("Main");
        Frames(2);
        plugin->Answer(1, record_test::kInitReply);
        Frames(2);
    }
    // The game closed (paused, preferences saved) and started again over `device`.
    void Restart(engine::RenderDevice* device = nullptr) {
        tw->world->SendApplicationPause(true);
        ASSERT_TRUE(engine::PlayerPrefs::Save());
        NewWorld();
        nullDevice.reset();
        Boot(device);
    }

    // ---- Frames and pointer ----
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            input.BeginFrame();
            Step();
        }
    }
    void Seconds(double s) { Frames(testing_support::FramesFor(s, tw->frameClock->step())); }
    static engine::Vector2 ScreenOf(engine::Vector3 world) {
        engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void PointerAt(engine::Vector2 s, bool down) {
        input.BeginFrame();
        input.SetMouseButton(0, down, s);
        Step();
    }
    void MoveTo(engine::Vector2 s) {
        input.BeginFrame();
        input.SetMousePosition(s);
        Step();
    }
    // A tap on a UI object where it is drawn.
    // A tap at the middle of a UI element (its pivot may sit on a corner).
    void TapUI(const engine::Transform* t) {
        ASSERT_NE(t, nullptr);
        engine::Vector3 p = t->position();
        if (const auto* rt = dynamic_cast<const engine::RectTransform*>(t)) {
            std::array<engine::Vector3, 4> corners;
            rt->GetWorldCorners(corners);
            p = (corners[0] + corners[2]) * 0.5f;
        }
        PointerAt({p.x, p.y}, true);
        PointerAt({p.x, p.y}, false);
    }
    // A plane dragged from place `from` to place `to`, and the merge or move played out.
    void Drag(int from, int to) {
        engine::Vector2 a = PlaceOnScreen(from), b = PlaceOnScreen(to);
        PointerAt(a, true);
        MoveTo((a + b) * 0.5f);
        MoveTo(b);
        PointerAt(b, false);
        Seconds(1.0);
        CloseDialogs();  // a new highest level opens the new-plane dialog
    }
    // Escape (the back key) until the home screen is free again.
    // Writes the next frame to `name`.png in the test's folder, and a copy into the folder the
    // environment variable `keepIn` names, when set, for looking at; false when no picture was written.
    bool TakePicture(const std::string& name, const char* keepIn) {
        const std::filesystem::path file = dir / (name + ".png");
        tw->world->Service<engine::RenderSystem>().RequestScreenshot(file.string());
        Frames(1);
        if (!std::filesystem::exists(file)) return false;
        if (const char* out = std::getenv(keepIn)) {
            std::filesystem::create_directories(out);
            std::filesystem::copy_file(file, std::filesystem::path(out) / file.filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return true;
    }
    void CloseDialogs() {
        for (int i = 0; i < 5 && HomeController::IsDialogShowed(); ++i) {
            input.BeginFrame();
            input.SetKey(engine::KeyCode::Escape, true);
            Step();
            input.BeginFrame();
            input.SetKey(engine::KeyCode::Escape, false);
            Step();
            Seconds(0.5);
        }
        ASSERT_FALSE(HomeController::IsDialogShowed());
    }

    // ---- The board and the HUD ----
    static ParkingManager* Board() { return ParkingManager::Ins(); }
    static engine::Vector3 At(int id) { return Board()->GetPlace(id)->transform()->position(); }
    static engine::Vector2 PlaceOnScreen(int id) { return ScreenOf(At(id)); }
    static int LevelAt(int id) {
        AirPlane* p = Board()->GetPlace(id)->GetPlane();
        return p ? p->level : 0;
    }
    // The board's levels by place id, "0" for an empty place.
    static std::string Levels() {
        std::string s;
        for (int i = 0; i < 15; ++i) s += std::to_string(LevelAt(i)) + (i < 14 ? "," : "");
        return s;
    }
    static std::string ToastText() {
        CommonTip* tip = CommonTip::Ins();
        return tip && tip->Content ? tip->Content->text() : std::string();
    }
    // How many clips of `path` were started (muted ones too: the source is muted, not skipped).
    int Played(const char* path) const {
        auto clip = engine::Resources::Load<engine::AudioClipAsset>(path);
        int n = 0;
        for (const auto& s : *shots) n += clip && s.clip == clip->clip.get();
        return n;
    }

    engine::InputState input;
    std::unique_ptr<engine::NullRenderDevice> nullDevice;
    std::shared_ptr<std::vector<RecordingAudio::Shot>> shots;
};

}  // namespace home_scene_test
