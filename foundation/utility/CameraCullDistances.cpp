/*
 * Keeps one table of distances per camera instance ID in the current world's service and answers
 * draw tests from it; a camera with no table is drawn without limits.
 */
#include "foundation/utility/CameraCullDistances.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"

CameraCullDistances& CameraCullDistances::Current() {
    return engine::World::Current()->Service<CameraCullDistances>();
}

void CameraCullDistances::Set(const engine::Camera& camera, const Distances& distances) {
    Current().byCamera_[camera.GetInstanceID()] = distances;
}

const CameraCullDistances::Distances* CameraCullDistances::Get(const engine::Camera& camera) {
    if (!camera.IsAlive()) return nullptr;
    auto& map = Current().byCamera_;
    auto it = map.find(camera.GetInstanceID());
    return it == map.end() ? nullptr : &it->second;
}

bool CameraCullDistances::ShouldDraw(const engine::Camera& camera, int layer, float distance) {
    if (layer < 0 || layer >= kLayerCount) return true;
    const Distances* d = Get(camera);
    if (!d) return true;
    // With a limit of 30, distance 30 draws and 30.5 does not; a zero or negative limit never
    // culls.
    const float limit = (*d)[static_cast<size_t>(layer)];
    return limit <= 0 || distance <= limit;
}
