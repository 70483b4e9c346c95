#include "foundation/core/MathUtility.h"

#include <cmath>

#include "engine/core/Time.h"

namespace VelUtility {

float MathUtility::MoveTowardsAngle(float from, float to, float t) {
    float delta = engine::Mathf::DeltaAngle(from, to);
    if (-t < delta && delta < t) return to;
    return engine::Mathf::MoveTowards(from, from + delta, t);
}

engine::Vector3 MathUtility::MoveTowardsAngle(engine::Vector3 from, engine::Vector3 to, float t) {
    return {MoveTowardsAngle(from.x, to.x, t), MoveTowardsAngle(from.y, to.y, t), MoveTowardsAngle(from.z, to.z, t)};
}

float MathUtility::Advance(float& timer, float time) {
    timer += engine::Time::deltaTime();
    if (!(time > 0)) return 1.0f;
    return engine::Mathf::Clamp01(timer / time);
}

float MathUtility::UniformLerp(float from, float to, float& timer, float time) {
    return engine::Mathf::LerpUnclamped(from, to, Advance(timer, time));
}

engine::Vector3 MathUtility::UniformLerp(engine::Vector3 from, engine::Vector3 to, float& timer, float time) {
    return engine::Vector3::LerpUnclamped(from, to, Advance(timer, time));
}

engine::Quaternion MathUtility::UniformLerp(engine::Quaternion from, engine::Quaternion to, float& timer, float time) {
    return engine::Quaternion::Lerp(from, to, Advance(timer, time));
}

}  // namespace VelUtility
