/*
 * Moves a dropped item towards the plane or the magnet while either pulls it, and ends it by touch
 * or by falling below the floor. Every ending goes through Done, which leaves the choice between
 * pooling and destroying to the DropManager if there is one. The _collected flag closes the item
 * to further updates and touches until Reuse clears it.
 */
#include "battle/drops/ItemBuff.h"

#include "battle/drops/DropManager.h"
#include "battle/drops/MagnetController.h"
#include "battle/drops/PlayerBuffManager.h"
#include "battle/player/Player.h"
#include "battle/session/BattleLinks.h"
#include "battle/session/GameManager.h"
#include "engine/core/Time.h"
#include "battle/home_combat/ParkPlaneBuff.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"
#include "battle/home_combat/BuffablePlane.h"

namespace Game {

void ItemBuff::Update() {
    if (_collected) return;
    const GameManager* g = GameManager::Ins();
    Player* p = Player::Ins();
    // The final collection takes precedence over the magnet, so an item is never pulled by both in
    // one frame.
    if (g && g->startCollectAllCoin && p) {
        const engine::Vector3 at = transform()->position();
        transform()->SetPosition(engine::Vector3::MoveTowards(at, p->transform()->position(),
                                                              kCollectSpeed * engine::Time::deltaTime()));
        // The type changes in flight, before the touch: a shell pays as a coin item, while a
        // diamond stays a diamond.
        if (type != BuffType::Add_Coin && type != BuffType::Diamond) type = BuffType::Add_Coin;
    } else if (MagnetController* m = MagnetController::Ins(); m && m->isOn()) {
        const engine::Vector3 to = m->magnet->transform()->position();
        const engine::Vector3 at = transform()->position();
        if (engine::Vector3::Distance(at, to) < m->radius)
            transform()->SetPosition(engine::Vector3::MoveTowards(at, to, kCollectSpeed * engine::Time::deltaTime()));
    }
    if (transform()->position().y <= kFloorY) Done();
}

void ItemBuff::Done() {
    _collected = true;
    if (DropManager* drops = DropManager::Ins()) drops->Release(*this);
    else engine::Destroy(gameObject());
}

void ItemBuff::OnTriggerEnter2D(engine::Collider2D* other) {
    if (_collected || !other) return;
    engine::GameObject* go = other->gameObject();
    if (!go) return;
    if (go->CompareTag(kPlayerTag)) {
        PlayerBuffManager* buffs = PlayerBuffManager::Ins();
        if (!buffs) return;
        // Set before the buff is applied, so that a contact arriving meanwhile cannot apply it
        // twice. Without a buff manager the item stays uncollected and keeps falling.
        _collected = true;
        buffs->AddBuffToPlayer(*this);
        BattleLinks::Play(BattleLinks::Current().playItemClip);
        Done();
        return;
    }
    if (!go->CompareTag(kPlaneTag)) return;
    BuffablePlane* plane = go->GetComponent<BuffablePlane>();
    ParkPlaneBuff* handler = plane ? plane->CombatBuffHandler() : nullptr;
    if (!handler) return;
    _collected = true;
    handler->AddBuffToPark(type, updataLevel, plane);
    Done();
}

void ItemBuff::OnDestroy() {
    // A pooled item was already counted off at its release, and an authored one was never counted.
    if (_pooled || !_counted) return;
    if (DropManager* drops = DropManager::Ins()) drops->ItemGone();
}

}  // namespace Game
