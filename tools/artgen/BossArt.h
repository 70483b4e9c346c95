#pragma once
// BossArt: the six bosses, each with a silhouette of its own (crab, manta wing, saucer, twin hull,
// spiked star, dreadnought) and its own colours, drawn nose down; the boss's bullets (aimed dart,
// splitting orb and its fragments, missile, line bolt), the boss warning sign and the lightning
// strip. Deterministic; each sprite is its own canvas.
#include <string>
#include <vector>

namespace artgen {

class ResourceWriter;

class BossArt {
public:
    static void Write(ResourceWriter& out);
    // Every single sprite it writes (the manifest's list).
    static std::vector<std::string> SpritePaths();
};

}  // namespace artgen
