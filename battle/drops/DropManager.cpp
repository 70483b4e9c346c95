#include "battle/drops/DropManager.h"

#include <vector>

#include "battle/drops/ItemBuff.h"
#include "battle/enemies/Enemy.h"
#include "battle/home_combat/HomeCombatLinks.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace Game {

namespace {
constexpr const char* kLog = "drops";

// The type the template's root ItemBuff declares, read from the data without building it.
bool DeclaredType(const engine::Template& t, BuffType& out) {
    for (const engine::TemplateComponent& c : t.root().components) {
        if (c.typeName != "ItemBuff") continue;
        out = BuffType::Up_Weapon;  // the component's own default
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
    HomeCombatLinks::Get().justDropInMain = [](Enemy& e) {
        if (DropManager* d = DropManager::Ins()) d->JustDropInMain(e);
    };
}

void DropManager::OnDestroy() {
    // A newer manager keeps the link: it reaches whichever is Ins().
    if (DropManager::Ins() && DropManager::Ins() != this) return;
    HomeCombatLinks::Get().justDropInMain = nullptr;
}

std::shared_ptr<engine::Template> DropManager::TemplateOf(BuffType type) const {
    for (const auto& t : buffItemList) {
        BuffType declared;
        if (t && DeclaredType(*t, declared) && declared == type) return t;
    }
    return nullptr;
}

engine::GameObject* DropManager::JustDropInMain(const Enemy& enemy) {
    if (engine::Random::Range(1, 101) < kMainDropFrom) return nullptr;
    engine::GameObject* item = Drop(BuffType::Up_Weapon_Main, enemy.transform()->position(), enemy.Score);
    if (!item) return nullptr;
    std::vector<engine::SpriteRenderer*> sprites;
    item->GetComponentsInChildren<engine::SpriteRenderer>(sprites, true);
    for (engine::SpriteRenderer* s : sprites) {
        s->SetSortingLayerName(kSortingLayer);
        s->SetSortingOrder(kSortingOrder);
    }
    return item;
}

engine::GameObject* DropManager::Drop(BuffType type, engine::Vector3 at, int32_t score) {
    std::shared_ptr<engine::Template> t = TemplateOf(type);
    if (!t) {
        if (!_missingLogged) {
            engine::Log::Error(kLog, "no item template of type {} in the drop list: nothing drops",
                               static_cast<int>(type));
            _missingLogged = true;
        }
        return nullptr;
    }
    engine::GameObject* item = engine::Instantiate(*t, at, engine::Quaternion::identity());
    if (!item) return nullptr;
    ItemBuff* buff = item->GetComponent<ItemBuff>();
    if (!buff) {
        engine::Log::Error(kLog, "item template \"{}\" has no ItemBuff: dropped nothing", t->file());
        engine::Destroy(item);
        return nullptr;
    }
    buff->dropEnemyScore = score;
    ++dropItemsCount;
    return item;
}

}  // namespace Game
