/*
 * Fills the type registry with one entry per effect component, tying the names that data uses to
 * C++ members. Each entry gives a type name, usually its MonoBehaviour base, the fields data may
 * set and, for a few types, methods that can be reached by name. The strings are the contract with
 * templates and scenes: changing one breaks the data that uses it, while a C++ member can be
 * renamed freely if its string stays. Run-time state that a component sets up for itself is mostly
 * left out.
 */
#include "battle/effects/EffectTypes.h"

#include "battle/effects/DebugBehaviours.h"
#include "battle/effects/MotionEffects.h"
#include "battle/effects/ShaderEffects.h"
#include "battle/effects/SpriteEffects.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialCodec.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"

namespace Game {

void RegisterBattleEffectTypes() {
    auto& reg = engine::TypeRegistry::Get();
    // Move is the marker for the whole list: it is registered first, so a second call finds it and
    // returns before anything is entered twice. Keep its registration in this function, or the
    // guard stops working.
    if (reg.Of<Move>()) return;
    using engine::MonoBehaviour;
    reg.Class<Move>("Move").Base<MonoBehaviour>().Field("speed", &Move::speed);
    reg.Class<CRotate>("CRotate").Base<MonoBehaviour>().Field("speed", &CRotate::speed);
    reg.Class<Rotate>("Rotate")
        .Base<MonoBehaviour>()
        .Field("eulerAngle", &Rotate::eulerAngle)
        .Field("timeScale", &Rotate::timeScale);
    reg.Class<Follow>("Follow").Base<MonoBehaviour>().Field("target", &Follow::target).Field("offset", &Follow::offset);
    // currentAngle is the starting angle in radians: 0 begins to the right of the centre, about
    // 1.57 above it.
    reg.Class<MoveOnCircle>("MoveOnCircle")
        .Base<MonoBehaviour>()
        .Field("radius", &MoveOnCircle::radius)
        .Field("speed", &MoveOnCircle::speed)
        .Field("currentAngle", &MoveOnCircle::currentAngle)
        .Field("center", &MoveOnCircle::center);
    // currentIndex and plus are exposed so that a walk can begin midway or backwards: with five
    // points, loopType 2, currentIndex 2 and plus -1, the first leg goes to point 1. Waypoints
    // filled in here win over `paths`, which Start reads only while the list is empty.
    reg.Class<MoveOnPath>("MoveOnPath")
        .Base<MonoBehaviour>()
        .Field("paths", &MoveOnPath::paths)
        .Field("speed", &MoveOnPath::speed)
        .Field("loopType", &MoveOnPath::loopType)
        .Field("easeType", &MoveOnPath::easeType)
        .Field("currentIndex", &MoveOnPath::currentIndex)
        .Field("plus", &MoveOnPath::plus)
        .Field("waypoints", &MoveOnPath::waypoints);
    // A plain record and not a component, hence no MonoBehaviour base.
    reg.Class<TweenArgs>("TweenArgs")
        .Field("speed", &TweenArgs::speed)
        .Field("loopType", &TweenArgs::loopType)
        .Field("easeType", &TweenArgs::easeType);
    // nextShotInSeconds is left out because Start overwrites it with fireRate.
    reg.Class<PathedProjectileSpawner>("PathedProjectileSpawner")
        .Base<MonoBehaviour>()
        .Field("destination", &PathedProjectileSpawner::destination)
        .Field("Projectile", &PathedProjectileSpawner::Projectile)
        .Field("speed", &PathedProjectileSpawner::speed)
        .Field("fireRate", &PathedProjectileSpawner::fireRate);
    // Values set here hold for a projectile placed directly; one fired by a
    // PathedProjectileSpawner gets both replaced through Initalize right after it is made.
    reg.Class<PathedProjectile>("PathedProjectile")
        .Base<MonoBehaviour>()
        .Field("destination", &PathedProjectile::destination)
        .Field("speed", &PathedProjectile::speed);
    // numRepeat counts only when repeat is true and infinity is false; infinity is true by
    // default, so data that wants a limited run must switch it off.
    reg.Class<InstantiateObject>("InstantiateObject")
        .Base<MonoBehaviour>()
        .Field("gameObj", &InstantiateObject::gameObj)
        .Field("isChild", &InstantiateObject::isChild)
        .Field("delayTime", &InstantiateObject::delayTime)
        .Field("repeat", &InstantiateObject::repeat)
        .Field("infinity", &InstantiateObject::infinity)
        .Field("numRepeat", &InstantiateObject::numRepeat)
        .Field("gapTime", &InstantiateObject::gapTime);
    reg.Class<ClearTrail>("ClearTrail")
        .Base<MonoBehaviour>()
        .Field("trailRenderer", &ClearTrail::trailRenderer)
        .Field("duration", &ClearTrail::duration);
    // The GameUI types are entered under their bare names, so they share one set of names with the
    // Game types and must not repeat any of them. The origin, leg start and destination are not
    // offered, since Start takes them from the object's position.
    reg.Class<GameUI::UIRandomMove>("UIRandomMove")
        .Base<MonoBehaviour>()
        .Field("Radius", &GameUI::UIRandomMove::Radius)
        .Field("offset", &GameUI::UIRandomMove::offset)
        .Field("Speed", &GameUI::UIRandomMove::Speed);
    // Both destination and Timer shape the first leg, and Awake keeps them for later reuse: Timer
    // 4 with MoveTime 10 heads for the given destination for about 6 s before a new aim is picked.
    reg.Class<GameUI::ItemRandomMove>("ItemRandomMove")
        .Base<MonoBehaviour>()
        .Field("destination", &GameUI::ItemRandomMove::destination)
        .Field("Timer", &GameUI::ItemRandomMove::Timer)
        .Field("MoveTime", &GameUI::ItemRandomMove::MoveTime);
    reg.Class<SpriteFrameAnim>("SpriteFrameAnim")
        .Base<MonoBehaviour>()
        .Field("sprite_frames", &SpriteFrameAnim::sprite_frames)
        .Field("duration", &SpriteFrameAnim::duration)
        .Field("is_loop", &SpriteFrameAnim::is_loop)
        .Field("play_onload", &SpriteFrameAnim::play_onload)
        .Field("play_onEnable", &SpriteFrameAnim::play_onEnable)
        .Field("ColdTime", &SpriteFrameAnim::ColdTime)
        .Field("spriteRender", &SpriteFrameAnim::spriteRender)
        .Method("play_once", &SpriteFrameAnim::play_once)
        .Method("play_loop", &SpriteFrameAnim::play_loop)
        .Method("stop_anim", &SpriteFrameAnim::stop_anim);
    reg.Class<SpriteCycle>("SpriteCycle")
        .Base<MonoBehaviour>()
        .Field("spriteRenderers", &SpriteCycle::spriteRenderers)
        .Field("offset", &SpriteCycle::offset);
    reg.Class<SpriteCycleParallax>("SpriteCycleParallax")
        .Base<MonoBehaviour>()
        .Field("target", &SpriteCycleParallax::target)
        .Field("factor", &SpriteCycleParallax::factor);
    // "Destroy" here is the component's own member function, not engine::Destroy.
    reg.Class<UVChainLightning>("UVChainLightning")
        .Base<MonoBehaviour>()
        .Field("detail", &UVChainLightning::detail)
        .Field("displacement", &UVChainLightning::displacement)
        .Field("target", &UVChainLightning::target)
        .Field("start", &UVChainLightning::start)
        .Field("yOffset", &UVChainLightning::yOffset)
        .Method("Destroy", &UVChainLightning::Destroy);
    reg.Class<DarkHole>("DarkHole").Base<MonoBehaviour>().Field("Alpha", &DarkHole::Alpha).Field("cam", &DarkHole::cam);
    reg.Class<MulMatParticle>("MulMatParticle").Base<MonoBehaviour>().Field("mats", &MulMatParticle::mats);
    reg.Class<AtsMobileVegatation>("AtsMobileVegatation")
        .Base<MonoBehaviour>()
        .Field("VertexLitTranslucencyColor", &AtsMobileVegatation::VertexLitTranslucencyColor)
        .Field("ShadowStrength", &AtsMobileVegatation::ShadowStrength)
        .Field("Wind", &AtsMobileVegatation::Wind)
        .Field("WindFrequency", &AtsMobileVegatation::WindFrequency)
        .Field("GrassWindFrequency", &AtsMobileVegatation::GrassWindFrequency);
    reg.Class<DarkHoleTest>("DarkHoleTest").Base<MonoBehaviour>().Field("radius", &DarkHoleTest::radius);
    // axes is an enum whose value names are listed beside the class's header; that list follows
    // the enumerator order and has to be kept in step with it. rotationY sets the opening pitch,
    // with the sign turned when applied: -20 becomes an x angle of 20.
    reg.Class<MouseLook>("MouseLook")
        .Base<MonoBehaviour>()
        .Field("axes", &MouseLook::axes)
        .Field("sensitivityX", &MouseLook::sensitivityX)
        .Field("sensitivityY", &MouseLook::sensitivityY)
        .Field("minimumX", &MouseLook::minimumX)
        .Field("maximumX", &MouseLook::maximumX)
        .Field("minimumY", &MouseLook::minimumY)
        .Field("maximumY", &MouseLook::maximumY)
        .Field("rotationY", &MouseLook::rotationY);
    // Start replaces this reference with the Animator found on the same object, so a value from
    // data lasts only until then.
    reg.Class<CharacterMotion>("CharacterMotion").Base<MonoBehaviour>().Field("animator", &CharacterMotion::animator);
    reg.Class<CameraFly>("CameraFly")
        .Base<MonoBehaviour>()
        .Field("speed", &CameraFly::speed)
        .Field("boostSpeed", &CameraFly::boostSpeed);
}

}  // namespace Game
