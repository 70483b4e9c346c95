#pragma once
// Sound: the player of short effects (button clicks and the economy's sounds) on one effects source,
// with a second source for repeated effects. The stored setting "sound_enabled" (encrypted
// preferences, default on) mutes both sources; effects are still started and stay silent while
// muted. Persistent component of the start-up object (Sound::Ins()), so both scenes reach it.
//
// While it lives it is the widgets' click player and the board's sound link; both are released when
// it is destroyed. Main thread only.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "foundation/core/Singleton.h"

class Sound : public Singleton<Sound> {
public:
    enum class Button : int { Default = 0 };
    enum class Others : int { Goal = 0, Merge = 1, Unswap = 2, Buy = 3, MergeNew = 4, LevelUp = 5 };
    static constexpr const char* kSoundKey = "sound_enabled";

    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioSource> loopAudioSource;
    std::vector<std::shared_ptr<engine::AudioClipAsset>> buttonClips;  // by Button
    std::vector<std::shared_ptr<engine::AudioClipAsset>> otherClips;   // by Others

    bool IsEnabled() const { return _isEnable; }
    bool IsMuted() const { return !_isEnable; }
    // Stores the setting at once and applies it.
    void SetEnabled(bool enabled);
    void UpdateSetting();
    void PlayButton(Button type = Button::Default);
    void Play(Others type, float volume);
    void Play(const std::shared_ptr<engine::AudioClipAsset>& clip);
    void Play(engine::AudioSource* source);
    void PlayLooping(Others type, float volume);
    void StopLooping();

    // "Goal", "Merge", "Unswap", "Buy", "MergeNew", "LevelUp".
    static bool OthersByName(std::string_view name, Others& out);

protected:
    void OnAwake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The clip of `index` in `clips`, or null with one error line.
    static std::shared_ptr<engine::AudioClipAsset> ClipAt(const std::vector<std::shared_ptr<engine::AudioClipAsset>>& clips,
                                                        int index, const char* what);
    bool _isEnable = true;
};
