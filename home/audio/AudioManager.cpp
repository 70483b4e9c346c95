/*
 * Plays clips through a source whose volume is kept in the preferences, and steers the music
 * around a video. AudioPlayer finds its source and stored volume in Awake, and its path overload
 * of Play ends in the clip overload. AudioManager picks the music path and uses musicIsOn to carry
 * the state from VideoPlayStart to VideoPlayCancel.
 */
#include "home/audio/AudioManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/PlayerPrefs.h"

namespace UI {
namespace {
constexpr std::string_view kLog = "AudioPlayer";
}  // namespace

void AudioPlayer::Awake() {
    _source = GetComponent<engine::AudioSource>();
    // With nothing stored under saveKey yet, the volume is defalutVol.
    _vol = engine::PlayerPrefs::GetFloat(saveKey, defalutVol);
}

void AudioPlayer::SetVol(float vol) {
    _vol = vol;
    if (engine::AudioSource* s = _source.get()) {
        s->SetVolume(vol);
        if (vol == 0) s->Stop();
    }
    engine::PlayerPrefs::SetFloat(saveKey, vol);
}

void AudioPlayer::Play(const std::shared_ptr<engine::AudioClipAsset>& clip) {
    if (!clip) {
        engine::Log::Error(kLog, "argument error: no clip (\"clip\") to play");
        return;
    }
    // Written as a negated comparison so that a negative or NaN volume is refused as well as 0.
    if (!(_vol > 0)) return;
    engine::AudioSource* s = _source.get();
    if (!s) {
        engine::Log::Error(kLog, "no audio source on \"{}\": nothing plays", gameObject()->name());
        return;
    }
    if (s->loop) {
        s->Stop();
        s->SetClip(clip);
        s->Play();
    } else {
        s->PlayOneShot(clip);
    }
}

void AudioPlayer::Play(std::string_view clipPath) {
    auto clip = engine::Resources::Load<engine::AudioClipAsset>(clipPath);
    if (!clip) engine::Log::Error(kLog, "no clip at \"{}\"", clipPath);
    // A failed load is passed on as null, so it logs two errors: the path here, then the refusal
    // in the other overload.
    Play(clip);
}

void AudioManager::PlayRandomMusic() {
    AudioPlayer* music = MusicPlayer.get();
    if (!music || MusicList.empty()) {
        engine::Log::Warning("AudioManager", "no music player or no music to pick from");
        return;
    }
    // The empty check above guarantees that there is an entry to index. The entry is a string, so
    // this takes the path overload.
    music->Play(MusicList[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(MusicList.size())))]);
}

void AudioManager::VideoPlayStart() {
    AudioPlayer* music = MusicPlayer.get();
    if (!music) return;
    // A volume of 0.9 already counts as quieter: the flag is cleared, and the later
    // VideoPlayCancel returns without touching the source.
    if (music->Vol() < 1) {
        musicIsOn = false;
        return;
    }
    musicIsOn = true;
    if (engine::AudioSource* s = music->source()) s->Pause();
}

void AudioManager::VideoPlayCancel() {
    if (!musicIsOn) return;
    if (AudioPlayer* music = MusicPlayer.get())
        if (engine::AudioSource* s = music->source()) s->Play();
}

}  // namespace UI
