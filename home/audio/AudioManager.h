#pragma once
// A generic audio set that the game itself never starts: AudioPlayer, a source with a volume kept in
// the plain preferences (under saveKey, default defalutVol); AudioManager, three players (music,
// effects, voice), a list of music paths to pick from at random, and the pause of the music for a
// video. Owned by their GameObjects; main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "foundation/core/Singleton.h"

namespace UI {

class AudioPlayer : public engine::MonoBehaviour {
public:
    std::string saveKey = "Vol";
    float defalutVol = 1.0f;

    float Vol() const { return _vol; }
    // Stored at once; 0 also stops the source.
    void SetVol(float vol);
    // A missing clip is refused with an error line; nothing plays while the volume is 0. A looping
    // source changes its clip and plays it; another plays the clip once over what it plays.
    void Play(const std::shared_ptr<engine::AudioClipAsset>& clip);
    void Play(std::string_view clipPath);
    engine::AudioSource* source() const { return _source.get(); }

    void Awake() override;

private:
    float _vol = 1.0f;
    engine::Ref<engine::AudioSource> _source;
};

class AudioManager : public Singleton<AudioManager> {
public:
    engine::Ref<AudioPlayer> MusicPlayer;
    engine::Ref<AudioPlayer> SfxPlayer;
    engine::Ref<AudioPlayer> VoicePlayer;
    std::vector<std::string> MusicList;  // resource paths
    bool musicIsOn = false;

    // One entry of MusicList, drawn from the world's random source, on the music player.
    void PlayRandomMusic();
    // A video starts: music at full volume pauses (and is remembered as on); quieter music is left.
    void VideoPlayStart();
    // The video ended or was cancelled: music that was on plays again.
    void VideoPlayCancel();
};

}  // namespace UI
