#pragma once
// Registers the boss, its spawner, its weapon set, its bullets and their pool with the type registry,
// so templates and scenes can name them. Call once at start-up after the engine's, the foundation's
// and the effect types (the boss templates carry a UIRandomMove).
namespace Game {

void RegisterBossTypes();

}  // namespace Game
