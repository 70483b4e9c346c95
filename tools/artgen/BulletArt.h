#pragma once
// BulletArt: player bullets per weapon kind 2001..2015 (bolt, laser beam, homing missile, orb and
// crystal shard; colour by weapon tier), enemy bullets, laser beam segments and the explosion
// frames ("Atlas/Explosion").
namespace artgen {

class ResourceWriter;

class BulletArt {
public:
    static void Write(ResourceWriter& out);
};

}  // namespace artgen
