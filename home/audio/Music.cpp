#include "home/audio/Music.h"

#include "foundation/security/PlayerPrefsAES.h"

void Music::UpdateSetting() {
    musicOn = QuibPlugin::PlayerPrefsAES::GetInt(kMusicKey, 1) != 0;
    if (!musicOn) playing = false;
}
