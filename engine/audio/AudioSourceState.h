#pragma once
// The logic of an audio source: a clip with volume, mute and loop settings that plays on one main
// voice of a device, plus any number of one-shots that overlap it. The AudioSource component owns one
// and forwards to it; the device must outlive it. Muting keeps every voice playing at volume 0, so
// unmuting brings the sound back where it is. Volume changes reach the main voice and the one-shots
// (each at its own scale). Pause holds them all (a one-shot started while paused still plays);
// Stop ends them all. Destroying the state stops its
// voices. Not re-entrant from device callbacks (there are none).
#include "engine/audio/AudioDevice.h"

#include <vector>

namespace engine {

class AudioSourceState {
public:
    explicit AudioSourceState(AudioDevice& device);
    ~AudioSourceState();
    AudioSourceState(const AudioSourceState&) = delete;
    AudioSourceState& operator=(const AudioSourceState&) = delete;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // A different clip stops the main voice.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float volume() const { return volume_; }
    // Clamped to [0, 1].
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool loop() const { return loop_; }
    // Takes effect at the next Play.
    void SetLoop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }

    // The component's Awake: plays the clip when playOnAwake is set.
    void Awake();
    // Starts the clip from its beginning on the main voice (a playing one restarts); resumes paused
    // one-shots. Without a clip it only stops the main voice.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays `clip` once at volume × volumeScale, beside the main voice. A null clip is logged.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.0f);

    // The main voice or a one-shot is audible or muted, and not paused.
    bool isPlaying() const;
    VoiceHandle voice() const { return main_; }

private:
    struct OneShot {
        VoiceHandle voice;
        float scale;
    };

    float DeviceVolume(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
    void ApplyVolumes();
    void DropFinishedOneShots();

    AudioDevice& device_;
    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool loop_ = false;
    bool playOnAwake_ = true;
    bool paused_ = false;
    VoiceHandle main_;
    std::vector<OneShot> oneShots_;  // reused: finished entries are dropped before a new one is added
};

}  // namespace engine
