/*
 * Plays short effects on shared sources and connects the button widgets and the board to whichever
 * player is alive. OnAwake installs those two hooks, Start loads the stored setting, and effects
 * are then requested by enum, by name through the board's hook, or as a ready clip. Enum requests
 * pass through ClipAt, which turns a missing clip into an error line and silence.
 */
#include "home/audio/Sound.h"

#include <array>

#include "engine/core/Log.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "home/board/BoardLinks.h"
#include "ui/widgets/ButtonSound.h"

namespace {
constexpr std::string_view kLog = "Sound";
// The position in this table is the enum value: "Buy" at index 3 becomes Others::Buy. Keep the
// order equal to Others, and grow the array size with it.
constexpr std::array<std::string_view, 6> kOthersNames = {"Goal", "Merge", "Unswap", "Buy", "MergeNew", "LevelUp"};
}  // namespace

// Writes out only on a match, so a caller must test the result before using it.
bool Sound::OthersByName(std::string_view name, Others& out) {
    for (size_t i = 0; i < kOthersNames.size(); ++i)
        if (kOthersNames[i] == name) {
            out = static_cast<Others>(i);
            return true;
        }
    return false;
}

void Sound::OnAwake() {
    // Both hooks capture nothing and ask for Ins() at each call, so they never hold a pointer to a
    // destroyed player.
    ButtonSound::SetPlayer([] {
        if (Sound* s = Sound::Ins()) s->PlayButton(Button::Default);
    });
    BoardLinks::Get().playSound = [](std::string_view name) {
        Sound* s = Sound::Ins();
        Others type;
        if (!s) return;
        if (!OthersByName(name, type)) {
            engine::Log::Error(kLog, "no effect named \"{}\"", name);
            return;
        }
        s->Play(type, 1.0f);
    };
}

void Sound::OnDestroy() {
    // A newer player keeps the hooks: they reach whichever is Ins().
    if (Sound::Ins() && Sound::Ins() != this) return;
    ButtonSound::SetPlayer(nullptr);
    BoardLinks::Get().playSound = nullptr;
}

void Sound::Start() {
    _isEnable = QuibPlugin::PlayerPrefsAES::GetBool(kSoundKey, true);
    UpdateSetting();
}

void Sound::SetEnabled(bool enabled) {
    _isEnable = enabled;
    QuibPlugin::PlayerPrefsAES::SetBool(kSoundKey, enabled);
    UpdateSetting();
}

void Sound::UpdateSetting() {
    if (engine::AudioSource* s = audioSource.get()) s->SetMute(!_isEnable);
    if (engine::AudioSource* s = loopAudioSource.get()) s->SetMute(!_isEnable);
}

std::shared_ptr<engine::AudioClipAsset> Sound::ClipAt(const std::vector<std::shared_ptr<engine::AudioClipAsset>>& clips,
                                                      int index, const char* what) {
    // The range is tested before the element is read, so a short or empty list is harmless: with
    // four clips, LevelUp (5) fails the size test and yields null.
    if (index >= 0 && static_cast<size_t>(index) < clips.size() && clips[static_cast<size_t>(index)])
        return clips[static_cast<size_t>(index)];
    engine::Log::Error(kLog, "no {} clip {}: nothing plays", what, index);
    return nullptr;
}

void Sound::PlayButton(Button type) {
    engine::AudioSource* s = audioSource.get();
    if (!s) return;
    if (auto clip = ClipAt(buttonClips, static_cast<int>(type), "button")) s->PlayOneShot(clip);
}

void Sound::Play(Others type, float volume) {
    engine::AudioSource* s = audioSource.get();
    if (!s) return;
    // The volume is set on the source; PlayButton and the clip overload set none and play at
    // whatever the source has.
    s->SetVolume(volume);
    if (auto clip = ClipAt(otherClips, static_cast<int>(type), "effect")) s->PlayOneShot(clip);
}

void Sound::Play(const std::shared_ptr<engine::AudioClipAsset>& clip) {
    if (engine::AudioSource* s = audioSource.get(); s && clip) s->PlayOneShot(clip);
}

void Sound::Play(engine::AudioSource* source) {
    // UpdateSetting mutes just the two owned sources, so for a caller's source the setting is
    // checked here, at the moment of starting.
    if (source && _isEnable) source->Play();
}

// Uses its own source so that StopLooping can cut these effects off without touching those on
// audioSource.
void Sound::PlayLooping(Others type, float volume) {
    engine::AudioSource* s = loopAudioSource.get();
    if (!s) return;
    s->SetVolume(volume);
    if (auto clip = ClipAt(otherClips, static_cast<int>(type), "effect")) s->PlayOneShot(clip);
}

void Sound::StopLooping() {
    if (engine::AudioSource* s = loopAudioSource.get()) s->Stop();
}
