/*
 * Runs the home screen's endless mini battle. Update opens a one-time gate, then sends a group
 * after every wait; a group is a single enemy, a troop or a path run, and all of them are built by
 * SpawnOne. Kills and wall hits come back through the links set on awakening, pay out at once and
 * start a coin flight, whose last arriving coin plays the effect and the pop. Path runs and
 * flights live in reusable slots, and Update also returns old effects and stocks the enemy pool a
 * little each frame.
 */
#include "battle/home_combat/MainEnemySpawn.h"

#include <algorithm>
#include <cmath>

#include "battle/enemies/EnemyLinks.h"
#include "battle/enemies/EnemyMovePaths.h"
#include "battle/enemies/EnemyPool.h"
#include "battle/home_combat/DestroyWall.h"
#include "battle/home_combat/HomeCombatLinks.h"
#include "battle/player/CoinPool.h"
#include "battle/player/WeaponLinks.h"
#include "engine/assets/Resources.h"
#include "engine/core/Decimal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "data/economy/Utils.h"
#include "data/tables/GameConfigLoader.h"
#include "data/record/GameData.h"
#include "data/events/EventManager.h"
#include "data/rank/RankManager.h"
#include "data/saving_pot/SavingPot.h"
#include "ui/framework/UIItemPool.h"
#include "ui/framework/HudSpace.h"

namespace Game {

using engine::Quaternion;
using engine::Vector3;

namespace {
constexpr const char* kLog = "homecombat";
// Slots kept warm so that ordinary play never grows them.
constexpr size_t kPathSlots = 16;
constexpr size_t kFlightSlots = 32;
constexpr size_t kBoardReserve = 128;
// A flight whose coins vanished (destroyed with their tweens, which then call nothing) is given up.
constexpr double kFlightGiveUpSeconds = 3.0;

// Half a turn about z: local up points down the screen.
Quaternion Downward() { return Quaternion::Euler(0, 0, 180); }

// An empty link gives null, and CoinMove then flies nothing.
engine::Transform* HudTarget(const std::function<engine::Transform*()>& link) { return link ? link() : nullptr; }
// Game time drives the flight timeout, while effects are timed by the real clock below, so they
// still expire when game time stands still.
double GameNow() { return engine::World::Current()->time().time; }
double RealNow() { return engine::World::Current()->time().realtimeSinceStartup; }
}  // namespace

void MainEnemySpawn::OnAwake() {
    // Binding alone receives nothing; Start registers the listener.
    _listener = GameClient::EventListener::Bind(this, &MainEnemySpawn::RemoveEnemyFromDestory);
    _paths.reserve(kPathSlots);
    _flights.reserve(kFlightSlots);
    _effects.reserve(kFlightSlots);
    AllBoardEnemy.reserve(kBoardReserve);
    Link();
}

// None of these functions captures this: each finds the current spawner or rank manager when
// called. A destroyed spawner is therefore never reached through them, and each does nothing or
// gives null when its owner is absent.
void MainEnemySpawn::Link() {
    EnemyLinks& l = EnemyLinks::Get();
    l.nowRankData = []() -> const RankData* {
        RankManager* rank = RankManager::Ins();
        return rank ? rank->NowRankData : nullptr;
    };
    l.homeKill = [](Enemy& e) {
        if (MainEnemySpawn* s = MainEnemySpawn::Ins()) s->HomeKill(e);
    };
    l.homeWall = [](Enemy& e) {
        if (MainEnemySpawn* s = MainEnemySpawn::Ins()) s->HomeWall(e);
    };
    WeaponLinks::Current().homeRandomEnemy = []() -> BaseEnemy* {
        MainEnemySpawn* s = MainEnemySpawn::Ins();
        return s ? s->GetRandomEnemy() : nullptr;
    };
}

void MainEnemySpawn::Unlink() {
    // A newer spawner keeps the links: they reach whichever is Ins().
    if (MainEnemySpawn::Ins() && MainEnemySpawn::Ins() != this) return;
    EnemyLinks& l = EnemyLinks::Get();
    l.nowRankData = nullptr;
    l.homeKill = nullptr;
    l.homeWall = nullptr;
    if (engine::World::Current()) WeaponLinks::Current().homeRandomEnemy = nullptr;
}

// Loads everything the spawns need, then sets _started, which holds Update back until then.
void MainEnemySpawn::Start() {
    if (!_subscribed) {
        EventManager::EnemyDestroyed().Register(_listener);
        _subscribed = true;
    }
    GameConfigLoader* loader = GameConfigLoader::Ins();
    if (loader) _enemyList = loader->BaseEnemyData;
    else engine::Log::Error(kLog, "no table loader: the home screen has no enemies");
    _templates.clear();
    // A missing template is stored as null instead of being left out, so that _templates and
    // _enemyList keep the same indexes. SpawnGroup checks for the null.
    for (const GameClient::BaseEnemyData& row : _enemyList) {
        auto tpl = engine::Resources::Load<engine::Template>(row.Prefab);
        if (!tpl) engine::Log::Error(kLog, "home enemy {} has no template \"{}\"; skipped", row.id, row.Prefab);
        _templates.push_back(std::move(tpl));
    }
    _coinTemplate = engine::Resources::Load<engine::Template>(kCoinTemplate);
    if (!_coinTemplate) engine::Log::Error(kLog, "no template \"{}\": kills fly no coins", kCoinTemplate);
    _effectTemplate = engine::Resources::Load<engine::Template>(kEffectTemplate);
    if (!_effectTemplate) engine::Log::Error(kLog, "no template \"{}\": coin flights end without effect", kEffectTemplate);
    // One flag per row: each kind is queued for stocking only once, when it is first drawn.
    _kindWarmed.assign(_enemyList.size(), 0);
    _warming.clear();
    _warming.reserve(_enemyList.size());
    _started = true;
    _gatePassed = false;
    // A stopped wait makes the first Update test the gate at once.
    _wait.Stop();
}

void MainEnemySpawn::OnDestroy() {
    if (_subscribed) EventManager::EnemyDestroyed().Remove(_listener);
    _subscribed = false;
    Unlink();
}

// Without a rank manager the slow pause applies. The value is read again for each wait, so a rank
// gained during a wait changes the next one.
float MainEnemySpawn::SpawnCd() const {
    RankManager* rank = RankManager::Ins();
    return rank && rank->RankLevel >= kFastRank ? kFastCd : kSlowCd;
}

void MainEnemySpawn::Update() {
    if (!_started) return;
    if (!_gatePassed) {
        // The gate is tested on the first frame and after every wait until it opens, once.
        if (!_wait.running() || _wait.Due()) {
            // Needs both a plane on a combat place and a finished guide. Once open the gate is not
            // tested again, so spawning goes on even if the last plane leaves its combat place.
            if (HomeCombatLinks::Get().BoardHasCombat() && Vorlash::Utils::IsGuideDone()) {
                _gatePassed = true;
                SpawnGroup();
            }
            _wait.Start(SpawnCd());
        }
    } else if (_wait.Due()) {
        SpawnGroup();
        _wait.Start(SpawnCd());
    }
    // Runs after SpawnGroup, which may add a slot to _paths; adding one inside this loop would
    // invalidate it.
    for (PathRun& run : _paths)
        if (run.active && run.wait.Due()) FlyPathPass(run);
    ReturnEffects();
    WarmKinds();
}

// Estimates how many enemies of a kind can be alive at once: those of one group times the groups
// whose lifetimes overlap. A single enemy with 10 units to fall at speed 2 lives 5 s; with a group
// every 2 s that is ceil(2.5) + 1 = 4. It gives 0 when the kind's path group or troop is missing.
int MainEnemySpawn::KindNeed(size_t row) const {
    const GameClient::BaseEnemyData& d = _enemyList[row];
    // The floors on speed and pause keep the divisions below finite when a table row holds 0.
    const float speed = std::max(d.movespeed, 0.1f);
    const float cd = std::max(SpawnCd(), 0.1f);
    DestroyWall* wall = DestroyWall::Ins();
    const float startY = transform()->position().y;
    // Without a wall, a fall of 20 units is assumed.
    const float wallY = wall ? wall->transform()->position().y : startY - 20.0f;
    EnemyMovePaths* paths = EnemyMovePaths::Ins();
    int perGroup = 1;
    float groupSeconds = std::max(startY - wallY, 0.0f) / speed;
    if (d.inPath >= 1) {
        const EnemyPaths* group = paths ? paths->GetEnemyMovePath(d.inPath) : nullptr;
        if (!group) return 0;
        int flown = 0;
        float longest = 0;
        for (const std::string& name : group->enemyPath) {
            const engine::Path* path = EnemyMovePaths::FindPath(name);
            if (!path || path->points().empty()) continue;
            ++flown;
            longest = std::max(longest, path->length());
        }
        const float flight = longest / speed;
        // Passes overlap while the first one still flies. If a flight takes 1 s and passes come
        // 0.3 s apart, ceil(3.33) + 1 = 5 passes are alive together, capped by the number of
        // passes in a run.
        const int passesAlive = std::min(kPathPasses, static_cast<int>(std::ceil(flight / kPathPassSeconds)) + 1);
        perGroup = flown * passesAlive;
        // A path group lasts until its last pass has flown through: all the pass gaps plus one
        // flight.
        groupSeconds = static_cast<float>(kPathPasses) * kPathPassSeconds + flight;
    } else if (d.inTroop >= 1) {
        const std::vector<Vector3>* points = paths ? paths->GetTroop(d.inTroop) : nullptr;
        if (!points) return 0;
        perGroup = static_cast<int>(points->size());
        float top = wallY;
        // The highest member has the longest way to the wall, so it sets how long the troop lives.
        for (const Vector3& p : *points) top = std::max(top, p.y);
        groupSeconds = (top - wallY) / speed;
    }
    const int groups = static_cast<int>(std::ceil(groupSeconds / cd)) + 1;
    // The cap limits the memory spent on one kind; it does not limit how many may be spawned.
    return std::clamp(perGroup * groups, 0, kMaxWarmPerKind);
}

// Stocks one kind per frame, the most recently queued first, so that creating the objects is
// spread over many frames.
void MainEnemySpawn::WarmKinds() {
    if (_warming.empty()) return;
    EnemyPool* pool = EnemyPool::Ins();
    if (!pool) {
        _warming.clear();
        return;
    }
    KindWarm& w = _warming.back();
    // Creating fewer than the frame's limit is taken to mean that the kind has reached its need,
    // and it leaves the queue. Otherwise it stays for the next frame.
    if (pool->Prewarm(_templates[w.row], w.need, kWarmPerFrame) < kWarmPerFrame) _warming.pop_back();
}

void MainEnemySpawn::SpawnGroup() {
    // Counts every call, including those that spawn nothing.
    ++_groups;
    if (_enemyList.empty()) return;
    const float r = engine::Random::Range(0.0f, RandomRange);
    RankManager* rank = RankManager::Ins();
    const int id = rank ? rank->EnemyId() : -1;
    size_t row = 0;
    // The id -1 leaves the choice to chance; with another id the rank fixes the kind, and the
    // first row with that id is used.
    if (id == -1) {
        row = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_enemyList.size())));
    } else {
        auto it = std::find_if(_enemyList.begin(), _enemyList.end(),
                               [id](const GameClient::BaseEnemyData& d) { return d.id == id; });
        if (it == _enemyList.end()) {
            engine::Log::Error(kLog, "rank enemy id {} has no BaseEnemyData row; nothing spawns this time", id);
            return;
        }
        row = static_cast<size_t>(it - _enemyList.begin());
    }
    if (!_templates[row]) return;  // logged at start
    if (!_kindWarmed[row]) {
        // Set whatever KindNeed answers, so a kind with a missing path or troop is not measured
        // again for every group.
        _kindWarmed[row] = 1;
        if (const int need = KindNeed(row); need > 0) _warming.push_back({row, need});
    }
    const GameClient::BaseEnemyData& d = _enemyList[row];
    if (d.inPath >= 1) {
        StartPath(row);
    } else if (d.inTroop >= 1) {
        SpawnTroop(row);
    } else {
        const Vector3 origin = transform()->position();
        // Only a single enemy uses the random offset; troops and paths bring their own positions.
        SpawnOne(row, Vector3(origin.x + r, origin.y, origin.z), Downward());
    }
}

Enemy* MainEnemySpawn::SpawnOne(size_t row, Vector3 position, Quaternion rotation) {
    EnemyPool* pool = EnemyPool::Ins();
    if (!pool) {
        engine::Log::Error(kLog, "no enemy pool in the scene");
        return nullptr;
    }
    engine::GameObject* go = pool->Spawn(_templates[row], position, rotation);
    if (!go) return nullptr;
    go->SetActive(true);
    Enemy* e = go->GetComponent<Enemy>();
    if (!e) {
        engine::Log::Error(kLog, "template \"{}\" has no Enemy component", _enemyList[row].Prefab);
        pool->Despawn(go);
        return nullptr;
    }
    // The home mode is set before Init, so that Init already runs on a home enemy.
    e->SetMain();
    e->Init(_enemyList[row]);
    AllBoardEnemy.emplace_back(e);
    return e;
}

void MainEnemySpawn::SpawnTroop(size_t row) {
    EnemyMovePaths* paths = EnemyMovePaths::Ins();
    if (!paths) {
        engine::Log::Error(kLog, "no enemy paths in the scene: troop {} skipped", _enemyList[row].inTroop);
        return;
    }
    const std::vector<Vector3>* points = paths->GetTroop(_enemyList[row].inTroop);
    if (!points) return;
    for (const Vector3& p : *points) SpawnOne(row, p, Downward());
}

// Checks the group before taking a slot, then flies the first pass in the same call.
void MainEnemySpawn::StartPath(size_t row) {
    EnemyMovePaths* paths = EnemyMovePaths::Ins();
    if (!paths) {
        engine::Log::Error(kLog, "no enemy paths in the scene: group {} skipped", _enemyList[row].inPath);
        return;
    }
    if (!paths->GetEnemyMovePath(_enemyList[row].inPath)) return;
    // Takes over a finished slot if there is one, so the list grows only when more runs overlap
    // than ever before.
    auto it = std::find_if(_paths.begin(), _paths.end(), [](const PathRun& p) { return !p.active; });
    if (it == _paths.end()) it = _paths.insert(_paths.end(), PathRun{});
    it->row = row;
    it->pass = 0;
    it->active = true;
    FlyPathPass(*it);
}

void MainEnemySpawn::FlyPathPass(PathRun& run) {
    // This branch is reached one wait after the last pass, so a slot stays taken for that long
    // after its final spawns.
    if (run.pass >= kPathPasses) {
        // The last wait after the seventh pass is over.
        run.active = false;
        run.wait.Stop();
        return;
    }
    ++run.pass;
    EnemyMovePaths* paths = EnemyMovePaths::Ins();
    // The group is looked up again at each pass, since the paths component may have gone during
    // the wait; the run then ends here.
    const EnemyPaths* group = paths ? paths->GetEnemyMovePath(_enemyList[run.row].inPath) : nullptr;
    if (!group) {
        run.active = false;
        run.wait.Stop();
        return;
    }
    // Only StartPath adds slots, and never from here, so `run` stays valid through the spawns.
    for (const std::string& name : group->enemyPath) {
        const engine::Path* path = EnemyMovePaths::FindPath(name);
        // An empty path has no first point to spawn at, so it is passed over like a missing one.
        if (!path || path->points().empty()) continue;
        Enemy* e = SpawnOne(run.row, path->points().front(), Downward());
        if (e) e->SetMovePath(*path);
    }
    run.wait.Start(kPathPassSeconds);
}

// Chooses evenly among the enemies above kTargetMinY without building a list: the first loop
// counts them, the second walks to the drawn one. With 5 listed and 2 too low, n is 3, and a draw
// of 1 returns the second suitable enemy.
Enemy* MainEnemySpawn::GetRandomEnemy() const {
    int n = 0;
    for (const engine::Ref<Enemy>& r : AllBoardEnemy) {
        const Enemy* e = r.get();
        n += e && e->transform()->position().y > kTargetMinY;
    }
    if (n == 0) return nullptr;
    int k = engine::Random::Range(0, n);
    for (const engine::Ref<Enemy>& r : AllBoardEnemy) {
        Enemy* e = r.get();
        // Must be the exact opposite of the counting test above, or the drawn number could run
        // past the last suitable enemy.
        if (!e || e->transform()->position().y <= kTargetMinY) continue;
        if (k-- == 0) return e;
    }
    return nullptr;
}

int MainEnemySpawn::BoardCount() const {
    return static_cast<int>(std::count_if(AllBoardEnemy.begin(), AllBoardEnemy.end(),
                                          [](const engine::Ref<Enemy>& r) { return static_cast<bool>(r); }));
}

int MainEnemySpawn::runningPathGroups() const {
    return static_cast<int>(std::count_if(_paths.begin(), _paths.end(), [](const PathRun& p) { return p.active; }));
}

int MainEnemySpawn::flyingCoinFlights() const {
    return static_cast<int>(std::count_if(_flights.begin(), _flights.end(), [](const CoinFlight& f) { return f.active; }));
}

void MainEnemySpawn::RemoveEnemyFromDestory(const GameClient::ClientEvent&, GameClient::EventArgs args) {
    if (args.empty()) return;
    // Only an argument stored as exactly Enemy* is recognised. Enemies that are not on this board
    // are not found and change nothing.
    Enemy* const* e = std::any_cast<Enemy*>(&args[0]);
    if (!e) return;
    auto it = std::find_if(AllBoardEnemy.begin(), AllBoardEnemy.end(),
                           [target = *e](const engine::Ref<Enemy>& r) { return r.get() == target; });
    if (it != AllBoardEnemy.end()) AllBoardEnemy.erase(it);
}

// ---- Kill and wall ----

void MainEnemySpawn::HomeKill(Enemy& enemy) {
    const float rate = HomeCombatLinks::Get().SpeedRate();
    if (GameData* data = GameData::Ins()) {
        engine::Decimal r;
        // A rate that Decimal cannot hold, such as NaN, must not spoil the coin total; the kill
        // then pays the plain profit.
        if (!engine::Decimal::TryFromFloat(rate, r)) {
            engine::Log::Error(kLog, "earnings rate {} is no number; counted as 1", rate);
            r = engine::Decimal(1);
        }
        data->AddCoin(engine::Decimal(enemy.Profit) * r);
    }
    // The flight is only for show: the coins were added above, so a missing pool or target costs
    // the player nothing.
    CoinMove(enemy.transform()->position(), HudTarget(HomeCombatLinks::Get().coinTarget), false);
    if (RankManager* rank = RankManager::Ins()) rank->AddProgress(WeaponLinks::Current().IsSpeedX2() ? 2 : 1);
    if (const auto& drop = HomeCombatLinks::Get().justDropInMain) drop(enemy);
}

// An enemy that gets through pays a share of its profit into the saving pot and earns neither
// coins nor rank progress.
void MainEnemySpawn::HomeWall(Enemy& enemy) {
    CoinMove(enemy.transform()->position(), HudTarget(HomeCombatLinks::Get().savingPotTarget), true);
    if (SavingPot* pot = SavingPot::Ins()) pot->AddMoney(enemy.Profit * kWallProfitFactor);
    // SetAlpha takes a time, so this constant is the length of the wall's fade in seconds.
    if (DestroyWall* wall = DestroyWall::Ins()) wall->SetAlpha(kWallHitAlpha);
}

void MainEnemySpawn::CoinMove(Vector3 from, engine::Transform* target, bool pot) {
    CoinPool* pool = CoinPool::Ins();
    if (!target || !pool || !_coinTemplate) return;
    auto it = std::find_if(_flights.begin(), _flights.end(), [](const CoinFlight& f) { return !f.active; });
    // Growing the list moves the flights, which is why the coins remember a slot number and not a
    // pointer.
    if (it == _flights.end()) it = _flights.insert(_flights.end(), CoinFlight{});
    const uint32_t slot = static_cast<uint32_t>(it - _flights.begin());
    CoinFlight& flight = *it;
    flight.target = target;
    // A new serial for every use of a slot lets CoinArrived tell this flight's coins from late
    // ones of an earlier flight in the same slot.
    flight.serial = ++_serial;
    flight.arrived = 0;
    flight.active = true;
    flight.pot = pot;
    // The goal is fixed when the flight starts; coins do not follow a target that moves meanwhile.
    const Vector3 to = UI::WorldPointOf(target);
    const uint32_t serial = flight.serial;
    for (int i = 0; i < kFlightCoins; ++i) {
        const float a = engine::Random::Range(-kCoinSpread, kCoinSpread);
        const float b = engine::Random::Range(-kCoinSpread, kCoinSpread);
        engine::GameObject* coin = pool->Spawn(_coinTemplate, from + Vector3(a, b, 0), Quaternion::identity());
        if (!coin) {
            // A coin that could not be spawned counts as arrived, otherwise the flight would wait
            // for it until the timeout.
            ++flight.arrived;
            continue;
        }
        coin->SetActive(true);
        engine::Ref<engine::GameObject> ref(coin);
        engine::Tween::Move(coin->transform(), to, kCoinSeconds)
            .SetEase(engine::Ease::InBack)
            .OnComplete([ref, slot, serial] {
                if (MainEnemySpawn* s = MainEnemySpawn::Ins()) s->CoinArrived(slot, serial, ref.get());
            });
    }
    flight.started = GameNow();
    // Reached with a full count only when no coin could be spawned; the slot is freed at once,
    // without effect or pop.
    if (flight.arrived >= kFlightCoins) FlightDone(flight);
}

// Called once for each coin whose tween completes. The last one of its flight frees the slot and
// then plays the effect and the pop.
void MainEnemySpawn::CoinArrived(uint32_t slot, uint32_t serial, engine::GameObject* coin) {
    if (coin) {
        // Comes before the flight checks, so a coin whose flight was given up still returns to the
        // pool.
        if (CoinPool* pool = CoinPool::Ins()) pool->Despawn(coin);
    }
    if (slot >= _flights.size()) return;
    CoinFlight& flight = _flights[slot];
    // If slot 0 was given up as serial 7 and taken again as serial 8, a late coin of 7 stops here
    // and is not counted for 8.
    if (!flight.active || flight.serial != serial) return;
    if (++flight.arrived < kFlightCoins) return;
    // Read before FlightDone, which clears the flight's target. It is null when the target was
    // destroyed during the flight, and nothing is played then.
    engine::Transform* target = flight.target.get();
    FlightDone(flight);
    if (!target) return;
    if (UIItemPool* items = UIItemPool::Ins(); items && _effectTemplate) {
        if (engine::GameObject* fx = items->Spawn(_effectTemplate, UI::WorldPointOf(target) - Vector3(kEffectLeft, 0, 0), Quaternion::identity())) {
            fx->SetActive(true);
            fx->transform()->SetLocalScale(Vector3(kEffectScale, kEffectScale, 1));
            _effects.push_back({engine::Ref<engine::GameObject>(fx), RealNow() + kEffectSeconds});
        }
    }
    // Counter and pot each have a pop of their own, so a hit on one does not cut short the
    // other's.
    engine::Tween& pop = flight.pot ? _potPop : _coinPop;
    // A pop still running ends first, so the scale it returns to is the target's own.
    pop.Kill();
    const Vector3 own = target->localScale();
    target->SetLocalScale(own * kPopScale);
    engine::Ref<engine::Transform> t(target);
    auto reset = [t] {
        if (engine::Transform* x = t.get()) x->SetLocalScale(Vector3(1, 1, 1));
    };
    // The same reset runs on completion and on a kill, so a pop cut short leaves the target at
    // unit scale and not somewhere in between.
    pop = engine::Tween::Scale(target, own, kPopSeconds).OnComplete(reset).OnKill(reset);
}

// Leaves the serial and the count as they are; CoinMove sets them when it takes the slot again.
void MainEnemySpawn::FlightDone(CoinFlight& flight) {
    flight.active = false;
    flight.target.reset();
}

void MainEnemySpawn::ReturnEffects() {
    const double now = RealNow();
    // Removes by moving the last entry into the gap, so i does not advance after a removal: the
    // entry moved in has to be tested too. The order of the effects does not matter.
    for (size_t i = 0; i < _effects.size();) {
        if (_effects[i].due > now) {
            ++i;
            continue;
        }
        // Copied out first, because the next line overwrites the entry.
        engine::Ref<engine::GameObject> fx = _effects[i].effect;
        _effects[i] = _effects.back();
        _effects.pop_back();
        if (engine::GameObject* go = fx.get()) {
            // An effect that was already destroyed reads as null, and only its entry is dropped.
            if (UIItemPool* items = UIItemPool::Ins()) items->Despawn(go);
        }
    }
    const double game = GameNow();
    // Frees the slots of flights whose coins will not all arrive, without effect or pop.
    for (CoinFlight& f : _flights)
        if (f.active && game - f.started > kFlightGiveUpSeconds) FlightDone(f);
}

}  // namespace Game
