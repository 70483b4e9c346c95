#pragma once
// BackKey: the back key of a screen whose close runs its own logic (a flight, a claim). A release of
// the Escape key while the screen is the topmost group of the main module invokes `onBack` (bound
// in the template to the screen's own close) instead of a plain Back; one answer per key press,
// shared with the plain back buttons. Owned by its screen instance; main thread only.
#include "engine/core/Component.h"
#include "engine/ui/UIEvent.h"

namespace Meta {

class BackKey : public engine::MonoBehaviour {
public:
    engine::UIEvent<> onBack;

    void Update() override;
    // This object lies inside the topmost group of the main module.
    bool IsOnTopScreen() const;
};

}  // namespace Meta
