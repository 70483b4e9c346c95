/*
 * Describes the home audio components to the type registry, so that data files can name them and
 * fill their fields. Each entry gives the data name, the base class and the member behind each
 * field name. State that exists only at run time is left out, and the function does its work once
 * however often it is called.
 */
#include "home/audio/HomeAudioTypes.h"

#include "engine/core/TypeRegistry.h"
#include "home/audio/AudioManager.h"
#include "home/audio/ClipHolders.h"
#include "home/audio/GamingSoundController.h"
#include "home/audio/Music.h"
#include "home/audio/MusicButton.h"
#include "home/audio/Sound.h"

void RegisterHomeAudioTypes() {
    auto& reg = engine::TypeRegistry::Get();
    // Sound stands for the whole set: it is registered first below, so if it is known, an earlier
    // call has already been through here.
    if (reg.Of<Sound>()) return;
    reg.Class<Sound>("Sound")
        .Base<engine::MonoBehaviour>()
        .Field("audioSource", &Sound::audioSource)
        .Field("loopAudioSource", &Sound::loopAudioSource)
        .Field("buttonClips", &Sound::buttonClips)
        .Field("otherClips", &Sound::otherClips);
    reg.Class<Music>("Music")
        .Base<engine::MonoBehaviour>()
        .Field("audioSource", &Music::audioSource)
        .Field("musicClips", &Music::musicClips);
    // The C++ base is Singleton<GamingSoundController>, but the registry is given MonoBehaviour.
    // Only the sources are fields; the clips are loaded by path in code, so data cannot set them.
    reg.Class<GamingSoundController>("GamingSoundController")
        .Base<engine::MonoBehaviour>()
        .Field("BGMSource", &GamingSoundController::BGMSource)
        .Field("BulletSource", &GamingSoundController::BulletSource)
        .Field("ItemSource", &GamingSoundController::ItemSource)
        .Field("ExplosionSource", &GamingSoundController::ExplosionSource)
        .Field("JingleSource", &GamingSoundController::JingleSource);
    // The switch's kind is "musicType": "type" names the component in a template.
    reg.Class<MusicButton>("MusicButton")
        .Base<MyButton>()
        .Field("musicType", &MusicButton::type)
        .Field("activeObj", &MusicButton::activeObj)
        .Field("unActiveObj", &MusicButton::unActiveObj);
    reg.Class<ButtonMusicToggle>("ButtonMusicToggle").Base<TButton>();
    reg.Class<ButtonSoundToggle>("ButtonSoundToggle").Base<TButton>();
    reg.Class<UI::AudioPlayer>("AudioPlayer")
        .Base<engine::MonoBehaviour>()
        .Field("saveKey", &UI::AudioPlayer::saveKey)
        .Field("defalutVol", &UI::AudioPlayer::defalutVol);
    // musicIsOn is not registered because VideoPlayStart sets it while the game runs.
    reg.Class<UI::AudioManager>("AudioManager")
        .Base<engine::MonoBehaviour>()
        .Field("MusicPlayer", &UI::AudioManager::MusicPlayer)
        .Field("SfxPlayer", &UI::AudioManager::SfxPlayer)
        .Field("VoicePlayer", &UI::AudioManager::VoicePlayer)
        .Field("MusicList", &UI::AudioManager::MusicList);
    // Data names carry no namespace: UI::OtherSound is written as OtherSound, and the ButtonSound
    // below is the one in UI.
    reg.Class<UI::OtherSound>("OtherSound").Base<engine::MonoBehaviour>().Field("audioClips", &UI::OtherSound::audioClips);
    reg.Class<UI::ButtonSound>("ButtonSound")
        .Base<engine::MonoBehaviour>()
        .Field("audioClips", &UI::ButtonSound::audioClips);
}
