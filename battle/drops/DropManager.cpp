/*
 * Decides what a beaten enemy or boss leaves behind and puts that item into the scene. The drop
 * methods roll a type, then Drop finds the template that declares it, takes an instance from the
 * pool and resets it; Release later hands the item back. Other battle code reaches the current
 * manager through two link callbacks, set when it awakes and cleared when it is destroyed.
 */
#include "battle/drops/DropManager.h"

#include "battle/enemies/Boss.h"
#include "battle/enemies/BossLinks.h"
#include "engine/core/World.h"

#include <vector>

#include "battle/drops/ItemBuff.h"
#include "battle/enemies/BaseEnemy.h"
#include "battle/enemies/Enemy.h"
#include "battle/home_combat/HomeCombatLinks.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Game {

namespace {
constexpr const char* kLog = "drops";

// The type the template's root ItemBuff declares, read from the data without building it.
bool DeclaredType(const engine::Template& t, BuffType& out) {
    for (const engine::TemplateComponent& c : t.root().components) {
        if (c.typeName != "ItemBuff") continue;
        out = BuffType::Up_Weapon;  // the component's own default
        // A template that leaves buffType out keeps the default set above; a value that cannot be
        // read makes the whole template count as undeclared.
        for (const engine::TemplateField& f : c.fields) {
            if (f.name != "buffType") continue;
            engine::BindContext ctx;
            if (!engine::FieldCodec<BuffType>::Read(f.value, out, ctx)) return false;
        }
        return true;
    }
    return false;
}
}  // namespace

void DropManager::OnAwake() {
    _pool = gameObject()->AddComponent<VelUtility::Pool<>>();
    _sprites.reserve(8);
    // The callbacks capture nothing and look up Ins() at each call, so they hold no pointer to a
    // destroyed manager and do nothing when there is none.
    HomeCombatLinks::Get().justDropInMain = [](Enemy& e) {
        if (DropManager* d = DropManager::Ins()) d->JustDropInMain(e);
    };
    BossLinks::Current().dropFromBoss = [](Boss& b) {
        if (DropManager* d = DropManager::Ins()) d->JustDropFromBoss(b);
    };
}

void DropManager::OnDestroy() {
    // A newer manager keeps the link: it reaches whichever is Ins().
    if (DropManager::Ins() && DropManager::Ins() != this) return;
    HomeCombatLinks::Get().justDropInMain = nullptr;
    // With no current world, or no BossLinks in it, there is no boss link to clear.
    if (engine::World* w = engine::World::Current())
        if (BossLinks* l = w->FindService<BossLinks>()) l->dropFromBoss = nullptr;
}

// The first match in list order wins; empty entries and templates without a readable type are
// skipped.
std::shared_ptr<engine::Template> DropManager::TemplateOf(BuffType type) const {
    for (const auto& t : buffItemList) {
        BuffType declared;
        if (t && DeclaredType(*t, declared) && declared == type) return t;
    }
    return nullptr;
}

// Applies its own chance and always asks for the main weapon upgrade, without the cooldown that
// DropItem keeps. The sprites, inactive ones included, are moved to one fixed sorting layer and
// order.
engine::GameObject* DropManager::JustDropInMain(const Enemy& enemy) {
    if (engine::Random::Range(1, 101) < kMainDropFrom) return nullptr;
    engine::GameObject* item = Drop(BuffType::Up_Weapon_Main, enemy.transform()->position(), enemy.Score);
    if (!item) return nullptr;
    _sprites.clear();
    item->GetComponentsInChildren<engine::SpriteRenderer>(_sprites, true);
    for (engine::SpriteRenderer* s : _sprites) {
        s->SetSortingLayerName(kSortingLayer);
        s->SetSortingOrder(kSortingOrder);
    }
    return item;
}

// Takes two rolls from 1 to 100. r must reach 81, a 20 % chance; s then picks coins up to 60, a
// weapon upgrade from 61, a shell from 91 and health from 96. So r = 85 with s = 93 gives a shell.
// When it returns false, out is left untouched.
bool DropManager::KillDropType(int r, int s, BuffType& out) {
    if (r < 81) return false;
    if (s >= 96) out = BuffType::Up_HP;
    else if (s >= 91) out = BuffType::Shell;
    else if (s >= 61) out = BuffType::Up_Weapon;
    else out = BuffType::Add_Coin;
    return true;
}

// For a roll from 1 to 100: 70 % weapon upgrade, 5 % shell, 25 % health. Unlike an ordinary kill,
// a boss has no empty result.
BuffType DropManager::BossDropType(int r) {
    if (r >= 76) return BuffType::Up_HP;
    if (r >= 71) return BuffType::Shell;
    return BuffType::Up_Weapon;
}

engine::GameObject* DropManager::DropItem(const Enemy& enemy) {
    const int r = engine::Random::Range(1, 101);
    // The same threshold as in KillDropType, tested first so that a miss uses up only one random
    // number. Past this line that call always sets type, so its result need not be looked at.
    if (r < 81) return nullptr;
    BuffType type;
    KillDropType(r, engine::Random::Range(1, 101), type);
    // While the cooldown runs, a rolled weapon upgrade becomes no drop at all and is not replaced
    // by another type.
    if (type == BuffType::Up_Weapon) {
        if (justDropWeapons) return nullptr;
        justDropWeapons = true;
        Invoke("ResetWeaponDrop", weapomDropColdTime, [this] { ResetWeaponDrop(); });
    }
    return Drop(type, enemy.transform()->position(), enemy.Score);
}

engine::GameObject* DropManager::JustDropFromBoss(const BaseEnemy& boss) {
    const BuffType type = BossDropType(engine::Random::Range(1, 101));
    // Shifts the item sideways by up to half a unit: a boss at x = 2 drops it between 1.5 and 2.5.
    const engine::Vector3 at = boss.transform()->position() + engine::Vector3(engine::Random::Range(-0.5f, 0.5f), 0, 0);
    return Drop(type, at, 0);
}

engine::GameObject* DropManager::Drop(BuffType type, engine::Vector3 at, int32_t score) {
    std::shared_ptr<engine::Template> t = TemplateOf(type);
    if (!t) {
        // One flag serves all types, so a second missing type is not logged after the first.
        if (!_missingLogged) {
            engine::Log::Error(kLog, "no item template of type {} in the drop list: nothing drops",
                               static_cast<int>(type));
            _missingLogged = true;
        }
        return nullptr;
    }
    VelUtility::Pool<>* pool = _pool.get();
    engine::GameObject* item = pool ? pool->Spawn(t, at, engine::Quaternion::identity())
                                    : engine::Instantiate(*t, at, engine::Quaternion::identity());
    if (!item) return nullptr;
    ItemBuff* buff = item->GetComponent<ItemBuff>();
    if (!buff) {
        engine::Log::Error(kLog, "item template \"{}\" has no ItemBuff: dropped nothing", t->file());
        // The item has not been counted yet, so dropItemsCount needs no correction here.
        if (pool) pool->Despawn(item);
        else engine::Destroy(item);
        return nullptr;
    }
    // A reused item starts afresh: not collected, not yet falling.
    buff->Reuse();
    // A pooled body may still carry the speed and spin of its last use.
    if (auto* body = item->GetComponent<engine::Rigidbody2D>()) {
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
    item->SetActive(true);
    buff->dropEnemyScore = score;
    ++dropItemsCount;
    return item;
}

void DropManager::Release(ItemBuff& item) {
    engine::GameObject* go = item.gameObject();
    VelUtility::Pool<>* pool = _pool.get();
    // An item the pool has handed out goes back for reuse; any other, such as one instantiated
    // while there was no pool, is destroyed.
    if (pool && pool->IsSpawned(go)) {
        item.MarkPooled();
        --dropItemsCount;
        pool->Despawn(go);
        return;
    }
    engine::Destroy(go);
}

}  // namespace Game
