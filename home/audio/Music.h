#pragma once
// Music: the game's music player, as far as the home screen asks it: apply the stored music setting
// ("music_enabled", encrypted preferences, default on) and stop. The clips, the sources and the sound effects belong to the audio
// feature. Persistent component on the start-up object (Music::Ins()); without one nothing plays.
#include "foundation/core/Singleton.h"

class Music : public Singleton<Music> {
public:
    static constexpr const char* kMusicKey = "music_enabled";

    bool musicOn = true;
    bool playing = false;

    // Reads the stored setting (default on).
    void UpdateSetting();
    bool IsEnabled() const { return musicOn; }
    void Stop() { playing = false; }
};
