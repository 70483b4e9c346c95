/*
 * Turns a level row into waves of pooled enemies. InitData copies the pacing values, resolves the
 * type list into the parallel lists datas and templates_, and starts the SpawnWaves coroutine,
 * which draws row indexes and hands them to the single, troop or path spawn. All three end in
 * SpawnOne, which adds the enemy to allBoardEnemy; the EnemyDestroyed event takes it out again.
 * Homing bullets reach that list through a link set on awakening.
 */
#include "battle/enemies/EnemySpawn.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "battle/enemies/EnemyLinks.h"
#include "battle/enemies/EnemyMovePaths.h"
#include "battle/enemies/EnemyPool.h"
#include "battle/player/WeaponLinks.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "data/tables/GameConfigLoader.h"
#include "data/tables/LevelEnemySpawnData.h"
#include "data/events/EventManager.h"

namespace Game {

using engine::Quaternion;
using engine::Vector3;

namespace {
// Half a turn about z, so that an enemy's local up points down the screen.
Quaternion Downward() { return Quaternion::Euler(0, 0, 180); }

// Accepts a whole number with optional spaces around it: " 101 " gives 101, while "10a" and an
// empty part are refused. The spaces are trimmed here because from_chars does not skip them.
bool ParseId(std::string_view text, int& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // An empty part comes from an empty list or a stray comma, and the caller logs it.
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

void EnemySpawn::OnAwake() {
    // Only binds the listener; it is registered by the first InitData, and OnDestroy takes it off
    // again.
    listener_ = GameClient::EventListener::Bind(this, &EnemySpawn::RemoveEnemyFromDestory);
    // The battle's homing bullets aim at a random board enemy.
    WeaponLinks::Current().battleRandomEnemy = []() -> BaseEnemy* {
        // Looks the spawner up at each call instead of capturing this, so the link never holds a
        // pointer to a destroyed spawner.
        EnemySpawn* s = EnemySpawn::Ins();
        return s ? s->GetRandomEnemy() : nullptr;
    };
}

void EnemySpawn::OnDestroy() {
    if (subscribed_) EventManager::EnemyDestroyed().Remove(listener_);
    subscribed_ = false;
    // A newer spawner keeps the link: it reaches whichever is Ins().
    if (!EnemySpawn::Ins() || EnemySpawn::Ins() == this) WeaponLinks::Current().battleRandomEnemy = nullptr;
}

void EnemySpawn::InitData(const LevelEnemySpawnData& data) {
    // A second level start must not leave the first level's waves running beside the new ones.
    StopAllCoroutines();
    cdmin = data.cdmin;
    cdmax = data.cdmax;
    wavemin = data.wavemin;
    wavemax = data.wavemax;
    enemyTypes = data.EnemyType;

    // Both lists are rebuilt together. Running routines hold indexes into them, which is why the
    // coroutines are stopped before this point.
    datas.clear();
    templates_.clear();
    GameConfigLoader* loader = GameConfigLoader::Ins();
    if (!loader) engine::Log::Error("enemy", "no table loader: the level has no enemies");
    std::string_view rest = enemyTypes;
    // Walks the comma-separated ids: "101,205" handles 101, cuts through the comma, then handles
    // 205 and leaves at the missing comma. An id listed twice adds its row twice and so doubles
    // its chance in the draw.
    while (loader) {
        const size_t comma = rest.find(',');
        const std::string_view part = rest.substr(0, comma);
        int id = 0;
        if (!ParseId(part, id)) {
            engine::Log::Error("enemy", "enemy type \"{}\" of \"{}\" is not a number; skipped", part, enemyTypes);
        } else {
            bool found = false;
            for (const GameClient::EnemyData& row : loader->EnemyConfig) {
                if (row.id != id) continue;
                // Set before the template is loaded, so a row without a template is not also
                // reported as missing from the table.
                found = true;
                auto tpl = engine::Resources::Load<engine::Template>(row.Prefab);
                if (!tpl) {
                    engine::Log::Error("enemy", "enemy {} has no template \"{}\"; skipped", id, row.Prefab);
                    continue;
                }
                // Row and template are added as a pair, or neither is, so one index serves both
                // lists.
                datas.push_back(row);
                templates_.push_back(std::move(tpl));
            }
            if (!found) engine::Log::Error("enemy", "enemy type {} has no row in the enemy table", id);
        }
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    // The spawner may be given several levels in its life; the flag keeps the listener registered
    // once.
    if (!subscribed_) {
        EventManager::EnemyDestroyed().Register(listener_);
        subscribed_ = true;
    }
    StartCoroutine(SpawnWaves());
}

engine::Routine EnemySpawn::SpawnWaves() {
    for (;;) {
        // The state is read once per pause. Outside Play the pause still runs, so a wave that
        // falls due then is dropped, not postponed.
        if (EnemyLinks::Get().StateOr(GameState::Wait) == GameState::Play) {
            const Vector3 origin = transform()->position();
            // The upper bound is exclusive: 2 and 3 give 2 draws in every wave.
            const int n = engine::Random::Range(wavemin, wavemax);
            for (int i = 0; i < n && !datas.empty(); ++i) {
                const float r = engine::Random::Range(0.0f, RandomRange);
                const size_t row = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(datas.size())));
                const GameClient::EnemyData& d = datas[row];
                // A row that names both a path group and a troop flies the path group.
                if (d.inPath >= 1) StartCoroutine(SpawnPath(row));
                else if (d.inTroop >= 1) SpawnTroop(row);
                else SpawnOne(row, Vector3(origin.x + r, origin.y, origin.z));
            }
        }
        co_await engine::WaitForSeconds(engine::Random::Range(cdmin, cdmax));
    }
}

// Gives null when there is no pool, no object or no Enemy component, and callers must allow for
// that. An object without the component goes back to the pool at once.
Enemy* EnemySpawn::SpawnOne(size_t row, Vector3 position) {
    EnemyPool* pool = EnemyPool::Ins();
    if (!pool) {
        engine::Log::Error("enemy", "no enemy pool in the scene");
        return nullptr;
    }
    engine::GameObject* go = pool->Spawn(templates_[row], position, Downward());
    if (!go) return nullptr;
    go->SetActive(true);
    Enemy* e = go->GetComponent<Enemy>();
    if (!e) {
        engine::Log::Error("enemy", "template \"{}\" has no Enemy component", datas[row].Prefab);
        pool->Despawn(go);
        return nullptr;
    }
    // Listed before Init, so the enemy is already known to the board while it is being set up.
    allBoardEnemy.emplace_back(e);
    e->Init(datas[row]);
    return e;
}

void EnemySpawn::SpawnTroop(size_t row) {
    EnemyMovePaths* paths = EnemyMovePaths::Ins();
    if (!paths) {
        engine::Log::Error("enemy", "no enemy paths in the scene: troop {} skipped", datas[row].inTroop);
        return;
    }
    const std::vector<Vector3>* points = paths->GetTroop(datas[row].inTroop);
    if (!points) return;
    for (const Vector3& p : *points) SpawnOne(row, p);
}

// Each pass spawns one enemy per path found: a group of 3 paths sends up to 21 enemies over the 7
// passes. A missing path is skipped and the others still fly.
engine::Routine EnemySpawn::SpawnPath(size_t row) {
    EnemyMovePaths* paths = EnemyMovePaths::Ins();
    const EnemyPaths* group = paths ? paths->GetEnemyMovePath(datas[row].inPath) : nullptr;
    if (!paths) engine::Log::Error("enemy", "no enemy paths in the scene: group {} skipped", datas[row].inPath);
    if (!group) co_return;
    for (int pass = 0; pass < kPathPasses; ++pass) {
        for (const std::string& name : group->enemyPath) {
            const engine::Path* path = EnemyMovePaths::FindPath(name);
            if (!path) continue;
            Enemy* e = SpawnOne(row, transform()->position());
            if (e) e->SetMovePath(*path);
        }
        // StopAllCoroutines ends the group during this wait, so the passes still to come do not
        // spawn.
        co_await engine::WaitForSeconds(kPathPassSeconds);
    }
}

void EnemySpawn::StopSpawnEnemy() { StopAllCoroutines(); }

void EnemySpawn::ExplosionAllEnemyByRevival() {
    // Each death leaves allBoardEnemy through its event: walk a copy.
    scratch_ = allBoardEnemy;
    // The copy holds references, so an enemy destroyed by an earlier death in this loop reads as
    // null and is skipped.
    for (const engine::Ref<Enemy>& r : scratch_)
        if (Enemy* e = r.get()) e->DestroyByPlayer();
    scratch_.clear();
}

// Draws once and does not try again: when the drawn enemy is too low the answer is null, even if
// others are higher up.
Enemy* EnemySpawn::GetRandomEnemy() const {
    if (allBoardEnemy.empty()) return nullptr;
    Enemy* e = allBoardEnemy[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(allBoardEnemy.size())))].get();
    if (e && e->transform()->position().y <= kTargetMinY) return nullptr;
    return e;
}

int EnemySpawn::BoardCount() const {
    return static_cast<int>(std::count_if(allBoardEnemy.begin(), allBoardEnemy.end(),
                                          [](const engine::Ref<Enemy>& r) { return static_cast<bool>(r); }));
}

void EnemySpawn::RemoveEnemyFromDestory(const GameClient::ClientEvent&, GameClient::EventArgs args) {
    if (args.empty()) return;
    // The cast needs the first argument to be stored as exactly Enemy*; another type gives null
    // and the event is ignored. An enemy that is not on this board is ignored as well.
    Enemy* const* e = std::any_cast<Enemy*>(&args[0]);
    if (!e) return;
    auto it = std::find_if(allBoardEnemy.begin(), allBoardEnemy.end(),
                           [target = *e](const engine::Ref<Enemy>& r) { return r.get() == target; });
    if (it != allBoardEnemy.end()) allBoardEnemy.erase(it);
}

}  // namespace Game
