#pragma once
// CameraCullDistances: per-layer cull distances of cameras (32 layers; 0 = no limit on that layer).
// The engine's camera culls by view rectangle and layer mask only, so the distances are kept here,
// in the current world (a world service), keyed by camera, for a renderer-side test to read:
// ShouldDraw says whether an object of a layer at a distance from a camera is within its limit.
// Entries of destroyed cameras read as absent. Main thread only.
#include <array>
#include <unordered_map>

namespace engine {
class Camera;
}

class CameraCullDistances {
public:
    static constexpr int kLayerCount = 32;
    using Distances = std::array<float, kLayerCount>;

    static void Set(const engine::Camera& camera, const Distances& distances);
    // The camera's distances, or null when none were set (or the camera is gone).
    static const Distances* Get(const engine::Camera& camera);
    // True when the layer has no limit for this camera or `distance` is within it. A layer outside
    // 0..31 has no limit.
    static bool ShouldDraw(const engine::Camera& camera, int layer, float distance);

private:
    static CameraCullDistances& Current();
    std::unordered_map<int, Distances> byCamera_;  // by instance id, never reused
};
