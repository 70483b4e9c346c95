#pragma once
// UI::TweenOnUIShow: replays a screen's entry animations each time the screen stack shows it: on
// OnUIShow every UI tweener on its object is reset to its beginning and played forward.
// Owned by its screen's object; the stack calls its hooks.
#include "ui/framework/UIBehaviour.h"

namespace UI {

class TweenOnUIShow : public QuibUI::UIBehaviour {
public:
    void OnUIShow(const QuibUI::ShowArgs& args) override;
};

}  // namespace UI
