/*
 * Forwards each call to the current world's generator, so a world must be current.
 */
#include "engine/core/Random.h"

#include <cmath>

#include "engine/core/World.h"

namespace engine {

RandomSource& Random::Source() { return World::Current()->random(); }
float Random::value() { return Source().Value(); }
int Random::Range(int min, int maxExclusive) { return Source().Range(min, maxExclusive); }
float Random::Range(float min, float max) { return Source().Range(min, max); }
void Random::InitState(uint64_t seed) { Source().Seed(seed); }

Vector2 Random::insideUnitCircle() {
    float a = Source().Range(0.0f, 2.0f * Mathf::PI);
    // The square root spreads points evenly by area: a draw of 0.25 gives radius 0.5, which
    // encloses a quarter of the disc.
    float r = std::sqrt(Source().Value());
    return {std::cos(a) * r, std::sin(a) * r};
}

}  // namespace engine
