/*
 * Makes a cloud at a fixed point on a repeating timer.
 */
#include "battle/effects/GenerateRandomCloud.h"

#include "engine/core/Log.h"

namespace Game {

void GenerateRandomCloud::Start() { InvokeRepeating("Generate", kFirstDelay, kRepeat, [this] { Generate(); }); }

void GenerateRandomCloud::Generate() {
    if (!cloudObj) {
        engine::Log::Error("cloud", "{}: no cloud template", name());
        // Must match the name used in Start; it ends the timer, so a missing template is logged
        // once.
        CancelInvoke("Generate");
        return;
    }
    engine::Instantiate(*cloudObj, engine::Vector3(0, 8, 0), engine::Quaternion::identity());
}

}  // namespace Game
