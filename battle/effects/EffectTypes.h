#pragma once
// Registers the battle's effect components (movers, spawners, sprite animation, lightning, overlays
// and the developer behaviours) with the type registry, so templates and scenes can name them.
// Call once at start-up after the engine's and the foundation's types.
namespace Game {

void RegisterBattleEffectTypes();

}  // namespace Game
