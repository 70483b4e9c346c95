/*
 * Pairs each pool slot with the mixer channel of the same number and keeps the two in step. The
 * pool is not told when a channel runs out, so the end of a sound is found by polling:
 * ReclaimFinished frees such slots in Update and before a new Play, and the getters check the
 * channel themselves in between. If opening failed, fallback_ is set and the public calls that
 * touch voices or clips go to it first, leaving this object's own pool unused.
 */
#include "engine/audio/SdlAudioDevice.h"

#include "engine/audio/AudioFormatProbe.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cassert>

namespace engine {
namespace {

bool gDeviceOpen = false;  // SDL_mixer has one output per process

// Owns one decoded chunk and frees it with the last reference to the clip data. A playing voice
// holds its clip, so the samples stay valid while the channel reads them.
class ChunkData : public AudioClip::Data {
public:
    explicit ChunkData(Mix_Chunk* chunk) : chunk(chunk) {}
    ~ChunkData() override { Mix_FreeChunk(chunk); }
    ChunkData(const ChunkData&) = delete;
    ChunkData& operator=(const ChunkData&) = delete;
    Mix_Chunk* chunk;
};

// Maps 0..1 to the mixer's whole steps of 0..128: 0.5 gives 64, and 0.3 gives 38.4, rounded to 38.
int ToMixVolume(float volume) { return Mathf::RoundToInt(Mathf::Clamp01(volume) * MIX_MAX_VOLUME); }

}  // namespace

SdlAudioDevice::SdlAudioDevice(int maxVoices, int frequency) : pool_(maxVoices) {
    assert(!gDeviceOpen && "only one SdlAudioDevice may be open at a time");
    // A failed Open has already undone its own steps, and gDeviceOpen stays false.
    if (!Open(frequency)) fallback_ = std::make_unique<NullAudioDevice>(maxVoices);
}

bool SdlAudioDevice::Open(int frequency) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("audio", "no sound output ({}); playing silently", SDL_GetError());
        return false;
    }
    // A missing Ogg decoder is only a warning, because WAV clips can still be loaded.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        Log::Warning("audio", "Ogg decoding unavailable: {}", Mix_GetError());
    mixerInitialized_ = true;
    if (Mix_OpenAudio(frequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning("audio", "cannot open the audio device ({}); playing silently", Mix_GetError());
        // Undone in reverse order of the set-up, so that the fallback starts with nothing left
        // open.
        Mix_Quit();
        mixerInitialized_ = false;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Uint16 format = 0;
    // The actual output format is read back because clip lengths are computed from it; a zero
    // frequency or channel count would mean dividing by zero in LoadClipFromMemory.
    if (Mix_QuerySpec(&deviceFrequency_, &format, &deviceChannels_) == 0 || deviceFrequency_ <= 0 ||
        deviceChannels_ <= 0) {
        Log::Warning("audio", "the audio device reports no format; playing silently");
        Mix_CloseAudio();
        Mix_Quit();
        mixerInitialized_ = false;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // For 16-bit stereo this is 16 / 8 * 2 = 4 bytes per frame.
    bytesPerFrame_ = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * deviceChannels_;
    // Slot numbers are used directly as channel numbers, so the mixer needs as many channels as
    // the pool has slots.
    int channels = Mix_AllocateChannels(MaxVoices());
    if (channels != MaxVoices())
        Log::Warning("audio", "asked the mixer for {} channels, got {}", MaxVoices(), channels);
    gDeviceOpen = true;
    return true;
}

SdlAudioDevice::~SdlAudioDevice() {
    // With a fallback there is no mixer or subsystem left to close.
    if (fallback_) return;
    // Channels are halted before the slots are freed, since freeing a slot may drop the last
    // reference to samples a channel is still reading.
    Mix_HaltChannel(-1);
    for (int i = 0; i < pool_.capacity(); ++i) pool_.Free(i);
    Mix_CloseAudio();
    if (mixerInitialized_) Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gDeviceOpen = false;
}

std::shared_ptr<const AudioClip> SdlAudioDevice::LoadClipFromMemory(std::span<const std::uint8_t> bytes,
                                                                    std::string name) {
    if (fallback_) return fallback_->LoadClipFromMemory(bytes, std::move(name));
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        Log::Error("audio", "cannot load clip '{}': {}", name, SDL_GetError());
        return nullptr;
    }
    // The 1 hands rw to the mixer, which closes it on failure too, so neither path below does.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    if (!chunk) {
        Log::Error("audio", "cannot decode clip '{}': {}", name, Mix_GetError());
        return nullptr;
    }
    auto data = std::make_shared<const ChunkData>(chunk);
    // The mixer converted the samples to the device's format; the file still tells the original one.
    AudioFormatInfo info;
    std::string ignored;
    // If the header cannot be probed the clip still loads, described by the device's own channel
    // count and frequency.
    if (!AudioFormatProbe::Probe(bytes, info, ignored)) {
        info.channels = deviceChannels_;
        info.frequency = deviceFrequency_;
    }
    // Length comes from the converted samples, hence the device's frame size and frequency: 88200
    // bytes at 4 bytes per frame are 22050 frames, or 0.5 s at 44100 Hz.
    double length = double(chunk->alen / static_cast<Uint32>(bytesPerFrame_)) / deviceFrequency_;
    return std::make_shared<const AudioClip>(std::move(name), length, info.channels, info.frequency, data);
}

// True when an unpaused voice's channel has run out but its slot is still marked active. It
// changes nothing, so const getters can use it.
bool SdlAudioDevice::ChannelDone(int slot) const {
    const Voice& v = pool_.at(slot);
    return v.active && !v.paused && Mix_Playing(slot) == 0;
}

void SdlAudioDevice::ReclaimFinished() {
    for (int i = 0; i < pool_.capacity(); ++i)
        if (ChannelDone(i)) pool_.Free(i);
}

VoiceHandle SdlAudioDevice::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    if (fallback_) return fallback_->Play(clip, volume, loop);
    if (!clip) return {};
    // Only clips carrying a ChunkData can play here; one made by NullAudioDevice has no such data
    // and is refused.
    const auto* data = dynamic_cast<const ChunkData*>(clip->data());
    if (!data) {
        Log::Warning("audio", "clip '{}' was not loaded by this device; not played", clip->name());
        return {};
    }
    // Sounds that ended since the last Update are cleared first; otherwise their slots would count
    // as busy and a sound still playing could be stolen.
    ReclaimFinished();
    bool stolen = false;
    int slot = pool_.PickSlot(stolen);
    if (slot < 0) {
        if (!warnedFull_) Log::Warning("audio", "all {} voices loop; '{}' not played", MaxVoices(), clip->name());
        warnedFull_ = true;
        return {};
    }
    // The old sound is halted before the volume is set, or its tail would be heard at the new
    // sound's volume.
    if (stolen) Mix_HaltChannel(slot);
    volume = Mathf::Clamp01(volume);
    Mix_Volume(slot, ToMixVolume(volume));
    if (Mix_PlayChannel(slot, data->chunk, loop ? -1 : 0) < 0) {
        Log::Warning("audio", "cannot play '{}': {}", clip->name(), Mix_GetError());
        // A stolen slot still records the voice that was just halted, so it has to be released
        // here.
        pool_.Free(slot);
        return {};
    }
    return pool_.Start(slot, clip, volume, loop);
}

void SdlAudioDevice::Stop(VoiceHandle voice) {
    if (fallback_) return fallback_->Stop(voice);
    if (!pool_.Find(voice)) return;
    // Halt first, then free: the slot may hold the last reference to the samples.
    Mix_HaltChannel(static_cast<int>(voice.slot));
    pool_.Free(static_cast<int>(voice.slot));
}

void SdlAudioDevice::Pause(VoiceHandle voice) {
    if (fallback_) return fallback_->Pause(voice);
    Voice* v = pool_.Find(voice);
    // A finished voice must not be marked paused: ChannelDone ignores paused voices, so the slot
    // would stay taken and read as Paused.
    if (!v || v->paused || ChannelDone(static_cast<int>(voice.slot))) return;
    Mix_Pause(static_cast<int>(voice.slot));
    v->paused = true;
}

void SdlAudioDevice::Resume(VoiceHandle voice) {
    if (fallback_) return fallback_->Resume(voice);
    Voice* v = pool_.Find(voice);
    if (!v || !v->paused) return;
    Mix_Resume(static_cast<int>(voice.slot));
    v->paused = false;
}

void SdlAudioDevice::SetVolume(VoiceHandle voice, float volume) {
    if (fallback_) return fallback_->SetVolume(voice, volume);
    Voice* v = pool_.Find(voice);
    if (!v) return;
    // The exact value is stored and only the mixer gets the rounded one, so GetVolume returns 0.3
    // rather than 38/128.
    v->volume = Mathf::Clamp01(volume);
    Mix_Volume(static_cast<int>(voice.slot), ToMixVolume(v->volume));
}

VoiceState SdlAudioDevice::GetState(VoiceHandle voice) const {
    if (fallback_) return fallback_->GetState(voice);
    const Voice* v = pool_.Find(voice);
    if (!v || ChannelDone(static_cast<int>(voice.slot))) return VoiceState::Stopped;
    return v->paused ? VoiceState::Paused : VoiceState::Playing;
}

float SdlAudioDevice::GetVolume(VoiceHandle voice) const {
    if (fallback_) return fallback_->GetVolume(voice);
    // GetState reports Stopped whenever Find returns null, so the second Find can be dereferenced.
    return GetState(voice) == VoiceState::Stopped ? 0.0f : pool_.Find(voice)->volume;
}

void SdlAudioDevice::StopAll() {
    if (fallback_) return fallback_->StopAll();
    Mix_HaltChannel(-1);
    for (int i = 0; i < pool_.capacity(); ++i) pool_.Free(i);
}

void SdlAudioDevice::Update(float deltaSeconds) {
    if (fallback_) return fallback_->Update(deltaSeconds);
    ReclaimFinished();
}

int SdlAudioDevice::ActiveVoices() const {
    if (fallback_) return fallback_->ActiveVoices();
    int n = 0;
    // Finished voices not yet reclaimed are left out, so the count is right between Updates.
    for (int i = 0; i < pool_.capacity(); ++i)
        if (pool_.at(i).active && !ChannelDone(i)) ++n;
    return n;
}

}  // namespace engine
