/*
 * Makes the boss classes known to the type registry under the names, fields and methods that
 * templates and scenes refer to. The types they build on are registered first, then the boss's
 * own, unless an earlier call has already done so.
 */
#include "battle/enemies/BossTypes.h"

#include "battle/enemies/Boss.h"
#include "battle/enemies/BossBullets.h"
#include "battle/enemies/BossSpawnController.h"
#include "battle/enemies/BossWeapons.h"
#include "battle/enemies/EnemyTypes.h"
#include "battle/effects/EffectTypes.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"

namespace Game {

void RegisterBossTypes() {
    RegisterEnemyTypes();  // BaseEnemy and the pool base
    RegisterBattleEffectTypes();
    auto& reg = engine::TypeRegistry::Get();
    // Boss stands for the whole set below, so a repeated call adds nothing twice. The two calls
    // above run before this test each time.
    if (reg.Of<Boss>()) return;
    // Run-time state such as curLife, randomMove and bossWeaponData is left out of the list, so
    // templates cannot set it by name.
    reg.Class<Boss>("Boss")
        .Base<BaseEnemy>()
        .Field("Life", &Boss::Life)
        .Field("Score", &Boss::Score)
        .Field("Speed", &Boss::Speed)
        .Field("ShotRate", &Boss::ShotRate)
        .Field("explosionPrefab", &Boss::explosionPrefab)
        .Field("hpSlider", &Boss::hpSlider)
        .Field("Damage", &Boss::Damage)
        .Field("bossWeapon", &Boss::bossWeapon)
        .Method("DestroyByPlayer", &Boss::DestroyByPlayer)
        .Method("StopMove", &Boss::StopMove)
        .Method("ContinueMove", &Boss::ContinueMove);
    reg.Class<BossSpawnController>("BossSpawnController").Base<engine::MonoBehaviour>();
    reg.Class<BossWeapons>("BossWeapons")
        .Base<engine::MonoBehaviour>()
        .Field("bossBullet0", &BossWeapons::bossBullet0)
        .Field("bossBullet", &BossWeapons::bossBullet)
        .Field("bossBullet2", &BossWeapons::bossBullet2)
        .Field("bossBullet3", &BossWeapons::bossBullet3)
        .Field("bossBullet4", &BossWeapons::bossBullet4)
        .Field("bossLaser_1", &BossWeapons::bossLaser_1)
        .Field("larserWaring", &BossWeapons::larserWaring)
        .Method("StopShoot", &BossWeapons::StopShoot);
    // The three kinds below name this class as their base and list just the fields they add.
    reg.Class<BossBaseBullet>("BossBaseBullet")
        .Base<engine::MonoBehaviour>()
        .Field("damage", &BossBaseBullet::damage)
        .Field("targetDir", &BossBaseBullet::targetDir)
        .Field("speed", &BossBaseBullet::speed)
        .Field("DontDestroy", &BossBaseBullet::DontDestroy);
    reg.Class<BossBullet_1>("BossBullet_1").Base<BossBaseBullet>();
    reg.Class<BossBullet_2>("BossBullet_2")
        .Base<BossBaseBullet>()
        .Field("bullet1", &BossBullet_2::bullet1)
        .Field("fireCount", &BossBullet_2::fireCount)
        .Field("angles", &BossBullet_2::angles);
    // A template's isWait has no effect on the flight: OnSpawned sets it to true on each enable
    // and MoveBullet clears it.
    reg.Class<BossBullet_3>("BossBullet_3").Base<BossBaseBullet>().Field("isWait", &BossBullet_3::isWait);
    // The pool base named here comes from RegisterEnemyTypes, one reason that call stands first.
    reg.Class<BossBulletPool>("BossBulletPool").Base<VelUtility::Pool<>>();
}

}  // namespace Game
