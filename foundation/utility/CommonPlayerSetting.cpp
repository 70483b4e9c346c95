#include "foundation/utility/CommonPlayerSetting.h"

#include "engine/core/Time.h"
#include "engine/render/Screen.h"

void CommonPlayerSetting::Awake() {
    engine::Time::SetTargetFrameRate(targetFrameRate);
    // Only ever switched on: a scene without the flag leaves an earlier choice alone.
    if (neverSleep) engine::Screen::SetNeverSleep(true);
}
