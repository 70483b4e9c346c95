#pragma once
// CButton: a button with an active and an inactive look: parallel arrays of images and their active
// and inactive sprites, the text colours, and the button made interactable only while active.
// A fully transparent text colour (0, 0, 0, 0) means "leave the text colour alone". Arrays of
// unequal length are a template fault: the images without a sprite are left as they are (logged).
// Owned by its GameObject.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class CButton : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::Image>> images;
    std::vector<engine::SpritePtr> activeSprites;
    std::vector<engine::SpritePtr> inactiveSprites;
    engine::Color activeTextColor{1, 1, 1, 1};
    engine::Color inActiveTextColor{1, 1, 1, 1};
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> buttonText;
    bool isActive = true;

    bool IsActive() const { return isActive; }
    void SetText(const std::string& text);
    void SetActiveSprite(bool isActive);
};
