#pragma once
// A device that plays nothing but keeps every voice's state as a real one would, on a clock that
// only Update(delta) advances: a one-shot ends once its clip's length has been played, a looping
// voice wraps. Clip lengths come from the files' headers (WAV, Ogg) without decoding. Used by tests
// and headless runs, and by SdlAudioDevice when there is no sound output. Deterministic.
#include "engine/audio/AudioDevice.h"
#include "engine/audio/VoicePool.h"

#include <vector>

namespace engine {

class NullAudioDevice : public AudioDevice {
public:
    explicit NullAudioDevice(int maxVoices = 32);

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
    int ActiveVoices() const override { return pool_.ActiveCount(); }
    bool IsSilent() const override { return true; }

    // For tests: the voice's clip (null for a stale handle), whether it loops, seconds played.
    const AudioClip* GetClip(VoiceHandle voice) const;
    bool IsLooping(VoiceHandle voice) const;
    double GetTime(VoiceHandle voice) const;
    // Handles of the voices playing or paused, in slot order (allocates: not for frame paths).
    std::vector<VoiceHandle> ActiveHandles() const;

private:
    VoicePool pool_;
    bool warnedFull_ = false;
};

}  // namespace engine
