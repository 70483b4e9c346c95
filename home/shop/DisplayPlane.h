#pragma once
// DisplayPlane: the firing plane of the new-plane dialog. SetPlane binds a level's battle row to the
// weapon driver at weapon level 10 and restarts the fire cycle: one second of rest, two seconds of
// fire, again and again. ShowTop draws the plane and its weapon pattern above the dialog and switches
// the pattern's colliders off, so that its bullets hit nothing.
//
// Scene singleton (DisplayPlane::Ins()) on the dialog's display object. Main thread only; the cycle
// is a routine of this component and dies with it.
#include "battle/player/WeaponController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/core/Singleton.h"

class DisplayPlane : public Singleton<DisplayPlane> {
public:
    static constexpr int kWeaponLevel = 10;
    static constexpr float kRest = 1.0f;
    static constexpr float kFire = 2.0f;
    static constexpr int kPlaneOrder = 11;
    static constexpr int kPatternOrder = 10;

    engine::Ref<Game::WeaponController> weaponController;
    engine::Ref<engine::SpriteRenderer> plane;

    void SetPlane(int level);
    void ShowTop();
    bool firing() const { return _pause; }

private:
    engine::Routine FireCycle();

    engine::RoutineHandle _cycle;
    bool _pause = false;  // true while firing (the name follows the cycle's flag)
};
