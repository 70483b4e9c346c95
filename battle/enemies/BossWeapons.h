#pragma once
// BossWeapons: the boss's weapon set, on a child object of the boss template. Once the boss has
// arrived, StartShoot takes the row's weapon list ("type,damage;type,damage"); then the shoot loop
// waits ShootRate seconds, fires one entry drawn at random to its end, and starts over, until
// StopShoot deactivates the set's object (which ends the loop and any running pattern).
//
// The nine patterns (types 1001..1009) are told by the table kPatterns below: every bullet comes
// from BossBulletPool at the set's world position plus the pattern's offset, rotated about z, then
// takes its damage and speed. A type outside 1001..1009 fires nothing and the loop goes on; an entry
// that does not parse is logged and left out; a list with no entry fires nothing. Patterns that
// stand still stop the boss's drift for their duration. Pattern 9 is the beam: its warning object
// blinks five times, then the beam object shows for 2 s with 999 damage on every part.
// Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"

namespace Game {

class BossBaseBullet;

enum class BossWeaponType : int32_t {
    Single_1 = 1001,
    Circle = 1002,
    Single_3_Skew = 1003,
    Rotate = 1004,
    Split = 1005,
    Missile = 1006,
    Single_3_Line = 1007,
    Single_3_Side = 1008,
    Laser = 1009,
};

class BossWeaponData {
public:
    BossWeaponType weaponType = BossWeaponType::Single_1;
    int32_t damage = 0;
};

// One bullet of a volley: offset from the weapon set and rotation about z (degrees).
struct BossShot {
    engine::Vector3 offset;
    float zDegrees = 0;
};

class BossWeapons : public engine::MonoBehaviour {
public:
    static constexpr int kLaserBlinks = 5;
    static constexpr float kLaserBlinkHalf = 0.25f;
    static constexpr float kLaserSeconds = 2;
    static constexpr int kLaserDamage = 999;

    std::shared_ptr<engine::Template> bossBullet0;  // pattern 1
    std::shared_ptr<engine::Template> bossBullet;   // patterns 2, 3, 4, 8
    std::shared_ptr<engine::Template> bossBullet2;  // pattern 5 (splits)
    std::shared_ptr<engine::Template> bossBullet3;  // pattern 6 (missiles)
    std::shared_ptr<engine::Template> bossBullet4;  // pattern 7
    engine::Ref<engine::Transform> bossLaser_1;     // pattern 9: the beam
    engine::Ref<engine::Transform> larserWaring;    // pattern 9: its warning
    std::vector<BossWeaponData> usingWeaponData;
    float ShootRate = 0;

    int fireCount = 36;
    float angles = 10;
    std::array<float, 3> bulletZRotate{-5, 0, 5};
    std::array<engine::Vector3, 3> bulletpos{{{-0.4f, 0.4f, 0}, {0, 0.4f, 0}, {0.4f, 0.4f, 0}}};
    int fireLine = 3;
    std::array<float, 4> Weapon_4_Rotate{0, 90, 180, 270};
    std::array<float, 5> bullet2ZRotate{0, -8, 8, -16, 16};
    std::array<engine::Vector3, 5> bullet2pos{{{0, 0, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {-1, 1, 0}, {1, 1, 0}}};
    int weapon_5_fireCount = 5;
    int Weapon_6_fireLine = 6;
    std::array<float, 6> bulletXPos{-2.5f, -1.5f, -0.5f, 0.5f, 1.5f, 2.5f};
    std::array<engine::Vector3, 3> Weapon_7_bulletpos{{{-0.5f, 0.4f, 0}, {0, 0.4f, 0}, {0.5f, 0.4f, 0}}};
    int Weapon_7_fireLine = 3;
    std::array<float, 6> Weapon_8_bulletZRotate{-45, -30, -15, 15, 30, 45};
    std::array<engine::Vector3, 6> Weapon_8_bulletpos{
        {{0, 0.4f, 0}, {0, 0, 0}, {0, -0.4f, 0}, {0, -0.4f, 0}, {0, 0, 0}, {0, 0.4f, 0}}};
    int Weapon_8_fireLine = 6;

    // Appends the entries of `usingWeapons` to usingWeaponData, stores the pause and starts the
    // loop (a second call while it runs only appends).
    void StartShoot(std::string_view usingWeapons, float shootRate);
    // Deactivates the set's object: the loop and any running pattern end.
    void StopShoot();

    // The entries of a weapon list, in order; bad entries are logged and left out.
    static std::vector<BossWeaponData> ParseWeapons(std::string_view text);
    // The pattern number of a type: type - 1000 for 1001..1009, else 0 (no pattern).
    static int PatternOf(BossWeaponType type);
    // Volley v of pattern n (1..8), the shots relative to the set; empty for other numbers.
    // Pattern 1 aims each bullet at the plane after it is placed.
    void Volley(int n, int v, std::vector<BossShot>& out) const;

    // Patterns by number, each to its end (started by the loop; tests may start one).
    engine::Routine Weapon_Shoot(int n, int damage);

    // The bullet templates, one slot each: patterns 1, (2 3 4 8), 5, 6, 7, and the fragments that
    // pattern 5's bullets split into.
    static constexpr int kPoolSlots = 6;
    static constexpr int kFragmentSlot = 5;
    // How many bullets of each slot the entries can have out at once: for the worst entry of the
    // slot drawn again and again, its sequences that overlap within a bullet's life, one more for
    // the edges. `fragmentsPerSplit`: the fragments one pattern-5 bullet splits into.
    std::array<int, kPoolSlots> PoolNeeds(const std::vector<BossWeaponData>& entries, float shootRate,
                                          int fragmentsPerSplit) const;
    // Instances made per frame while the pool is warmed.
    static constexpr int kWarmPerFrame = 64;

protected:
    void Awake() override;

private:
    engine::Routine ShootLoop();
    // Fills the boss bullet pool with what the weapon list needs, a few instances a frame. (Taking
    // them all out and back at once, to grow the world's lists too, is left out: every activation
    // has effects of its own, on the contacts among others, and changed how a fight plays.)
    engine::Routine WarmPool();
    const std::shared_ptr<engine::Template>& TemplateOfSlot(int slot) const;
    engine::Routine Weapon_9_Shoot();
    // Fires one volley; false when nothing could be fired (no template).
    bool Fire(const std::shared_ptr<engine::Template>& tpl, int n, int v, int damage, float speed);
    void StopBossMove() const;
    void ContinueBossMove() const;

    engine::RoutineHandle loop_;
    engine::RoutineHandle warm_;
    std::vector<BossShot> shots_;  // scratch of Fire
    std::vector<BossBaseBullet*> parts_;  // scratch of the beam
    bool missingLogged_ = false;
};

// How each pattern flies: template, volleys, speed, the wait after each volley, and whether it stops
// the boss's drift (pattern 6 for its first second only).
struct BossPattern {
    int volleys;
    float speed;
    float wait;
    bool stopsDrift;
};
// Indexed by pattern number 1..8 (entry 0 unused).
extern const std::array<BossPattern, 9> kBossPatterns;

}  // namespace Game
