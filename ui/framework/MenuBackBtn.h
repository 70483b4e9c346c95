#pragma once
// MenuBackBtn: the back button of a dialog. A click, or a release of the Escape key in a frame while
// the button is active (unless `dontRespondToEscapeKey`), closes the topmost screen of the main
// module with Back(destroy). Every active back button answers the key, so a dialog template carries
// at most one and the backdrop and the home HUD carry none. Owned by its screen instance.
#include "engine/core/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace UI {

class MenuBackBtn : public engine::MonoBehaviour, public engine::IPointerClickHandler {
public:
    bool destroy = true;
    bool dontRespondToEscapeKey = false;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void Update() override;

    // This button lies inside the topmost group of the main module.
    bool IsOnTopScreen() const;

private:
    void Back();
};

}  // namespace UI
