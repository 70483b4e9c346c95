/*
 * Simulates playback by bookkeeping alone: Play fills a slot of the pool, Update adds time to it,
 * and the slot is freed when the clip's length is reached. Calls that take a handle look it up
 * first, so a stale handle changes nothing and reads as stopped, silent and at time 0. Time moves
 * only in Update, so without it no voice ends by itself.
 */
#include "engine/audio/NullAudioDevice.h"

#include "engine/audio/AudioFormatProbe.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"

#include <cmath>

namespace engine {

NullAudioDevice::NullAudioDevice(int maxVoices) : pool_(maxVoices) {}

std::shared_ptr<const AudioClip> NullAudioDevice::LoadClipFromMemory(std::span<const std::uint8_t> bytes,
                                                                     std::string name) {
    AudioFormatInfo info;
    std::string error;
    // Only the format data is needed here, so the clip is built without sample data.
    if (!AudioFormatProbe::Probe(bytes, info, error)) {
        Log::Error("audio", "cannot load clip '{}': {}", name, error);
        return nullptr;
    }
    return std::make_shared<const AudioClip>(std::move(name), info.length, info.channels, info.frequency);
}

VoiceHandle NullAudioDevice::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    if (!clip) return {};
    bool stolen = false;
    // The stolen flag needs no action: there is no output to cut off, and Start gives the slot a
    // new generation, which makes the old handle stale.
    int slot = pool_.PickSlot(stolen);
    if (slot < 0) {
        // Logged once in the device's lifetime, since a full set of looping voices could otherwise
        // log on every Play.
        if (!warnedFull_) Log::Warning("audio", "all {} voices loop; '{}' not played", MaxVoices(), clip->name());
        warnedFull_ = true;
        return {};
    }
    return pool_.Start(slot, clip, Mathf::Clamp01(volume), loop);
}

void NullAudioDevice::Stop(VoiceHandle voice) {
    if (pool_.Find(voice)) pool_.Free(static_cast<int>(voice.slot));
}

void NullAudioDevice::Pause(VoiceHandle voice) {
    if (Voice* v = pool_.Find(voice)) v->paused = true;
}

void NullAudioDevice::Resume(VoiceHandle voice) {
    if (Voice* v = pool_.Find(voice)) v->paused = false;
}

void NullAudioDevice::SetVolume(VoiceHandle voice, float volume) {
    if (Voice* v = pool_.Find(voice)) v->volume = Mathf::Clamp01(volume);
}

VoiceState NullAudioDevice::GetState(VoiceHandle voice) const {
    const Voice* v = pool_.Find(voice);
    if (!v) return VoiceState::Stopped;
    return v->paused ? VoiceState::Paused : VoiceState::Playing;
}

float NullAudioDevice::GetVolume(VoiceHandle voice) const {
    const Voice* v = pool_.Find(voice);
    return v ? v->volume : 0.0f;
}

void NullAudioDevice::StopAll() {
    for (int i = 0; i < pool_.capacity(); ++i) pool_.Free(i);
}

void NullAudioDevice::Update(float deltaSeconds) {
    for (int i = 0; i < pool_.capacity(); ++i) {
        Voice& v = pool_.at(i);
        // Paused voices gather no time, so Resume carries on from where Pause left them.
        if (!v.active || v.paused) continue;
        v.elapsed += deltaSeconds;
        double length = v.clip->length();
        if (!v.loop) {
            // A clip of length 0 ends at the first Update that finds it unpaused, even with a
            // delta of 0.
            if (v.elapsed >= length) pool_.Free(i);
        } else if (length > 0 && v.elapsed >= length) {
            // The remainder is kept so that a loop does not drift: with length 2.0, 1.9 + 0.5 =
            // 2.4 becomes 0.4. A step longer than several loops is handled as well. The length > 0
            // test matters because fmod by zero gives NaN.
            v.elapsed = std::fmod(v.elapsed, length);
        }
    }
}

const AudioClip* NullAudioDevice::GetClip(VoiceHandle voice) const {
    const Voice* v = pool_.Find(voice);
    return v ? v->clip.get() : nullptr;
}

bool NullAudioDevice::IsLooping(VoiceHandle voice) const {
    const Voice* v = pool_.Find(voice);
    return v && v->loop;
}

double NullAudioDevice::GetTime(VoiceHandle voice) const {
    const Voice* v = pool_.Find(voice);
    return v ? v->elapsed : 0.0;
}

std::vector<VoiceHandle> NullAudioDevice::ActiveHandles() const {
    std::vector<VoiceHandle> out;
    for (int i = 0; i < pool_.capacity(); ++i) {
        const Voice& v = pool_.at(i);
        if (v.active) out.push_back({static_cast<std::uint32_t>(i), v.generation});
    }
    return out;
}

}  // namespace engine
