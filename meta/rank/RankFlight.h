#pragma once
// RankFlight: the badge flight that ends the rank dialogs: the dialog's own object hides, a badge
// "UI/RankIcon" of `level` appears under the dialog's grandparent, grows from 1 to its template
// scale (0.3 s, out-back), waits 0.2 s, then flies to the home badge (0.8 s, in-back) while shrinking
// to 1 (0.8 s, in-cubic). When it lands the top dialog closes, the badge is destroyed, the home badge
// is redrawn and pops, and `landed` runs. The tweens belong to the flying badge, so the flight ends
// even after its dialog is gone. Main thread only.
#include <functional>

#include "engine/core/GameObject.h"

namespace Meta {

class RankFlight {
public:
    static constexpr const char* kTemplate = "UI/RankIcon";

    // False (and `landed` run at once, the dialog closed) when no badge could be made.
    static bool Fly(engine::MonoBehaviour* dialog, int level, std::function<void()> landed);
};

}  // namespace Meta
