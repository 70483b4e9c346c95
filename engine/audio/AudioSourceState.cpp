/*
 * Drives one main voice and a list of one-shot voices on a shared device, addressing them through
 * handles. Settings are kept here and turned into a device volume whenever a voice starts or a
 * setting changes. Play, Stop and SetClip stop the main voice and clear its handle before anything
 * else happens to it. Finished one-shots stay listed until the next PlayOneShot or Stop.
 */
#include "engine/audio/AudioSourceState.h"

#include "engine/core/Log.h"
#include "engine/math/Math.h"

#include <algorithm>

namespace engine {

AudioSourceState::AudioSourceState(AudioDevice& device) : device_(device) {}

AudioSourceState::~AudioSourceState() { Stop(); }

void AudioSourceState::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again returns early, so the sound goes on uninterrupted.
    if (clip == clip_) return;
    device_.Stop(main_);
    main_ = {};
    clip_ = std::move(clip);
}

void AudioSourceState::SetVolume(float volume) {
    volume_ = Mathf::Clamp01(volume);
    ApplyVolumes();
}

void AudioSourceState::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolumes();
}

void AudioSourceState::ApplyVolumes() {
    device_.SetVolume(main_, DeviceVolume(1.0f));
    // Each volume is recomputed from the stored scale, so muting loses nothing: at volume 0.5 a
    // one-shot of scale 0.5 goes 0.25, 0, then 0.25 again.
    for (const OneShot& s : oneShots_) device_.SetVolume(s.voice, DeviceVolume(s.scale));
}

void AudioSourceState::Awake() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSourceState::Play() {
    device_.Stop(main_);
    main_ = {};
    if (paused_) {
        paused_ = false;
        for (const OneShot& s : oneShots_) device_.Resume(s.voice);
    }
    if (clip_) main_ = device_.Play(clip_, DeviceVolume(1.0f), loop_);
}

void AudioSourceState::Stop() {
    device_.Stop(main_);
    main_ = {};
    for (const OneShot& s : oneShots_) device_.Stop(s.voice);
    oneShots_.clear();
    paused_ = false;
}

void AudioSourceState::Pause() {
    paused_ = true;
    device_.Pause(main_);
    for (const OneShot& s : oneShots_) device_.Pause(s.voice);
}

void AudioSourceState::UnPause() {
    paused_ = false;
    device_.Resume(main_);
    for (const OneShot& s : oneShots_) device_.Resume(s.voice);
}

void AudioSourceState::DropFinishedOneShots() {
    // Paused one-shots report Paused, not Stopped, so they stay listed and can still be resumed.
    std::erase_if(oneShots_, [this](const OneShot& s) { return device_.GetState(s.voice) == VoiceState::Stopped; });
}

void AudioSourceState::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
    if (!clip) {
        Log::Warning("audio", "PlayOneShot without a clip");
        return;
    }
    DropFinishedOneShots();
    // Only negative scales are cut off. A scale of 1.5 at volume 0.5 gives 0.75.
    float scale = std::max(volumeScale, 0.0f);
    VoiceHandle v = device_.Play(clip, DeviceVolume(scale), false);
    if (!v) return;
    oneShots_.push_back({v, scale});
}

bool AudioSourceState::isPlaying() const {
    if (device_.IsPlaying(main_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [this](const OneShot& s) { return device_.IsPlaying(s.voice); });
}

}  // namespace engine
