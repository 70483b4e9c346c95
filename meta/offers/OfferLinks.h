#pragma once
// OfferLinks: puts the home screen's offers where the board reaches them: while it lives, the board's
// free-upgrade link opens the plane upgrade offer (waiting on this component until the screen is
// free). Placed on the home HUD; the link is cleared when it goes. Main thread only.
#include "engine/core/Component.h"

namespace Meta {

class OfferLinks : public engine::MonoBehaviour {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _installed = false;
};

}  // namespace Meta
