/*
 * Answers whether the level has a boss still to come and, if so, runs the warning and the delayed
 * arrival as two coroutines. NeedSpawnBoss checks the level's row, an earlier spawn and the battle
 * state in that order, then stores the template and a copy of the row for StartSpawnBoss to use
 * after its wait. Until that coroutine has placed the boss, boss() gives null.
 */
#include "battle/enemies/BossSpawnController.h"

#include "battle/enemies/BossLinks.h"
#include "battle/player/WeaponLinks.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "data/tables/GameConfigLoader.h"

namespace Game {

void BossSpawnController::OnAwake() {
    engine::Ref<BossSpawnController> self(this);
    // The lambda holds a Ref, so it answers null once this controller is gone.
    WeaponLinks::Current().boss = [self]() -> BaseEnemy* { return self ? self->boss() : nullptr; };
}

void BossSpawnController::OnDestroy() {
    // While another instance is the singleton, the entry is not this one's to clear.
    if (Ins() && Ins() != this) return;
    if (engine::World* w = engine::World::Current())
        if (WeaponLinks* l = w->FindService<WeaponLinks>()) l->boss = nullptr;
}

bool BossSpawnController::NeedSpawnBoss() {
    const BossLinks& links = BossLinks::Current();
    const int level = links.challengeLevel ? links.challengeLevel() : -1;
    const GameConfigLoader* tables = GameConfigLoader::Ins();
    const GameClient::BossData* row = tables ? tables->BossDatasConfig.Find(level) : nullptr;
    if (!row) return false;
    // Answering false here would end the level while its boss is on the way or in play.
    if (hasSpawnBoss) return true;
    if (links.IsOver()) {
        engine::Log::Info("boss", "level {} is over; the boss does not come", level);
        return true;
    }
    bossTemplate_ = engine::Resources::Load<engine::Template>(row->Prefab);
    if (!bossTemplate_) {
        engine::Log::Error("boss", "level {}: no boss template \"{}\"; the level ends without its boss", level,
                           row->Prefab);
        return false;
    }
    bossData = *row;
    StartCoroutine(StartSpawnBoss());
    return true;
}

engine::Routine BossSpawnController::StartSpawnBoss() {
    if (hasSpawnBoss) co_return;
    hasSpawnBoss = true;
    if (engine::GameObject* w = engine::Instantiate(kWarningPath, engine::Vector3::zero(), engine::Quaternion::identity())) {
        StartCoroutine(Warning(engine::Ref<engine::GameObject>(w)));
    }
    co_await engine::WaitForSeconds(kBossDelay);
    engine::GameObject* go =
        engine::Instantiate(*bossTemplate_, engine::Vector3(0, 5, 0), engine::Quaternion::Euler(0, 0, 180));
    Boss* b = go ? go->GetComponent<Boss>() : nullptr;
    if (!b) {
        engine::Log::Error("boss", "\"{}\" has no Boss component; the level ends without its boss", bossData.Prefab);
        if (go) engine::Destroy(go);
        // Waves have stopped for the boss: without the hand-over the level would never end.
        const BossLinks& links = BossLinks::Current();
        // Asked again because the plane may have died during the 2.5 s wait; the hand-over must
        // not follow a lost battle. PrepareWin is set before startBouns, the same order as in the
        // boss's own death.
        if (links.IsOver()) co_return;
        if (links.setGameState) links.setGameState(GameState::PrepareWin);
        if (links.startBouns) links.startBouns();
        co_return;
    }
    boss_ = b;
    b->Init(bossData);
}

engine::Routine BossSpawnController::Warning(engine::Ref<engine::GameObject> warning) {
    if (const auto& clip = BossLinks::Current().playWaringClip) clip();
    for (int i = 0; i < kWarningBlinks; ++i) {
        co_await engine::WaitForSeconds(kBlinkHalf);
        // The Ref is tested after each wait, since the warning may have been destroyed meanwhile.
        if (warning) warning->SetActive(true);
        co_await engine::WaitForSeconds(kBlinkHalf);
        if (warning) warning->SetActive(false);
    }
    if (warning) engine::Destroy(warning.get());
}

}  // namespace Game
