#include "battle/drops/ItemBuff.h"

#include "battle/drops/DropManager.h"
#include "battle/home_combat/ParkPlaneBuff.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"
#include "home/board/AirPlane.h"
#include "home/board/ParkingPlace.h"

namespace Game {

void ItemBuff::Update() {
    if (!_collected && transform()->position().y <= kFloorY) Done();
}

void ItemBuff::Done() {
    _collected = true;
    if (DropManager* drops = DropManager::Ins()) drops->Release(*this);
    else engine::Destroy(gameObject());
}

void ItemBuff::OnTriggerEnter2D(engine::Collider2D* other) {
    if (_collected || !other) return;
    engine::GameObject* go = other->gameObject();
    if (!go || !go->CompareTag(kPlaneTag)) return;
    AirPlane* plane = go->GetComponent<AirPlane>();
    ParkingPlace* place = plane ? plane->parkingPlace.get() : nullptr;
    if (!place || !place->Combat) return;
    ParkPlaneBuff* handler = place->GetComponent<ParkPlaneBuff>();
    if (!handler) return;
    _collected = true;
    handler->AddBuffToPark(type, updataLevel, plane);
    Done();
}

void ItemBuff::OnDestroy() {
    if (_pooled) return;
    if (DropManager* drops = DropManager::Ins()) drops->ItemGone();
}

}  // namespace Game
