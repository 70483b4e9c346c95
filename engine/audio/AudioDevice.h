#pragma once
// Where sound is played: clips are loaded through a device and play on its voices. A voice is one
// clip playing (once or looping) at a volume; music is just a looping voice. There is a fixed number
// of voices; when all are busy, a new sound takes the voice of the oldest sound that does not loop,
// and when every voice loops the new sound is dropped (logged once). Voices are named by handles
// that go stale, and read as stopped, once their sound has ended, been stopped or lost its voice.
//
// The engine context owns the device and it outlives every AudioSourceState. Main thread only; the
// frame loop calls Update(unscaled delta) once a frame. Nothing here allocates while playing.
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

struct VoiceHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0: no voice
    explicit operator bool() const { return generation != 0; }
    bool operator==(const VoiceHandle&) const = default;
};

enum class VoiceState { Stopped, Playing, Paused };

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // WAV or Ogg. The clip is named after the file's stem unless a name is given. Null, with an
    // error log, when the file cannot be read or decoded.
    std::shared_ptr<const AudioClip> LoadClip(const std::string& path, std::string name = {});
    virtual std::shared_ptr<const AudioClip> LoadClipFromMemory(std::span<const std::uint8_t> bytes,
                                                                std::string name) = 0;

    // Starts `clip` from its beginning; volume in [0, 1]. An empty handle for a null clip or when no
    // voice can be had.
    virtual VoiceHandle Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) = 0;
    // These ignore stale handles.
    virtual void Stop(VoiceHandle voice) = 0;
    virtual void Pause(VoiceHandle voice) = 0;
    virtual void Resume(VoiceHandle voice) = 0;
    virtual void SetVolume(VoiceHandle voice, float volume) = 0;
    virtual VoiceState GetState(VoiceHandle voice) const = 0;
    bool IsPlaying(VoiceHandle voice) const { return GetState(voice) == VoiceState::Playing; }
    // The voice's volume; 0 for a stale handle.
    virtual float GetVolume(VoiceHandle voice) const = 0;
    virtual void StopAll() = 0;

    // Once a frame: retires voices whose sound has ended (the null device also advances its clock).
    virtual void Update(float deltaSeconds) = 0;

    virtual int MaxVoices() const = 0;
    // Voices playing or paused.
    virtual int ActiveVoices() const = 0;
    // True when nothing reaches a speaker (the null device, or an SDL device without sound output).
    virtual bool IsSilent() const = 0;
};

}  // namespace engine
