/*
 * Keeps one music source in step with the player's setting, the speed events and the ads. Speed
 * events and Play choose a track, which PlayNewMusic puts on the source; _currentType remembers
 * the choice so that UpdateSetting can start it again when music is switched on. Ads pause and
 * resume through hooks set in OnAwake, with _pausedForAd marking a pause that ADFinish may undo.
 */
#include "home/audio/Music.h"

#include "data/economy/Utils.h"
#include "data/events/EventManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/security/PlayerPrefsAES.h"

namespace {
constexpr std::string_view kLog = "Music";
}  // namespace

void Music::OnAwake() {
    _isEnable = QuibPlugin::PlayerPrefsAES::GetBool(kMusicKey, true);
    Vorlash::Utils::Hooks& hooks = Vorlash::Utils::Links();
    hooks.adStart = [] {
        if (Music* m = Music::Ins()) m->ADStart();
    };
    hooks.adFinish = [] {
        if (Music* m = Music::Ins()) m->ADFinish();
    };
}

void Music::Start() {
    _isEnable = QuibPlugin::PlayerPrefsAES::GetBool(kMusicKey, true);
    // The bound listeners are kept in members because OnDestroy must hand the same ones to Remove.
    _start = GameClient::EventListener::Bind(this, &Music::OnSpeedStart);
    _stop = GameClient::EventListener::Bind(this, &Music::OnSpeedStop);
    Game::EventManager::SpeedStart().Register(_start);
    Game::EventManager::SpeedStop().Register(_stop);
    _listening = true;
}

void Music::OnDestroy() {
    // An object destroyed before its Start has registered nothing, so there is nothing to remove.
    if (_listening) {
        Game::EventManager::SpeedStart().Remove(_start);
        Game::EventManager::SpeedStop().Remove(_stop);
        _listening = false;
    }
    // If another instance is current, the ad hooks now serve that one and must stay.
    if (Music* m = Ins(); m && m != this) return;
    if (!engine::World::Current()) return;
    Vorlash::Utils::Hooks& hooks = Vorlash::Utils::Links();
    hooks.adStart = nullptr;
    hooks.adFinish = nullptr;
}

void Music::OnSpeedStart(const GameClient::ClientEvent&, GameClient::EventArgs) {
    // The track is noted even with music off, so switching it on during the speed-up starts the
    // speed track.
    _currentType = Type::SpeedX2;
    if (_isEnable) PlayNewMusic(Type::SpeedX2);
}

void Music::OnSpeedStop(const GameClient::ClientEvent&, GameClient::EventArgs) {
    _currentType = Type::MainMusic;
    if (_isEnable) PlayNewMusic(Type::MainMusic);
}

void Music::PlayNewMusic(Type type) {
    engine::AudioSource* s = audioSource.get();
    _currentType = type;
    if (!s) return;
    s->Stop();
    // The ad's pause belonged to the old track; without this reset ADFinish would unpause the new
    // one.
    _pausedForAd = false;
    const auto index = static_cast<size_t>(type);
    // An index past the list gives silence instead of a bad read: with two clips, index 2 yields
    // null. The old track has already stopped by then.
    std::shared_ptr<engine::AudioClipAsset> clip = index < musicClips.size() ? musicClips[index] : nullptr;
    if (!clip) engine::Log::Error(kLog, "no clip for track {}: silence", static_cast<int>(type));
    s->SetClip(clip);
    // Stop() leaves the volume at 0, so it must be raised again before playing.
    s->SetVolume(1.0f);
    if (_isEnable && clip) s->Play();
}

void Music::UpdateSetting() {
    engine::AudioSource* s = audioSource.get();
    if (!s) return;
    if (!_isEnable) {
        s->Stop();
        _pausedForAd = false;
    } else if (_currentType != Type::None) {
        PlayNewMusic(_currentType);
    }
}

// With updateMusic false the choice is stored, but whatever is playing goes on until the next
// update or track change.
void Music::SetEnabled(bool enabled, bool updateMusic) {
    _isEnable = enabled;
    QuibPlugin::PlayerPrefsAES::SetBool(kMusicKey, enabled);
    if (updateMusic) UpdateSetting();
}

void Music::Play(Type type) {
    if (type != Type::None) PlayNewMusic(type);
}

// _currentType is kept, so a later UpdateSetting with music enabled starts the same track again.
void Music::Stop() {
    _pausedForAd = false;
    if (engine::AudioSource* s = audioSource.get()) {
        s->Stop();
        s->SetVolume(0.0f);
    }
}

void Music::ADStart() {
    engine::AudioSource* s = audioSource.get();
    // Music that was already silent leaves the flag alone, so the end of the ad does not start it.
    if (!s || !s->isPlaying()) return;
    s->Pause();
    _pausedForAd = true;
}

void Music::ADFinish() {
    engine::AudioSource* s = audioSource.get();
    // Only what the ad paused goes on: a stopped source or music switched off meanwhile stays silent.
    if (!s || !_pausedForAd) return;
    // Cleared even when music is now off, so a second ADFinish has nothing left to resume.
    _pausedForAd = false;
    if (_isEnable) s->UnPause();
}
