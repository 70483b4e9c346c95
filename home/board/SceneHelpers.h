#pragma once
// Small pieces the home scene carries that the game itself never starts: a background dimmer for the
// main board, a persistent marker object, a scene launcher and the family of empty game-event states.
// Each is a component (or plain class) placed by a template; main thread only.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "data/tables/BasePlayerData.h"
#include "foundation/core/Singleton.h"

namespace UI {

// Dims the board's decoration while something covers the main board and restores it after.
class MainBGManager : public Singleton<MainBGManager> {
public:
    static constexpr float kCoveredAlpha = 0.58f;

    engine::Ref<engine::Image> flower;
    engine::Ref<engine::Image> word;
    std::vector<engine::Ref<engine::GameObject>> hide;

    // Both images at alpha 0.58, every object of `hide` hidden.
    void onMainBoardCover();
    // Both images white again, every object of `hide` shown.
    void onMainBoardResume();
};

// A game-event state does nothing in any of its events.
class GameEventState {
public:
    virtual ~GameEventState() = default;
    virtual void win() {}
    virtual void over_nextLevel() {}
    virtual void draw() {}
    virtual void over_restart() {}
    virtual void leaveWhilePlaying() {}
    virtual void over_close() {}
    virtual void lose() {}
    virtual void over_ad() {}
    virtual void firstStep() {}
    virtual void hint() {}
    virtual void restart() {}
    virtual void undo() {}
};

// Both states answer every event with the base's nothing.
class EndGameEventState : public GameEventState {};

class LocalGameEventState : public GameEventState {};

}  // namespace UI

// The first of these markers survives scene loads; a later one destroys its own object when it wakes.
class FirstSceneController : public engine::MonoBehaviour {
public:
    static FirstSceneController* Ins();

    void Awake() override;
    void OnDestroy() override;

private:
    struct Registration;
};

namespace GameClient {

// Loads the scene "Game" through a routine that ends when the load is done. A build without that
// scene logs it and loads nothing (the current scene stays).
class ModGame : public engine::MonoBehaviour {
public:
    static constexpr const char* kScene = "Game";

    PlayerData ChoosedPlayer;

    void StartGame();

private:
    engine::Routine LoadGame();
};

}  // namespace GameClient
