/*
 * Turns the boss's weapon list into volleys of pooled bullets. StartShoot parses the list and
 * starts two coroutines: WarmPool builds bullets ahead in batches, while ShootLoop waits
 * ShootRate, draws an entry at random and plays its pattern to the end before drawing again.
 * Volley lists a volley's bullets for both Fire and PoolNeeds, so the pool reckoning follows the
 * firing. Pattern 9 switches a beam object on and off and takes nothing from the pool.
 */
#include "battle/enemies/BossWeapons.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "battle/enemies/Boss.h"
#include "battle/enemies/BossBullets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace Game {

using engine::Vector3;

// The index is the pattern number; a row holds volleys, bullet speed, the wait after each volley
// and whether the drift stops meanwhile. Row 4 thus lasts 90 × 0.02 = 1.8 s. Patterns 6 and 7 have
// negative speeds because their bullets are turned 180 degrees.
const std::array<BossPattern, 9> kBossPatterns = {{
    {0, 0, 0, false},
    {8, 6, 0.5f, false},    // 1 aimed singles
    {6, 3, 0.3f, true},     // 2 rings
    {10, 5, 0.2f, false},   // 3 skewed triples
    {90, 6, 0.02f, true},   // 4 four-armed spiral
    {1, 2, 2, false},       // 5 splitting bullets
    {1, -2, 1, true},       // 6 missiles (then 2 s more, drifting)
    {5, -6, 0.4f, false},   // 7 straight triples
    {8, 5, 0.2f, true},     // 8 side fans
}};

namespace {
// Used by both Weapon_Shoot and PoolNeeds, so that the reckoned cycle matches the played one.
constexpr double kMissileTail = 2;

// The whole trimmed text must be one number that fits an int: " 1001 " passes, while "12x", "+5"
// and an overflowing value fail. After a failure `out` may have been changed and must not be used.
bool ParseInt(std::string_view s, int& out) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
    if (s.empty()) return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}
}  // namespace

std::vector<BossWeaponData> BossWeapons::ParseWeapons(std::string_view text) {
    std::vector<BossWeaponData> out;
    size_t pos = 0;
    // The `<=` lets a trailing ';' yield one last empty entry, which is skipped; after the last
    // entry pos is size + 1 and the loop ends. "1001,10;1003,5;" gives two entries.
    while (pos <= text.size()) {
        size_t end = text.find(';', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view entry = text.substr(pos, end - pos);
        pos = end + 1;
        if (entry.find_first_not_of(" \t\r\n") == std::string_view::npos) continue;  // empty (a trailing ';')
        const size_t comma = entry.find(',');
        int type = 0, damage = 0;
        if (comma == std::string_view::npos || !ParseInt(entry.substr(0, comma), type) ||
            !ParseInt(entry.substr(comma + 1), damage)) {
            engine::Log::Error("boss", "weapon entry \"{}\" is not \"type,damage\"; left out", std::string(entry));
            continue;
        }
        // The type is not checked here; an unknown one stays in the list and becomes pattern 0 in
        // PatternOf.
        out.push_back({static_cast<BossWeaponType>(type), damage});
    }
    return out;
}

int BossWeapons::PatternOf(BossWeaponType type) {
    const int t = static_cast<int>(type);
    // 1003 gives pattern 3 and 1009 gives 9; a type outside the range gives 0, which ShootLoop and
    // PoolNeeds skip.
    return t >= 1001 && t <= 1009 ? t - 1000 : 0;
}

void BossWeapons::Awake() {
    // Covers pattern 2's ring of fireCount shots, so that refilling shots_ for it during the fight
    // need not allocate.
    shots_.reserve(static_cast<size_t>(fireCount > 36 ? fireCount : 36));
}

void BossWeapons::StartShoot(std::string_view usingWeapons, float shootRate) {
    ShootRate = shootRate;
    std::vector<BossWeaponData> parsed = ParseWeapons(usingWeapons);
    // Entries are added to those of earlier calls. A loop already running picks them up at its
    // next draw, so a second loop is not started.
    usingWeaponData.insert(usingWeaponData.end(), parsed.begin(), parsed.end());
    // ShootLoop indexes the list without a check of its own, so it must not start with an empty
    // one.
    if (usingWeaponData.empty()) {
        engine::Log::Error("boss", "\"{}\": weapon list \"{}\" names no pattern; the boss does not fire", name(),
                           std::string(usingWeapons));
        return;
    }
    if (!warm_.running()) warm_ = StartCoroutine(WarmPool());
    if (loop_.running()) return;
    loop_ = StartCoroutine(ShootLoop());
}

namespace {
// Must agree with the template choice in Weapon_Shoot, or the pool would be warmed with the wrong
// bullets. Patterns 0 and 9 have no slot.
int SlotOfPattern(int n) {
    switch (n) {
        case 1: return 0;
        case 2: case 3: case 4: case 8: return 1;
        case 5: return 2;
        case 6: return 3;
        case 7: return 4;
        default: return -1;
    }
}
// How long a bullet of pattern n can be out: its life, or until it splits.
double LifeOfPattern(int n) {
    if (n == 5) return BossBullet_2::kSplitSeconds;
    if (n == 6) return BossBullet_3::kLifeSeconds;
    return BossBullet_1::kLifeSeconds;
}
}  // namespace

// The fragment slot has no template here; WarmPool finds that one itself and must not ask for it.
const std::shared_ptr<engine::Template>& BossWeapons::TemplateOfSlot(int slot) const {
    switch (slot) {
        case 0: return bossBullet0;
        case 1: return bossBullet;
        case 2: return bossBullet2;
        case 3: return bossBullet3;
        default: return bossBullet4;
    }
}

std::array<int, BossWeapons::kPoolSlots> BossWeapons::PoolNeeds(const std::vector<BossWeaponData>& entries,
                                                                float shootRate, int fragmentsPerSplit) const {
    std::array<int, kPoolSlots> need{};
    std::vector<BossShot> shots;
    // The worst draw fires one entry again and again: each sequence's bullets are out for their
    // whole life, and the sequences overlap while a new one starts every cycle.
    const auto keep = [&need](int slot, int fired, double life, double cycle) {
        // Pattern 1 with a shootRate of 0.5 fires 8 bullets in a cycle of 0.5 + 8 × 0.5 = 4.5 s.
        // Each lives 10 s, so 1 + ceil(10 / 4.5) = 4 sequences overlap and 32 bullets are needed.
        // The lower bound of 0.01 keeps a zero cycle from dividing.
        const int overlapping = 1 + static_cast<int>(std::ceil(life / std::max(cycle, 0.01)));
        // Entries that share a slot take the largest need, not the sum, because patterns are
        // played one at a time.
        need[static_cast<size_t>(slot)] = std::max(need[static_cast<size_t>(slot)], fired * overlapping);
    };
    for (const BossWeaponData& e : entries) {
        const int n = PatternOf(e.weaponType);
        const int slot = SlotOfPattern(n);
        if (slot < 0) continue;
        const BossPattern& p = kBossPatterns[static_cast<size_t>(n)];
        const double cycle = std::max(0.0f, shootRate) + p.volleys * static_cast<double>(p.wait) + (n == 6 ? kMissileTail : 0);
        int fired = 0;
        for (int v = 0; v < p.volleys; ++v) {
            Volley(n, v, shots);
            fired += static_cast<int>(shots.size());
        }
        keep(slot, fired, LifeOfPattern(n), cycle);
        // Fragments are reckoned with BossBullet_1's life. While their number is still unknown the
        // need is 0 and the slot is passed over.
        if (n == 5) keep(kFragmentSlot, fired * std::max(0, fragmentsPerSplit), BossBullet_1::kLifeSeconds, cycle);
    }
    return need;
}

engine::Routine BossWeapons::WarmPool() {
    // Pattern 5's bullets tell how many fragments they split into, once one of them exists.
    int fragmentsPerSplit = 0;
    std::shared_ptr<engine::Template> fragment;
    // The first round warms the listed templates; the second runs once the fragments' template and
    // number are known, and adds them.
    for (int round = 0; round < 2; ++round) {
        const std::array<int, kPoolSlots> need = PoolNeeds(usingWeaponData, ShootRate, fragmentsPerSplit);
        for (int s = 0; s < kPoolSlots; ++s) {
            const std::shared_ptr<engine::Template>& tpl = s == kFragmentSlot ? fragment : TemplateOfSlot(s);
            if (!tpl || need[static_cast<size_t>(s)] == 0) continue;
            for (;;) {
                // Looked up again on each pass, since the pool may have been destroyed during the
                // frame's wait.
                BossBulletPool* pool = BossBulletPool::Ins();
                if (!pool) pool = &BossBulletPool::Get();
                // A full batch means more may be needed, so the work goes on in the next frame; a
                // smaller one ends this slot.
                if (pool->Prewarm(tpl, need[static_cast<size_t>(s)], kWarmPerFrame) < kWarmPerFrame) break;
                co_await engine::NextFrame();
            }
        }
        if (round == 1 || !bossBullet2 || fragment) break;
        // Read the splitting bullet's fragments from a kept instance, then warm those too.
        const BossBulletPool* pool = BossBulletPool::Ins();
        const VelUtility::PoolObjList* list = pool ? pool->FindList(bossBullet2.get()) : nullptr;
        if (!list) break;
        // Instances at rest in the pool are read, and the first with a BossBullet_2 is enough. If
        // none is found, the fragments are not warmed and get built when a bullet splits.
        for (const auto& r : list->Despawned())
            if (engine::GameObject* g = r.get())
                if (auto* split = g->GetComponent<BossBullet_2>()) {
                    fragment = split->bullet1;
                    fragmentsPerSplit = split->fireCount;
                    break;
                }
        if (!fragment) break;
    }
    BossBulletPool* pool = BossBulletPool::Ins();
    if (!pool) co_return;
    for (int s = 0; s <= kFragmentSlot; ++s) {
        const std::shared_ptr<engine::Template>& tpl = s == kFragmentSlot ? fragment : TemplateOfSlot(s);
        if (!tpl) continue;
        engine::Log::Debug("boss", "\"{}\": the boss bullet pool holds {} of \"{}\"", name(), pool->HeldCount(tpl.get()),
                           VelUtility::TemplateInstantiator::TemplateName(*tpl));
    }
}

// Stops the source alone: bullets already fired belong to the pool and fly on.
void BossWeapons::StopShoot() {
    gameObject()->SetActive(false);
    StopCoroutine(loop_);
}

engine::Routine BossWeapons::ShootLoop() {
    co_await engine::NextFrame();
    while (true) {
        co_await engine::WaitForSeconds(ShootRate);
        // Copied, not referenced: StartShoot may add entries while the pattern plays, and the
        // vector could then move its storage.
        const BossWeaponData entry =
            usingWeaponData[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(usingWeaponData.size())))];
        const int n = PatternOf(entry.weaponType);
        if (n == 0) continue;  // names no pattern
        // Awaiting the pattern keeps two from overlapping; the ShootRate pause falls between them.
        co_await Weapon_Shoot(n, entry.damage);
    }
}

void BossWeapons::Volley(int n, int v, std::vector<BossShot>& out) const {
    out.clear();
    const Vector3 none = Vector3::zero();
    switch (n) {
        case 1: out.push_back({none, 0}); break;
        case 2:
            // Shot k points at angles × k + 30 degrees; with angles at 30 the ring would start 30,
            // 60, 90.
            for (int k = 0; k < fireCount; ++k) out.push_back({none, angles * static_cast<float>(k) + 30.0f});
            break;
        case 3:
            // The count is capped by both fireLine and the position table. Rotations are read with
            // the same index, so their table must be at least as long; patterns 5 and 8 rely on
            // this too.
            for (size_t i = 0; i < bulletpos.size() && static_cast<int>(i) < fireLine; ++i)
                out.push_back({bulletpos[i], bulletZRotate[i]});
            break;
        case 4:
            // Each volley turns the arms one degree further, so the 90 volleys run from 0 to 89
            // degrees and make the spiral.
            for (float r : Weapon_4_Rotate) out.push_back({none, r + static_cast<float>(v)});
            break;
        case 5:
            for (size_t i = 0; i < bullet2pos.size() && static_cast<int>(i) < weapon_5_fireCount; ++i)
                out.push_back({bullet2pos[i], bullet2ZRotate[i]});
            break;
        case 6:
            // Missiles start at the same point; the shot's index picks the lane that Fire passes
            // to MoveBullet.
            for (size_t i = 0; i < bulletXPos.size() && static_cast<int>(i) < Weapon_6_fireLine; ++i)
                out.push_back({none, 180});
            break;
        case 7:
            for (size_t i = 0; i < Weapon_7_bulletpos.size() && static_cast<int>(i) < Weapon_7_fireLine; ++i)
                out.push_back({Weapon_7_bulletpos[i], 180});
            break;
        case 8:
            for (size_t i = 0; i < Weapon_8_bulletpos.size() && static_cast<int>(i) < Weapon_8_fireLine; ++i)
                out.push_back({Weapon_8_bulletpos[i], Weapon_8_bulletZRotate[i]});
            break;
        default: break;
    }
}

bool BossWeapons::Fire(const std::shared_ptr<engine::Template>& tpl, int n, int v, int damage, float speed) {
    if (!tpl) {
        // One message serves for the component's whole life, whichever pattern meets a missing
        // template first.
        if (!missingLogged_)
            engine::Log::Error("boss", "\"{}\": no bullet template for pattern {}; its volleys are skipped", name(), n);
        missingLogged_ = true;
        return false;
    }
    Volley(n, v, shots_);
    BossBulletPool& pool = BossBulletPool::Get();
    const Vector3 origin = transform()->position();
    for (size_t i = 0; i < shots_.size(); ++i) {
        BossBaseBullet* b = pool.SpawnBullet(tpl, origin + shots_[i].offset, shots_[i].zDegrees);
        if (!b) return false;
        // Written after SpawnBullet, whose activation has just put the template's values back.
        b->damage = damage;
        b->speed = speed;
        if (n == 1)
            if (auto* aimed = dynamic_cast<BossBullet_1*>(b)) aimed->SetTarget();
        if (n == 6)
            if (auto* missile = dynamic_cast<BossBullet_3*>(b)) missile->MoveBullet(bulletXPos[i], static_cast<int>(i));
    }
    return true;
}

engine::Routine BossWeapons::Weapon_Shoot(int n, int damage) {
    if (n == 9) {
        co_await Weapon_9_Shoot();
        co_return;
    }
    if (n < 1 || n > 8) co_return;
    const BossPattern& p = kBossPatterns[static_cast<size_t>(n)];
    const std::shared_ptr<engine::Template>* tpl = &bossBullet;
    if (n == 1) tpl = &bossBullet0;
    else if (n == 5) tpl = &bossBullet2;
    else if (n == 6) tpl = &bossBullet3;
    else if (n == 7) tpl = &bossBullet4;
    if (p.stopsDrift) StopBossMove();
    for (int v = 0; v < p.volleys; ++v) {
        // A volley that fails still costs its wait, so the pattern keeps its length and the drift
        // is resumed as usual.
        Fire(*tpl, n, v, damage, p.speed);
        co_await engine::WaitForSeconds(p.wait);
    }
    // Comes after the last volley's wait but before the missiles' extra one, so the boss drifts
    // again while they dive.
    if (p.stopsDrift) ContinueBossMove();
    if (n == 6) co_await engine::WaitForSeconds(kMissileTail);
}

engine::Routine BossWeapons::Weapon_9_Shoot() {
    engine::GameObject* warning = larserWaring ? larserWaring->gameObject() : nullptr;
    for (int i = 0; i < kLaserBlinks; ++i) {
        if (warning) warning->SetActive(true);
        co_await engine::WaitForSeconds(kLaserBlinkHalf);
        if (warning) warning->SetActive(false);
        co_await engine::WaitForSeconds(kLaserBlinkHalf);
    }
    engine::GameObject* beam = bossLaser_1 ? bossLaser_1->gameObject() : nullptr;
    if (!beam) {
        engine::Log::Error("boss", "\"{}\": no beam object; the beam pattern fires nothing", name());
        co_return;
    }
    // Switched on before the damage is set: enabling a part restores its template damage and would
    // undo an earlier write.
    beam->SetActive(true);
    parts_.clear();
    // The `true` asks for inactive parts as well, so one switched on later has its damage reset by
    // OnEnable.
    beam->GetComponentsInChildren<BossBaseBullet>(parts_, true);
    for (BossBaseBullet* b : parts_) b->damage = kLaserDamage;
    // Emptied before the wait, so that no raw pointers to the parts are kept across it.
    parts_.clear();
    co_await engine::WaitForSeconds(kLaserSeconds);
    // The Ref is tested again because the beam may have been destroyed while it was firing.
    if (bossLaser_1) bossLaser_1->gameObject()->SetActive(false);
}

void BossWeapons::StopBossMove() const {
    // The Boss is looked up through the parents at each call; a weapon set without one still
    // fires.
    if (Boss* b = GetComponentInParent<Boss>()) b->StopMove();
}

void BossWeapons::ContinueBossMove() const {
    if (Boss* b = GetComponentInParent<Boss>()) b->ContinueMove();
}

}  // namespace Game
