/*
 * Describes the weapon, bullet and pool classes to the engine's type registry by name, base class
 * and data fields, and sets the contact rule for player bullets. Registration runs from the
 * general to the specific: engine and foundation types, then pools, bullets, weapon patterns and
 * the controller. The contact rule is separate, because it belongs to a physics world and not to
 * the registry.
 */
#include "battle/player/PlayerWeaponTypes.h"

#include "battle/player/BaseBullet.h"
#include "battle/player/Bullet.h"
#include "battle/player/BulletMove.h"
#include "battle/player/BulletPool.h"
#include "battle/player/CoinPool.h"
#include "battle/player/FireLine.h"
#include "battle/player/FireShape.h"
#include "battle/player/FireSingleCircle.h"
#include "battle/player/FireSingleLaser.h"
#include "battle/player/FireTrace.h"
#include "battle/player/Laser.h"
#include "battle/player/ShapeBullet.h"
#include "battle/player/TraceBullet.h"
#include "battle/player/WeaponController.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/render/RenderTypes.h"
#include "foundation/core/FoundationCoreTypes.h"

namespace Game {

namespace {
// Registers a pattern that adds no fields of its own and names B as its base. The word "template"
// before Base is required by the language, since the type of reg.Class<T>(name) depends on T.
template <class T, class B>
void Pattern(engine::TypeRegistry& reg, const char* name) {
    reg.Class<T>(name).template Base<B>();
}
}  // namespace

void RegisterPlayerWeaponTypes() {
    // Makes repeated calls harmless: the second one returns before touching the registry. The flag
    // is set ahead of the work, so a nested call would return as well.
    static bool done = false;
    if (done) return;
    done = true;
    // These come first because the classes below name engine and foundation types as bases and
    // field types, such as MonoBehaviour and the Ref fields.
    engine::RegisterAssetTypes();
    engine::RegisterRenderTypes();
    engine::RegisterPhysics2DTypes();
    RegisterFoundationCoreTypes();
    auto& reg = engine::TypeRegistry::Get();

    // The strings here and below are the names that templates and scenes use. Renaming a C++ class
    // or member does not require changing its string, but changing a string breaks the data that
    // still uses the old one.
    reg.Class<BulletPool>("BulletPool").Base<VelUtility::Pool<>>();
    reg.Class<CoinPool>("CoinPool").Base<VelUtility::Pool<>>();

    // Power is registered once on the base; the derived bullets list just the fields they add.
    reg.Class<BaseBullet>("BaseBullet").Base<engine::MonoBehaviour>().Field("Power", &BaseBullet::Power);
    reg.Class<Bullet>("Bullet").Base<BaseBullet>();
    reg.Class<ShapeBullet>("ShapeBullet").Base<BaseBullet>();
    reg.Class<TraceBullet>("TraceBullet")
        .Base<BaseBullet>()
        .Field("isMain", &TraceBullet::isMain)
        .Field("defaultFlyTime", &TraceBullet::defaultFlyTime);
    reg.Class<Laser>("Laser").Base<BaseBullet>().Field("damageRate", &Laser::damageRate);
    reg.Class<BulletMove>("BulletMove").Base<engine::MonoBehaviour>().Field("speed", &BulletMove::speed);

    // Fields shared by the patterns are registered on Weapon. ShootInterval is left out, as
    // InitWeapon computes it from Level and the table row.
    reg.Class<Weapon>("Weapon")
        .Base<engine::MonoBehaviour>()
        .Field("baseBullet", &Weapon::baseBullet)
        .Field("weaponType", &Weapon::weaponType)
        .Field("Level", &Weapon::Level);
    // Each family base is registered before its one- to five-shot variants. A new variant needs
    // its own line here, after its family base, to be available by name.
    reg.Class<FireLine>("FireLine").Base<Weapon>();
    Pattern<FireSingleLine, FireLine>(reg, "FireSingleLine");
    Pattern<FireTwoLine, FireLine>(reg, "FireTwoLine");
    Pattern<FireThreeLine, FireLine>(reg, "FireThreeLine");
    Pattern<FireFourLine, FireLine>(reg, "FireFourLine");
    Pattern<FireFiveLine, FireLine>(reg, "FireFiveLine");
    reg.Class<FireShape>("FireShape").Base<Weapon>();
    Pattern<FireSingleShape, FireShape>(reg, "FireSingleShape");
    Pattern<FireTwoShape, FireShape>(reg, "FireTwoShape");
    Pattern<FireThreeShape, FireShape>(reg, "FireThreeShape");
    Pattern<FireFourShape, FireShape>(reg, "FireFourShape");
    Pattern<FireFiveShape, FireShape>(reg, "FireFiveShape");
    reg.Class<FireTrace>("FireTrace").Base<Weapon>();
    Pattern<FireSingleTrace, FireTrace>(reg, "FireSingleTrace");
    Pattern<FireTwoTrace, FireTrace>(reg, "FireTwoTrace");
    Pattern<FireThreeTrace, FireTrace>(reg, "FireThreeTrace");
    Pattern<FireFourTrace, FireTrace>(reg, "FireFourTrace");
    Pattern<FireFiveTrace, FireTrace>(reg, "FireFiveTrace");
    reg.Class<FireSingleCircle>("FireSingleCircle").Base<Weapon>().Field("fireCount", &FireSingleCircle::fireCount);
    reg.Class<FireSingleLaser>("FireSingleLaser")
        .Base<Weapon>()
        .Field("beam", &FireSingleLaser::beam)
        .Field("extraLaser", &FireSingleLaser::extraLaser);

    // allWeaponList is read through the FieldCodec for WeaponList, defined with the controller.
    reg.Class<WeaponController>("WeaponController")
        .Base<engine::MonoBehaviour>()
        .Field("allWeaponList", &WeaponController::allWeaponList)
        .Field("isMain", &WeaponController::isMain);
}

// The tag id comes from the tag table of the world passed in, so the call is needed for each world
// that should have the rule. Pairs of a bullet with another tag are unaffected. With 40 bullets
// alive, this rules out 40 x 39 / 2 = 780 pairs.
void ConfigurePlayerBulletContacts(engine::PhysicsWorld2D& physics) {
    const engine::TagId bullet = physics.Tags().Intern(kPlayerBulletTag);
    physics.SetTagInteraction(bullet, bullet, false);
}

}  // namespace Game
