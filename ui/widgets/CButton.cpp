/*
 * Switches a button between its two looks: SetActiveSprite stores the state, then updates the
 * button, the text colour and the images in turn, skipping references that are not set.
 */
#include "ui/widgets/CButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace {
// An exact test of all four channels: (1, 1, 1, 0) is invisible too but still counts as a colour
// to apply.
bool Transparent(const engine::Color& c) { return c.r == 0 && c.g == 0 && c.b == 0 && c.a == 0; }
}  // namespace

void CButton::SetText(const std::string& text) {
    if (engine::GameObject* go = buttonText.get())
        if (auto* t = go->GetComponent<engine::Text>()) t->SetText(text);
}

void CButton::SetActiveSprite(bool active) {
    isActive = active;
    if (engine::Button* b = button.get()) b->SetInteractable(active);
    if (engine::GameObject* go = buttonText.get()) {
        // One all-zero colour is enough to leave the text colour alone in both states.
        auto* t = go->GetComponent<engine::Text>();
        if (t && !Transparent(activeTextColor) && !Transparent(inActiveTextColor))
            t->SetColor(active ? activeTextColor : inActiveTextColor);
    }
    const std::vector<engine::SpritePtr>& sprites = active ? activeSprites : inactiveSprites;
    if (sprites.size() < images.size())
        engine::Log::Error("ui", "CButton \"{}\": {} images but {} {} sprites", name(), images.size(), sprites.size(),
                           active ? "active" : "inactive");
    // Stops at the shorter array: with 3 images and 2 sprites, the third image keeps its sprite.
    for (size_t i = 0; i < images.size() && i < sprites.size(); ++i)
        if (engine::Image* img = images[i].get()) img->SetSprite(sprites[i]);
}
