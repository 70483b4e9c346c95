#pragma once
// A headless home board: the player record, the tables and the atlas holder of the start-up object,
// a main camera as the home scene has it (orthographic size 9.6 at z -10), the board template
// "Home/Board" with its places built, a "Canvas" for toasts, and scripted pointer input mapped
// through the camera. The combat places carry a recording weapon driver. Restart() stores the
// preferences and boots a new world over the same data folder, as a second run of the game.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "battle/home_combat/HomeCombatTypes.h"
#include "battle/player/PlayerWeaponTypes.h"
#include "engine/assets/Template.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIModule.h"
#include "home/board/AirPlane.h"
#include "home/board/BoardLinks.h"
#include "home/board/BoardTypes.h"
#include "home/board/IPlaceWeapon.h"
#include "home/board/ParkingManager.h"
#include "home/board/ParkingPlace.h"
#include "home/board/PlaneSprite.h"
#include "data/economy/Utils.h"
#include "data/tables/GameConfigLoader.h"
#include "data/tables/HomeDataTypes.h"
#include "engine/physics2d/Physics2D.h"
#include "tests/data/record/RecordTestSupport.h"
#include "ui/framework/UIFrameworkTypes.h"
#include "ui/widgets/CommonTip.h"

namespace board_test {

// A weapon driver that records what the board asks of it; its answer is the asked level + bonus.
class RecordingWeapon : public engine::MonoBehaviour, public IPlaceWeapon {
public:
    struct Call {
        int level;   // the plane level bound
        int weapon;  // the weapon level asked
        bool run;
    };
    int InitWeapon(const GameClient::BasePlayerData& data, int weaponLevel, bool run) override {
        calls.push_back({data.lelver, weaponLevel, run});
        if (run) running = true;
        return weaponLevel + bonus;
    }
    void StopShoot() override {
        running = false;
        ++stops;
    }
    std::vector<Call> calls;
    bool running = false;
    int stops = 0;
    int bonus = 0;
};

class BoardTest : public record_test::RecordTest {
protected:
    BoardTest() {
        engine::RegisterRenderTypes();
        engine::RegisterPhysics2DTypes();
        engine::RegisterUITypes();
        RegisterUIFrameworkTypes();
        RegisterHomeDataTypes();
        RegisterBoardTypes();
        // The board's combat places carry weapon rigs and buff handlers.
        Game::RegisterPlayerWeaponTypes();
        Game::RegisterHomeCombatTypes();
        Boot();
    }
    ~BoardTest() override {
        tw.reset();  // the world goes before the device it draws with
        engine::Input::SetCurrent(nullptr);
    }

    // The home screen as it starts: persistent objects, camera, canvas, board; the saved board restored.
    void Boot(engine::RenderDevice* device = nullptr) {
        std::vector<std::string> roots{std::string(SKY_SOURCE_DIR) + "/resources"};
        roots.emplace_back(SKY_GENERATED_RESOURCES);
        if (!firstRoot.empty()) roots.insert(roots.begin(), firstRoot);
        engine::Resources::SetRoots(roots);
        engine::World& w = *tw->world;
        engine::InstallTweens(w);
        engine::InstallPhysics2D(w);
        if (!device) {
            nullDevice = std::make_unique<engine::NullRenderDevice>(1080, 1920);
            device = nullDevice.get();
        }
        rendering = &engine::InstallRendering(w, device);
        engine::InstallUI(w);
        engine::Physics2D::SetScreenToWorld([](engine::Vector2 s) {
            engine::Camera* c = engine::Camera::main();
            return c ? engine::Vector2(c->ScreenToWorldPoint({s.x, s.y, 0})) : s;
        });
        engine::Input::SetCurrent(&input);
        LoadTexts();
        StartClient();

        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>()->orthographicSize = 9.6f;
        engine::GameObject* canvas = engine::CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();

        engine::GameObject::Create("PlaneSprite")->AddComponent<PlaneSprite>();
        data = MakeGameData();
        engine::GameObject::Create("Tables")->AddComponent<GameConfigLoader>();
        data->CombatHelp = true;  // the tutorial is done unless a test says otherwise

        engine::GameObject* go = engine::Instantiate(std::string_view("Home/Board"));
        EXPECT_TRUE(go);
        board = go ? go->GetComponent<ParkingManager>() : nullptr;
        for (int i = 0; i < ParkingManager::CombatNum; ++i) {
            engine::GameObject* place = go->transform()->GetChild(i)->gameObject();
            place->GetComponent<ParkingPlace>()->weaponController = place->AddComponent<RecordingWeapon>();
        }
        board->SpawnPlaces();
        board->LoadBoard();
        BoardLinks::Get().deleteBinPosition = [this] { return std::optional<engine::Vector3>(bin); };
        BoardLinks::Get().playSound = [this](std::string_view s) { sounds.emplace_back(s); };
        BoardLinks::Get().showMergeNewPlane = [this](int level) { newPlaneDialogs.push_back(level); };
        Vorlash::Utils::Links().addTask = [this](int type, int n) { tasks.push_back({type, n}); };
        Frames(1);
    }

    // A resources folder searched before the game's (damaged resources); empty: none.
    std::string firstRoot;

    // A second run: the store written as at quit, everything built anew over the same folder.
    void Restart(bool saveBoardFirst = true) {
        if (saveBoardFirst) tw->world->SendApplicationPause(true);
        ASSERT_TRUE(engine::PlayerPrefs::Save());
        sounds.clear();
        NewWorld();
        nullDevice.reset();
        Boot();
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
    void Press(engine::Vector3 world) {
        input.BeginFrame();
        input.SetMouseButton(0, true, ScreenOf(world));
        Step();
    }
    void MoveTo(engine::Vector3 world) {
        input.BeginFrame();
        input.SetMousePosition(ScreenOf(world));
        Step();
    }
    void ReleaseAt(engine::Vector3 world) {
        input.BeginFrame();
        input.SetMouseButton(0, false, ScreenOf(world));
        Step();
    }
    // Press at `from`, drag in two steps to `to`, let go there.
    void Drag(engine::Vector3 from, engine::Vector3 to) {
        Press(from);
        MoveTo((from + to) * 0.5f);
        MoveTo(to);
        ReleaseAt(to);
    }

    // ---- Board helpers ----
    ParkingPlace* Place(int id) { return board->GetPlace(id); }
    engine::Vector3 At(int id) { return Place(id)->transform()->position(); }
    AirPlane* Put(int level, int id) { return board->SpawnAPlane(level - 1, Place(id), false); }
    int LevelAt(int id) {
        AirPlane* p = Place(id)->GetPlane();
        return p ? p->level : 0;
    }
    RecordingWeapon* WeaponOf(int id) { return Place(id)->GetComponent<RecordingWeapon>(); }
    std::string ToastText() {
        CommonTip* tip = CommonTip::Ins();
        return tip && tip->Content ? tip->Content->text() : std::string();
    }

    engine::InputState input;
    std::unique_ptr<engine::NullRenderDevice> nullDevice;
    engine::RenderSystem* rendering = nullptr;
    GameData* data = nullptr;
    ParkingManager* board = nullptr;
    engine::Vector3 bin{3.6f, -7.6f, 0};
    std::vector<std::string> sounds;
    std::vector<int> newPlaneDialogs;
    std::vector<std::pair<int, int>> tasks;
};

}  // namespace board_test
