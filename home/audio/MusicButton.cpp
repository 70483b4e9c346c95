/*
 * Turns clicks on the settings switches into changed settings. MusicButton reads its setting from
 * the owner once, in Start, and from then on keeps its own _isOn; a click flips that, redraws the
 * switch, hands the new value to the owner and reports it. A change made elsewhere therefore does
 * not show until Start runs again. The two toggle classes take their state from the base button,
 * share only the reading of the current setting, and send no report.
 */
#include "home/audio/MusicButton.h"

#include <string>

#include "data/record/GameData.h"
#include "engine/core/Log.h"
#include "home/audio/Music.h"
#include "home/audio/Sound.h"
#include "home/board/ParkingManager.h"
#include "platform/client/Client.h"
#include "platform/modules/AnalytcsModule.h"

namespace {
constexpr std::string_view kLog = "MusicButton";

void Report(const char* id, bool on) {
    GameClient::Client* client = GameClient::Client::Ins();
    // The setting is applied before this is called, so without a client or its statistics module
    // only the report is lost.
    if (!client || !client->Analytcs) return;
    GameClient::StatParams params{{"开关", on}};
    client->Analytcs->Event(id, "", &params);
}
}  // namespace

bool MusicButton::Current(MusicType type) {
    switch (type) {
        case MusicType::Music:
            if (Music* m = Music::Ins()) return m->IsEnabled();
            return true;
        case MusicType::Sound:
            if (Sound* s = Sound::Ins()) return s->IsEnabled();
            return true;
        case MusicType::FollowFinger:
            if (GameData* d = GameData::Ins()) return d->MoveFollow;
            return true;
        case MusicType::HideTarmac:
            if (GameData* d = GameData::Ins()) return d->HideTarmac;
            return true;
    }
    // Reached only when type holds a number outside the four enumerators.
    return false;
}

void MusicButton::Start() {
    MyButton::Start();
    _isOn = Current(type);
    SetStatus(_isOn);
}

void MusicButton::SetStatus(bool on) {
    // The two looks are opposites, so one shows at a time; either reference may be empty.
    if (engine::GameObject* a = activeObj.get()) a->SetActive(on);
    if (engine::GameObject* u = unActiveObj.get()) u->SetActive(!on);
}

void MusicButton::OnButtonClick() {
    MyButton::OnButtonClick();
    // Flipped before the switch below, so each case passes on the new value.
    _isOn = !_isOn;
    SetStatus(_isOn);
    switch (type) {
        case MusicType::Music:
            if (Music* m = Music::Ins()) m->SetEnabled(_isOn, true);
            else engine::Log::Warning(kLog, "no music player: the music setting is not changed");
            Report("设置音乐开关", _isOn);
            break;
        case MusicType::Sound:
            if (Sound* s = Sound::Ins()) s->SetEnabled(_isOn);
            else engine::Log::Warning(kLog, "no sound player: the sound setting is not changed");
            Report("设置音效开关", _isOn);
            break;
        case MusicType::FollowFinger:
            if (GameData* d = GameData::Ins()) {
                d->MoveFollow = _isOn;
                d->SaveGame();
            }
            Report("切换模式", _isOn);
            break;
        case MusicType::HideTarmac:
            if (GameData* d = GameData::Ins()) {
                d->HideTarmac = _isOn;
                d->SaveGame();
            }
            // The board takes the opposite of the switch: turning the hiding on calls
            // ShowAndHideCombat(false).
            if (ParkingManager* board = ParkingManager::Ins()) board->ShowAndHideCombat(!_isOn);
            Report("隐藏格子", _isOn);
            break;
    }
}

void ButtonMusicToggle::Start() {
    MyButton::Start();
    SetIsOn(MusicButton::Current(MusicButton::MusicType::Music));
}

void ButtonMusicToggle::OnButtonClick() {
    // The base click goes first, and IsOn() is read after it, so the value stored is the one the
    // toggle holds once the click is handled.
    TButton::OnButtonClick();
    if (Music* m = Music::Ins()) m->SetEnabled(IsOn(), true);
}

void ButtonSoundToggle::Start() {
    MyButton::Start();
    SetIsOn(MusicButton::Current(MusicButton::MusicType::Sound));
}

void ButtonSoundToggle::OnButtonClick() {
    TButton::OnButtonClick();
    if (Sound* s = Sound::Ins()) s->SetEnabled(IsOn());
}
