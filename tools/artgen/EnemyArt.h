#pragma once
// EnemyArt: the enemy craft (ids 1..12), drawn nose down since they fly down the screen. Each id
// combines its own hull, wing form and colours. The bosses are BossArt's.
namespace artgen {

class ResourceWriter;

class EnemyArt {
public:
    static void Write(ResourceWriter& out);
};

}  // namespace artgen
