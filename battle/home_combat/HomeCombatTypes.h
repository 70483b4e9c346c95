#pragma once
// Registers the home mini battle's component types (the spawner, the wall, the combat places' buff
// handler) and the rank and saving-pot components they call, under their class names. Idempotent.
namespace Game {

void RegisterHomeCombatTypes();

}  // namespace Game
