#pragma once
// Audio as game code reaches it: AudioClipAsset (a clip loaded by resource path, "Audio/Win"), the
// AudioSource component (play, stop, pause, resume, one-shot, loop, volume, mute) and the per-world
// AudioSystem that owns the device. InstallAudio hooks the device's per-frame update into the world;
// without a device installed, a null device answers (silent, but voices and lengths behave).
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSourceState.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class World;

class AudioClipAsset : public Asset {
public:
    explicit AudioClipAsset(std::shared_ptr<const AudioClip> c) : clip(std::move(c)) {}
    std::shared_ptr<const AudioClip> clip;
    double length() const { return clip ? clip->length() : 0.0; }
};

class AudioSystem {
public:
    AudioSystem();
    ~AudioSystem();
    // The world's device; a null device until one is installed.
    AudioDevice& device();
    void SetDevice(std::unique_ptr<AudioDevice> device);
    static AudioSystem& Current();

private:
    std::unique_ptr<AudioDevice> device_;
};

class AudioSource : public MonoBehaviour {
public:
    // Serialized settings (templates set these before Awake).
    std::shared_ptr<AudioClipAsset> clip;
    float volume = 1.0f;
    bool mute = false;
    bool loop = false;
    bool playOnAwake = true;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(const std::shared_ptr<AudioClipAsset>& oneShot, float volumeScale = 1.0f);
    bool isPlaying() const;
    void SetClip(std::shared_ptr<AudioClipAsset> c);
    void SetVolume(float v);
    void SetMute(bool m);
    void SetLoop(bool l);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    AudioSourceState& State();
    std::unique_ptr<AudioSourceState> state_;
};

// Registers AudioSource and the clip loader (".wav", ".ogg"); installs the device update hook.
void RegisterAudioTypes();
void InstallAudio(World& world, std::unique_ptr<AudioDevice> device);

}  // namespace engine
