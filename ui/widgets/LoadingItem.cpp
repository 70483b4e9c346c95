/*
 * The text itself is the visibility switch: an empty one deactivates the object and leaves the
 * previous words in place.
 */
#include "ui/widgets/LoadingItem.h"

#include <string>

#include "engine/core/GameObject.h"

namespace UI {

void LoadingItem::SetText(std::string_view text) {
    if (text.empty()) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (Text) Text->SetText(std::string(text));
}

}  // namespace UI
