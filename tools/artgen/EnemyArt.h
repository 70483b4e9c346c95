#pragma once
// EnemyArt: the enemy craft (ids 1..12) and bosses (ids 1..6), drawn nose down since they fly
// down the screen. Each id combines its own hull, wing form and colours; bosses grow in size,
// turret count and armour with their id.
namespace artgen {

class ResourceWriter;

class EnemyArt {
public:
    static void Write(ResourceWriter& out);
};

}  // namespace artgen
