#pragma once
// UI::LoadingItem: a loading line driven by code: SetText with a text shows the line with it, with no
// text hides the line. Owned by its GameObject.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace UI {

class LoadingItem : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> Text;

    void SetText(std::string_view text);
};

}  // namespace UI
