#pragma once
// EnemySpawn: the wave spawner of the battle scene (scene singleton). InitData (by the battle
// session when a level starts) takes the level's row and starts the waves: while the battle state
// is Play, every pause of [cdmin, cdmax] seconds (game time) brings a wave of wavemin..wavemax-1
// draws from the level's enemy rows: a single enemy at a random offset right of the spawner, a troop
// formation, or a path group flown seven times 0.3 s apart. The spawner's position is the origin of
// every wave. allBoardEnemy holds every spawned enemy that has not gone back to the pool; it follows
// EventManager::EnemyDestroyed. Rows with no template, path group or troop are logged and skipped.
//
// May be called from contact and tween callbacks (StopSpawnEnemy, ExplosionAllEnemyByRevival).
#include <memory>
#include <string>
#include <vector>

#include "battle/enemies/Enemy.h"
#include "engine/assets/Template.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/core/Singleton.h"
#include "data/tables/BaseEnemyData.h"
#include "platform/client/ClientEvent.h"

class LevelEnemySpawnData;

namespace Game {

class EnemySpawn : public Singleton<EnemySpawn> {
public:
    static constexpr int kPathPasses = 7;
    static constexpr float kPathPassSeconds = 0.3f;
    // Homing bullets take no target this near the bottom of the screen.
    static constexpr float kTargetMinY = -4.5f;

    float RandomRange = 4.6f;
    float cdmin = 1;
    float cdmax = 3;
    int wavemin = 2;
    int wavemax = 3;  // exclusive
    std::string enemyTypes;
    std::vector<engine::Ref<Enemy>> allBoardEnemy;
    std::vector<GameClient::EnemyData> datas;

    // Stops waves still running from an earlier call first.
    void InitData(const LevelEnemySpawnData& data);
    // Stops the waves and every running path group.
    void StopSpawnEnemy();
    // Every enemy on the board dies as a kill (after a revive).
    void ExplosionAllEnemyByRevival();
    // A random board enemy for a homing bullet, or null (none, or the drawn one is near the bottom).
    Enemy* GetRandomEnemy() const;

    // Live enemies in allBoardEnemy (tests, the battle session's end wait).
    int BoardCount() const;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    engine::Routine SpawnWaves();
    engine::Routine SpawnPath(size_t row);
    void SpawnTroop(size_t row);
    Enemy* SpawnOne(size_t row, engine::Vector3 position);
    void RemoveEnemyFromDestory(const GameClient::ClientEvent& e, GameClient::EventArgs args);

    std::vector<std::shared_ptr<engine::Template>> templates_;  // one per entry of datas
    GameClient::EventListener listener_;
    bool subscribed_ = false;
    std::vector<engine::Ref<Enemy>> scratch_;
};

}  // namespace Game
