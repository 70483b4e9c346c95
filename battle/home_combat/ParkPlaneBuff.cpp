/*
 * Turns pick-ups into timed raises: AddBuffToPark and GivenMagnetBuff start a timer, and Update
 * advances each running one by at most one step a frame. The raised planes share one weapon timer
 * but count their own steps in the list, so each can end at a different step. The magnet has a
 * single count and is switched on and off through the callbacks in HomeCombatLinks.
 */
#include "battle/home_combat/ParkPlaneBuff.h"

#include <algorithm>
#include <cmath>

#include "battle/home_combat/HomeCombatLinks.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/framework/UIItemPool.h"

namespace Game {

namespace {
constexpr size_t kBuffedReserve = 4;
}

void ParkPlaneBuff::Awake() {
    _buffed.reserve(kBuffedReserve);
    _effectTemplate = engine::Resources::Load<engine::Template>(kItemEffect);
    if (!_effectTemplate) engine::Log::Error("homecombat", "no template \"{}\": pick-ups show no effect", kItemEffect);
}

// Rounds instead of truncating, so a quotient just under a whole number loses no step: 10 s gives
// 500 steps, 3 s gives 150. Zero or negative seconds still give 1.
int ParkPlaneBuff::StepsFor(float seconds) {
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(seconds) / kStep)));
}

void ParkPlaneBuff::AddBuffToPark(BuffType type, int updataLevel, BuffablePlane* plane) {
    if (_effectTemplate) {
        // From the UI item pool when the scene has one, so that pick-ups build nothing once warm.
        const engine::Vector3 at = transform()->position();
        UIItemPool* pool = UIItemPool::Ins();
        engine::GameObject* fx = pool ? pool->Spawn(_effectTemplate, at, engine::Quaternion::identity())
                                      : engine::Instantiate(*_effectTemplate, at, engine::Quaternion::identity());
        if (fx) {
            if (auto* s = fx->GetComponent<engine::SpriteRenderer>()) {
                s->SetSortingLayerName("Default");
                s->SetSortingOrder(kEffectOrder);
            }
            fx->SetActive(true);
        }
    }
    engine::Component* component = dynamic_cast<engine::Component*>(plane);
    // The effect above depends on neither type nor plane; from here on only Up_Weapon_Main with a
    // non-null plane that is also a component changes anything.
    if (type != BuffType::Up_Weapon_Main || !component) return;
    _plane = component;
    plane->AddWeaponLevel(updataLevel);
    bulletPassTime = 0;
    auto it = std::find_if(_buffed.begin(), _buffed.end(),
                           [component](const BuffedPlane& b) { return b.plane == component; });
    if (it != _buffed.end()) it->steps = 0;
    else _buffed.push_back({engine::Ref<engine::Component>(component), 0});
    // A running timer is not started again, since that would delay the pending step of the other
    // planes that share it.
    if (!isBulletActived) {
        isBulletActived = true;
        _bulletTimer.Start(kStep);
    }
}

void ParkPlaneBuff::GivenMagnetBuff() {
    if (const auto& on = HomeCombatLinks::Get().enableMagnet) on();
    magnetPassTime = 0;
    // A repeated switch-on gets the full time again by zeroing the count, while a running timer
    // keeps its rhythm.
    _magnetSteps = 0;
    if (!isMagnetActived) {
        isMagnetActived = true;
        _magnetTimer.Start(kStep);
    }
}

void ParkPlaneBuff::Update() {
    if (isBulletActived && _bulletTimer.Due()) StepWeapon();
    if (isMagnetActived && _magnetTimer.Due()) StepMagnet();
}

void ParkPlaneBuff::StepWeapon() {
    const int end = StepsFor(bulletBuffTime);
    // Ends are collected first: resetting a plane's level may call back into the board.
    for (size_t i = 0; i < _buffed.size();) {
        BuffedPlane& b = _buffed[i];
        ++b.steps;
        if (b.plane == _plane.get()) bulletPassTime = static_cast<float>(b.steps * kStep);
        if (b.steps < end) {
            ++i;
            continue;
        }
        // Copied before the erase, which invalidates b; i stays put because the next entry moves
        // into its place.
        engine::Ref<engine::Component> done = b.plane;
        _buffed.erase(_buffed.begin() + static_cast<std::ptrdiff_t>(i));
        // A null reference fails the cast, so its entry is dropped without a reset.
        if (auto* p = dynamic_cast<BuffablePlane*>(done.get())) p->OriginWeaponLevel();
    }
    if (_buffed.empty()) {
        isBulletActived = false;
        _bulletTimer.Stop();
    }
}

void ParkPlaneBuff::StepMagnet() {
    ++_magnetSteps;
    magnetPassTime = static_cast<float>(_magnetSteps * kStep);
    if (_magnetSteps < StepsFor(magnetBuffTime)) return;
    isMagnetActived = false;
    _magnetTimer.Stop();
    if (const auto& off = HomeCombatLinks::Get().disableMagnet) off();
}

void ParkPlaneBuff::OnDisable() {
    // A routine timer dies with its object's deactivation; these do too.
    isBulletActived = false;
    isMagnetActived = false;
    _bulletTimer.Stop();
    _magnetTimer.Stop();
    _buffed.clear();
}

}  // namespace Game
