#pragma once
// MainEnemySpawn: the home screen's enemy spawner and the home side of a kill and of a wall hit
// (scene singleton of the home scene). Once a combat place holds a plane and the tutorial is done,
// a group comes every SpawnCd seconds for as long as the spawner lives: a single enemy at a random
// offset right of the spawner, a troop formation, or a path group flown seven times 1.2 s apart. The
// row is drawn from the rank's enemy list (or from the whole table when that list is empty).
//
// A kill pays Profit x the earnings rate in coins, six pooled coins fly to the HUD's coin counter,
// the rank bar gains 1 (2 during speed x2) and the home drop roll runs; a wall hit flies the coins to
// the pot button, pays Profit x 5 into the saving pot and flashes the wall. While it lives the
// spawner fills the enemies' home links and the homing bullets' home target.
//
// Waits run in game time by the engine's wait rule (a wait is over on the first frame at which its
// seconds have passed), stepped from Update so that a steady home screen allocates nothing: groups,
// path passes, coin flights and effect returns use slots that are reused. The enemy pool and the
// coin pool stand at the world origin, unrotated, at unit scale. Rows without template, path group,
// troop or path are logged and skipped. Main thread only; the kill and wall calls come from contact
// callbacks.
//
// The first group of a kind also starts filling the enemy pool, a few instances a frame, with as
// many of that kind as can be on screen at once (every group that can still be flying when the
// next ones come), so that the pool does not grow during play.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/enemies/Enemy.h"
#include "battle/player/GameTimeSteps.h"
#include "engine/assets/Template.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "foundation/core/Singleton.h"
#include "data/tables/BaseEnemyData.h"
#include "platform/client/ClientEvent.h"

namespace Game {

class MainEnemySpawn : public Singleton<MainEnemySpawn> {
public:
    static constexpr float kTargetMinY = -4.5f;
    static constexpr int kPathPasses = 7;
    static constexpr float kPathPassSeconds = 1.2f;
    static constexpr int kFastRank = 6;
    static constexpr float kSlowCd = 3;
    static constexpr float kFastCd = 1.5f;
    static constexpr int kFlightCoins = 6;
    static constexpr float kCoinSeconds = 0.8f;
    static constexpr float kEffectSeconds = 0.6f;
    static constexpr int64_t kWallProfitFactor = 5;
    // An enemy through the wall leaves the wall this transparent.
    static constexpr float kWallHitAlpha = 0.5f;
    // A flight's coins start up to this far from the kill in x and in y.
    static constexpr float kCoinSpread = 1.0f;
    // The effect where a flight lands: this far left of the target, at this scale.
    static constexpr float kEffectLeft = 0.5f;
    static constexpr float kEffectScale = 2.2f;
    // The target's pop when a flight lands: this much bigger, back in kPopSeconds.
    static constexpr float kPopScale = 1.1f;
    static constexpr float kPopSeconds = 0.1f;
    static constexpr const char* kCoinTemplate = "MainCoinPrefab";
    static constexpr const char* kEffectTemplate = "MainItemEffect";

    float RandomRange = 4.6f;
    int SpawnNum = 1;  // kept; nothing reads it
    std::vector<GameClient::BaseEnemyData> _enemyList;
    std::vector<engine::Ref<Enemy>> AllBoardEnemy;

    // 3 s below rank 6, else 1.5 s (3 without a rank manager).
    float SpawnCd() const;
    // A home enemy standing above y = -4.5, drawn uniformly, or null.
    Enemy* GetRandomEnemy() const;

    // The home side of a kill (before the enemy explodes) and of a wall hit (after it exploded).
    void HomeKill(Enemy& enemy);
    void HomeWall(Enemy& enemy);
    // Six coins from the coin pool fly from `from` to `target` (a world object, or a HUD object
    // whose screen point is seen through the main camera); the last one pops the target. `pot`
    // tells the pot button's pop from the coin counter's.
    void CoinMove(engine::Vector3 from, engine::Transform* target, bool pot);

    // Inspection (tests).
    bool gatePassed() const { return _gatePassed; }
    int groupsSpawned() const { return _groups; }
    int runningPathGroups() const;
    int flyingCoinFlights() const;
    int BoardCount() const;

protected:
    void OnAwake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct PathRun {
        size_t row = 0;
        int pass = 0;  // passes flown
        GameTimeSteps wait;
        bool active = false;
    };
    struct CoinFlight {
        engine::Ref<engine::Transform> target;
        uint32_t serial = 0;
        double started = 0;  // game time
        int arrived = 0;
        bool active = false;
        bool pot = false;
    };
    struct EffectReturn {
        engine::Ref<engine::GameObject> effect;
        double due = 0;  // real time
    };

    struct KindWarm {
        size_t row = 0;
        int need = 0;
    };

    void SpawnGroup();
    // How many of row's enemies can be alive at once: its group size times the groups that can
    // overlap (an unhurt enemy falls from where it starts to the wall, a path flies its length).
    int KindNeed(size_t row) const;
    void WarmKinds();
    Enemy* SpawnOne(size_t row, engine::Vector3 position, engine::Quaternion rotation);
    void SpawnTroop(size_t row);
    void StartPath(size_t row);
    void FlyPathPass(PathRun& run);
    void CoinArrived(uint32_t slot, uint32_t serial, engine::GameObject* coin);
    void FlightDone(CoinFlight& flight);
    void ReturnEffects();
    void RemoveEnemyFromDestory(const GameClient::ClientEvent& e, GameClient::EventArgs args);
    void Link();
    void Unlink();

    std::vector<std::shared_ptr<engine::Template>> _templates;  // one per _enemyList row; may be null
    std::shared_ptr<engine::Template> _coinTemplate;
    std::shared_ptr<engine::Template> _effectTemplate;
    std::vector<PathRun> _paths;
    std::vector<char> _kindWarmed;  // one per _enemyList row
    std::vector<KindWarm> _warming;
    std::vector<CoinFlight> _flights;
    std::vector<EffectReturn> _effects;
    engine::Tween _coinPop;
    engine::Tween _potPop;
    GameClient::EventListener _listener;
    GameTimeSteps _wait;
    bool _subscribed = false;
    bool _started = false;
    bool _gatePassed = false;
    uint32_t _serial = 0;
    int _groups = 0;
    static constexpr int kWarmPerFrame = 2;
    static constexpr int kMaxWarmPerKind = 64;
};

}  // namespace Game
