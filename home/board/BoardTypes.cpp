/*
 * Describes the board's components to the type registry: each entry ties a string name to a C++
 * type, its base and the members that can be reached by name. The strings are separate from the
 * C++ identifiers, so renaming a member does not rename its key.
 */
#include "home/board/BoardTypes.h"

#include "engine/core/TypeRegistry.h"
#include "home/board/AirPlane.h"
#include "home/board/EffectLifetime.h"
#include "home/board/ParkingManager.h"
#include "home/board/ParkingPlace.h"
#include "home/board/PlaneSprite.h"

void RegisterBoardTypes() {
    engine::TypeRegistry& reg = engine::TypeRegistry::Get();
    // No fields are listed for this type or the next one: the registry knows them by name and base
    // alone, and their members cannot be set by name.
    reg.Class<ParkingManager>("ParkingManager").Base<engine::MonoBehaviour>();
    reg.Class<PlaneSprite>("PlaneSprite").Base<engine::MonoBehaviour>();
    reg.Class<ParkingPlace>("ParkingPlace")
        .Base<engine::MonoBehaviour>()
        .Field("weaponController", &ParkingPlace::weaponController)
        .Field("Combat", &ParkingPlace::Combat)
        .Field("Id", &ParkingPlace::Id);
    reg.Class<AirPlane>("AirPlane")
        .Base<engine::MonoBehaviour>()
        .Field("level", &AirPlane::level)
        .Field("speed", &AirPlane::speed)
        .Field("sprites", &AirPlane::sprites)
        .Field("fire", &AirPlane::fire)
        .Field("medal", &AirPlane::medal)
        .Field("randomMove", &AirPlane::randomMove)
        .Field("parkingPlace", &AirPlane::parkingPlace);
    reg.Class<EffectLifetime>("EffectLifetime")
        .Base<engine::MonoBehaviour>()
        .Field("lifetime", &EffectLifetime::lifetime)
        .Field("startScale", &EffectLifetime::startScale)
        .Field("endScale", &EffectLifetime::endScale);
}
