#include "home/audio/Music.h"

#include "foundation/security/PlayerPrefsAES.h"

void Music::UpdateSetting() {
    musicOn = QuibPlugin::PlayerPrefsAES::GetBool(kMusicKey, true);
    if (!musicOn) playing = false;
}
