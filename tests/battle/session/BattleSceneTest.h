#pragma once
// The battle as the game runs it: the home screen booted (HomeSceneTest), the record given the
// Battle button, the Battle button tapped so that scene "Play" loads from its data, and helpers that
// play a level through the real screens: the level dialog's buttons, the first touch, kills of the
// enemies the waves bring, and the end dialogs. Videos are answered by a scripted ads link.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/enemies/Enemy.h"
#include "battle/enemies/EnemySpawn.h"
#include "battle/player/Player.h"
#include "battle/screens/LevelDisPlayDialog.h"
#include "battle/screens/LuckyPrizeDialog.h"
#include "battle/screens/OverDialog.h"
#include "battle/session/GameManager.h"
#include "data/economy/Utils.h"
#include "data/record/GameData.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "home/board/HomeController.h"
#include "tests/home/controller/HomeSceneTest.h"

namespace battle_scene_test {

using Game::GameManager;
using Game::GameState;

class BattleSceneTest : public home_scene_test::HomeSceneTest {
protected:
    // Home booted, the record set up for a battle at newest level `playLevel`, and the Battle button
    // tapped: scene "Play" is loaded and its level dialog open.
    void BootBattle(int playLevel = 1, engine::RenderDevice* device = nullptr) {
        Boot(device);
        GameData* data = GameData::Ins();
        ASSERT_NE(data, nullptr);
        data->ExploreHelp = true;
        data->CombatHelp = true;
        data->PlayHelp = true;
        data->GameHelp = true;
        data->PlayLevel = playLevel;
        GoToBattle();
    }
    // The home screen's Battle button, then the scene change played out.
    void GoToBattle() {
        HomeController* home = HomeController::Ins();
        ASSERT_NE(home, nullptr);
        engine::Transform* explore = home->transform()->Find("Bottom/Explore");
        ASSERT_NE(explore, nullptr);
        explore->gameObject()->SetActive(true);
        TapUI(explore);
        Frames(3);
        ASSERT_NE(GameManager::Ins(), nullptr) << "scene \"Play\" did not load";
        ASSERT_NE(Find<Game::LevelDisPlayDialog>(), nullptr) << "the level dialog did not open";
    }

    // A tap on an object of the screen of type T; a finger still held from the battle is lifted first.
    template <class T>
    void Tap(const char* path) {
        if (held) {
            PointerAt(heldAt, false);
            held = false;
        }
        T* owner = Find<T>();
        ASSERT_NE(owner, nullptr) << path;
        engine::Transform* t = owner->transform()->Find(path);
        ASSERT_NE(t, nullptr) << path;
        TapUI(t);
    }

    // The level dialog's play button; then the slide away.
    void PressPlay() {
        Tap<Game::LevelDisPlayDialog>("Bottom/Play");
        Seconds(0.7);
    }
    // The first touch (the fly-in) and the finger held down where the plane is: the battle runs at
    // full speed while a finger is down.
    void FlyIn() {
        Game::Player* p = Game::Player::Ins();
        ASSERT_NE(p, nullptr);
        // The fly-in tween of Init ends first; touches before it are not read.
        for (int i = 0; i < 240 && !p->isGameInit; ++i) Frames(1);
        ASSERT_TRUE(p->isGameInit);
        const engine::Vector2 at = ScreenOf(p->transform()->position());
        PointerAt(at, true);
        PointerAt(at, false);
        Seconds(1.6);
        ASSERT_EQ(State(), GameState::Play);
        heldAt = ScreenOf(p->transform()->position());
        PointerAt(heldAt, true);
        held = true;
    }
    bool held = false;
    engine::Vector2 heldAt;
    static GameState State() {
        GameManager* g = GameManager::Ins();
        return g ? g->gameState : GameState::Wait;
    }
    // Every enemy on the board shot down.
    int KillBoard() {
        Game::EnemySpawn* spawn = Game::EnemySpawn::Ins();
        if (!spawn) return 0;
        std::vector<engine::Ref<Game::Enemy>> board = spawn->allBoardEnemy;
        int n = 0;
        for (auto& r : board)
            if (Game::Enemy* e = r.get()) {
                e->DestroyByPlayer();
                ++n;
            }
        return n;
    }
    // Frames with every enemy shot down as it comes, until `until` holds (at most `seconds`).
    bool PlayUntil(const std::function<bool()>& until, double seconds = 120) {
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            if (until()) return true;
            KillBoard();
            Frames(1);
        }
        return until();
    }
    Game::OverDialog* Over() { return Find<Game::OverDialog>(); }

    // Videos: ready or not, watched to the end or not; each started video is counted.
    void ScriptVideos(bool ready, bool completes) {
        Vorlash::Utils::Hooks& h = Vorlash::Utils::Links();
        h.isVideoReady = [ready](std::string_view) { return ready; };
        h.showVideo = [this, completes](std::string_view, std::function<void()> start, Vorlash::Utils::AdFinish finish) {
            ++videos;
            if (start) start();
            if (finish) finish(QuibPlugin::Data::Json::JObject::Parse(completes ? R"({"Status":true})" : R"({"Status":false})"));
        };
    }
    int videos = 0;
};

}  // namespace battle_scene_test
