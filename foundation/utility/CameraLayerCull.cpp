/*
 * Turns the configured layer entries into a full distance table at Start and hands it to
 * CameraCullDistances; later edits to the entries or Bias do not reach that table.
 */
#include "foundation/utility/CameraLayerCull.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace {
constexpr std::string_view kCat = "utility";
}

void CameraLayerCull::Start() {
    distances_.fill(0.0f);
    for (const LayerCullData& e : LayerCull) {
        if (e.Layer < 0 || e.Layer >= CameraCullDistances::kLayerCount) {
            engine::Log::Error(kCat, "CameraLayerCull on \"{}\": layer {} is not one of 0..31", name(), e.Layer);
            continue;
        }
        // Distance 30 with Bias 0.5 gives 15; a result of 0 or less means no limit.
        distances_[static_cast<size_t>(e.Layer)] = Bias * static_cast<float>(e.Distance);
    }
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (!camera) {
        engine::Log::Error(kCat, "CameraLayerCull on \"{}\": no camera on the object", name());
        return;
    }
    CameraCullDistances::Set(*camera, distances_);
}
