#pragma once
// The device that plays through SDL_mixer: one mixer channel per voice, clips decoded whole into
// memory (WAV and Ogg). Opening it initializes SDL's audio subsystem and the mixer; when that fails
// (no sound card, no driver) it logs one warning and works on as a NullAudioDevice, so the game
// never fails to start for want of sound. SDL_AUDIODRIVER=dummy gives a working device with no
// output. One SdlAudioDevice may be open at a time (SDL_mixer is process-wide); the engine context
// owns it. Clips it loaded may outlive it but play on no other device.
#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/VoicePool.h"

#include <memory>

namespace engine {

class SdlAudioDevice : public AudioDevice {
public:
    explicit SdlAudioDevice(int maxVoices = 32, int frequency = 44100);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // False when it fell back to the null device.
    bool IsOpen() const { return !fallback_; }

    std::shared_ptr<const AudioClip> LoadClipFromMemory(std::span<const std::uint8_t> bytes,
                                                        std::string name) override;
    VoiceHandle Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void Stop(VoiceHandle voice) override;
    void Pause(VoiceHandle voice) override;
    void Resume(VoiceHandle voice) override;
    void SetVolume(VoiceHandle voice, float volume) override;
    VoiceState GetState(VoiceHandle voice) const override;
    float GetVolume(VoiceHandle voice) const override;
    void StopAll() override;
    void Update(float deltaSeconds) override;
    int MaxVoices() const override { return pool_.capacity(); }
    int ActiveVoices() const override;
    bool IsSilent() const override { return fallback_ != nullptr; }

private:
    bool Open(int frequency);
    void ReclaimFinished();
    bool ChannelDone(int slot) const;

    VoicePool pool_;
    std::unique_ptr<NullAudioDevice> fallback_;
    bool mixerInitialized_ = false;
    int bytesPerFrame_ = 4;
    int deviceFrequency_ = 0;
    int deviceChannels_ = 0;
    bool warnedFull_ = false;
};

}  // namespace engine
