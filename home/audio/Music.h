#pragma once
// Music: the home screen's background music. It plays nothing until the first speed-x2 event (the
// speed-x2 controller raises SpeedStart or SpeedStop 0.1 s after the home screen starts), then the
// main track or the speed-x2 track, each from its beginning at volume 1. The setting "music_enabled"
// (encrypted preferences, default on) is read at start and stored at once when changed. An ad pauses
// the music and resumes it where it was; a source that was stopped, or music switched off, is not
// started again by the resume.
//
// Persistent component on the start-up object (Music::Ins()), so the battle reads the setting and the
// stop scheduled when a battle starts reaches it. While it lives it is the ad wrappers' music pause.
// Main thread only.
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "foundation/core/Singleton.h"
#include "platform/client/ClientEvent.h"

class Music : public Singleton<Music> {
public:
    enum class Type : int { None = 0, MainMusic = 1, SpeedX2 = 2 };
    static constexpr const char* kMusicKey = "music_enabled";

    engine::Ref<engine::AudioSource> audioSource;
    std::vector<std::shared_ptr<engine::AudioClipAsset>> musicClips;  // by Type; None stays empty

    bool IsEnabled() const { return _isEnable; }
    // Stores the setting; with `updateMusic` applies it at once.
    void SetEnabled(bool enabled, bool updateMusic);
    // Stops the music when disabled, else restarts the current track from its beginning.
    void UpdateSetting();
    void Play(Type type);
    // Stops the source and silences it until the next track starts.
    void Stop();
    void ADStart();
    void ADFinish();
    Type currentType() const { return _currentType; }

protected:
    void OnAwake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void PlayNewMusic(Type type);
    void OnSpeedStart(const GameClient::ClientEvent&, GameClient::EventArgs);
    void OnSpeedStop(const GameClient::ClientEvent&, GameClient::EventArgs);

    Type _currentType = Type::None;
    bool _isEnable = true;
    bool _pausedForAd = false;
    bool _listening = false;
    GameClient::EventListener _start, _stop;
};
