#pragma once
// MyButton: a button behaviour with the default click sound. At start it takes the Button on its
// object and adds OnButtonClick (virtual: subclasses get theirs) to its click listeners.
// TButton: a two-state image button: each click plays the sound, flips isOn and shows `on` or
// `off` in the image on its object.
// Owned by their GameObject. OnButtonClick may do anything (the listener checks its owner first).
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

class MyButton : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> _button;

    void Start() override;
    virtual void OnButtonClick();
};

class TButton : public MyButton {
public:
    bool isOn = false;
    engine::SpritePtr on;
    engine::SpritePtr off;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool v);
    void OnButtonClick() override;

private:
    void Refresh();
};
