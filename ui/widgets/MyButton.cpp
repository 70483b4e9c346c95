/*
 * Start hooks the click to the virtual OnButtonClick, so TButton's override plays the sound
 * through the base and then toggles.
 */
#include "ui/widgets/MyButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/widgets/ButtonSound.h"

void MyButton::Start() {
    _button = GetComponent<engine::Button>();
    if (engine::Button* b = _button.get()) {
        engine::Ref<MyButton> self(this);
        b->onClick.AddListener([self] {
            if (MyButton* m = self.get()) m->OnButtonClick();
        });
    }
}

void MyButton::OnButtonClick() { ButtonSound::PlayButton(); }

void TButton::SetIsOn(bool v) {
    // State first, then Refresh, which picks the sprite from isOn; no sound is played here.
    isOn = v;
    Refresh();
}

void TButton::OnButtonClick() {
    MyButton::OnButtonClick();
    isOn = !isOn;
    Refresh();
}

void TButton::Refresh() {
    if (auto* img = GetComponent<engine::Image>()) img->SetSprite(isOn ? on : off);
}
