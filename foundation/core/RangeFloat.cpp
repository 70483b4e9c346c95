#include "foundation/core/RangeFloat.h"

#include "engine/core/Random.h"

namespace VelUtility {
float RangeFloat::Random() const { return max < min ? engine::Random::Range(max, min) : engine::Random::Range(min, max); }
}  // namespace VelUtility
