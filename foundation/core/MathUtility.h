#pragma once
// MathUtility: angle stepping and frame-driven interpolation. Stateless; UniformLerp reads the
// current world's frame time.
#include "engine/math/Math.h"

namespace VelUtility {

class MathUtility {
public:
    // Per component (degrees): from `from` toward `to` the short way round, by at most `t` degrees.
    static engine::Vector3 MoveTowardsAngle(engine::Vector3 from, engine::Vector3 to, float t);
    static float MoveTowardsAngle(float from, float to, float t);

    // Adds the frame's game time to the caller's `timer` and returns the interpolation from `from`
    // to `to` at timer / time, clamped to 0..1 (rotations interpolate normalised). A `time` of 0 or
    // less gives `to`.
    static float UniformLerp(float from, float to, float& timer, float time);
    static engine::Vector3 UniformLerp(engine::Vector3 from, engine::Vector3 to, float& timer, float time);
    static engine::Quaternion UniformLerp(engine::Quaternion from, engine::Quaternion to, float& timer, float time);

private:
    static float Advance(float& timer, float time);
};

}  // namespace VelUtility
