/*
 * Switches tabs by walking the button list and sending each position through the virtual hooks,
 * whose default versions end in Look. SetCurrentTab adds the click sound, so code that wants a
 * silent switch calls TabChanged.
 */
#include "ui/widgets/TabBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ButtonSound.h"

void TabBehaviour::Start() {
    currentTab = 0;
    // Checks each content's own active flag, so an inactive parent does not hide the chosen tab
    // from this search.
    for (size_t i = 0; i < tabContents.size(); ++i)
        if (engine::GameObject* c = tabContents[i].get(); c && c->activeSelf()) {
            currentTab = static_cast<int32_t>(i);
            break;
        }
}

void TabBehaviour::SetCurrentTab(int32_t index) {
    ButtonSound::PlayButton();
    TabChanged(index);
}

void TabBehaviour::TabChanged(int32_t index) {
    currentTab = index;
    for (int32_t i = 0; i < static_cast<int32_t>(tabButtons.size()); ++i) {
        TabVisible(i);
        if (i == index) TabSelected(i);
        else TabUnselected(i);
    }
}

// Empty by default; TabChanged calls it for each tab just before the selected or unselected hook.
void TabBehaviour::TabVisible(int32_t) {}
void TabBehaviour::TabSelected(int32_t index) { Look(index, true); }
void TabBehaviour::TabUnselected(int32_t index) { Look(index, false); }

void TabBehaviour::Look(int32_t index, bool selected) {
    // A negative index becomes a huge unsigned value and fails both size checks below.
    const auto i = static_cast<size_t>(index);
    if (i < tabContents.size())
        if (engine::GameObject* c = tabContents[i].get()) c->SetActive(selected);
    engine::GameObject* b = i < tabButtons.size() ? tabButtons[i].get() : nullptr;
    if (!b) return;
    if (auto* img = b->GetComponent<engine::Image>()) img->SetSprite(selected ? selectedSprite : unselectedSprite);
    if (engine::Transform* first = b->transform()->GetChild(0))
        if (auto* t = first->gameObject()->GetComponent<engine::Text>())
            t->SetColor(selected ? engine::Color::white() : selectColor);
}
