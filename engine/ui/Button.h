#pragma once
// Button: a Selectable that fires onClick when clicked — pressed and released over it with the left
// pointer button (the EventSystem sends the click only then), while it is active and interactable.
// ExecuteEvents::SendPointerClick (a key standing for a tap) clicks it the same way.
//
// Owned by its GameObject. onClick listeners may destroy or deactivate the button, its object or
// anything else; the button touches nothing of itself after onClick returns when it was ended.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    using ButtonClickedEvent = UIEvent<>;
    ButtonClickedEvent onClick;

    // Fires onClick as a click would, when active and interactable.
    void Press();

    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine
