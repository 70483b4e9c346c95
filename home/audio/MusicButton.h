#pragma once
// MusicButton: a settings switch (music, sound, follow-finger steering, hidden tarmac) with an on and
// an off look. At start it shows the current setting; each click plays the click sound, flips it,
// applies it and reports it ("开关" = the new value). Music and sound store their own settings; the
// two gameplay switches set the player record's flags and save the record at once, so a switch the
// player turned survives a game that is killed rather than paused.
// ButtonMusicToggle / ButtonSoundToggle: the same for music and sound on a TButton's two sprites.
// Owned by their GameObject (the settings screen); main thread only.
#include "engine/core/GameObject.h"
#include "ui/widgets/MyButton.h"

class MusicButton : public MyButton {
public:
    enum class MusicType : int { Music = 0, Sound = 1, FollowFinger = 2, HideTarmac = 3 };

    MusicType type = MusicType::Music;
    engine::Ref<engine::GameObject> activeObj;
    engine::Ref<engine::GameObject> unActiveObj;

    void Start() override;
    void OnButtonClick() override;
    void SetStatus(bool on);
    bool isOn() const { return _isOn; }

    // The setting `type` stands for, as it is now (true without its owner).
    static bool Current(MusicType type);

private:
    bool _isOn = false;
};

class ButtonMusicToggle : public TButton {
public:
    void Start() override;
    void OnButtonClick() override;
};

class ButtonSoundToggle : public TButton {
public:
    void Start() override;
    void OnButtonClick() override;
};
