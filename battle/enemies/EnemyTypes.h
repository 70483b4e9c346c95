#pragma once
// Registration of the enemy component types (BaseEnemy, Enemy, EnemyPool, EnemyMovePaths with its
// EnemyPaths records, EnemySpawn, the enemy module ModEnemy with its rows) and their fields in the
// type registry, so that templates and
// scenes can name them. Static registration would be dropped by the linker from the game library,
// so the app (and each test) calls this once at start-up; repeated calls do nothing new.
namespace Game {

void RegisterEnemyTypes();

}  // namespace Game
