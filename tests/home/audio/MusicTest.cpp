// The music as the game plays it (HomeSceneTest.h, whose audio device records what starts): the home
// track after the speed-x2 controller's start-up event, the speed-x2 track while a run goes, the
// setting off and on, an ad's pause, and the battle's own music after the home music stops.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "home/audio/GamingSoundController.h"
#include "home/audio/Music.h"
#include "home/boosts/SpeedX2Controller.h"
#include "tests/home/controller/HomeSceneTest.h"

namespace {

class MusicTest : public home_scene_test::HomeSceneTest {
protected:
    // The track the music source plays ("" when silent).
    static std::string Track() {
        Music* m = Music::Ins();
        engine::AudioSource* s = m ? m->audioSource.get() : nullptr;
        if (!s || !s->isPlaying() || !s->clip) return "";
        for (const char* path : {"Audio/MainBgm", "Audio/SpeedX2Bgm"}) {
            auto clip = engine::Resources::Load<engine::AudioClipAsset>(path);
            if (clip && clip->clip == s->clip->clip) return path;
        }
        return "(other)";
    }
};

TEST_F(MusicTest, HomeTrackStartsOnTheStartEventAndFollowsSpeedX2) {
    Boot();
    ASSERT_NE(Music::Ins(), nullptr);
    EXPECT_EQ(Track(), "");  // nothing before the speed-x2 controller's event
    Seconds(0.2);
    EXPECT_EQ(Track(), "Audio/MainBgm");
    EXPECT_EQ(Played("Audio/MainBgm"), 1);
    SpeedX2Controller::Ins()->AddTime(150);
    EXPECT_EQ(Track(), "Audio/SpeedX2Bgm");
    SpeedX2Controller::Ins()->AddTime(150);  // an extension does not restart the track
    EXPECT_EQ(Played("Audio/SpeedX2Bgm"), 1);
    Seconds(301);
    EXPECT_EQ(Track(), "Audio/MainBgm");
    EXPECT_EQ(Played("Audio/MainBgm"), 2);  // from its beginning again
}

TEST_F(MusicTest, MusicSwitchedOffPlaysNothingUntilSwitchedOnAgain) {
    QuibPlugin::PlayerPrefsAES::SetBool(Music::kMusicKey, false);
    Boot();
    Seconds(0.2);
    EXPECT_EQ(Track(), "");
    EXPECT_EQ(Music::Ins()->currentType(), Music::Type::MainMusic);
    SpeedX2Controller::Ins()->AddTime(150);
    EXPECT_EQ(Track(), "");
    EXPECT_EQ(Played("Audio/SpeedX2Bgm"), 0);
    Music::Ins()->SetEnabled(true, true);
    EXPECT_EQ(Track(), "Audio/SpeedX2Bgm");
    EXPECT_TRUE(QuibPlugin::PlayerPrefsAES::GetBool(Music::kMusicKey, false));
    Music::Ins()->SetEnabled(false, true);
    EXPECT_EQ(Track(), "");
    Restart();
    Seconds(0.2);
    EXPECT_EQ(Track(), "");  // the setting outlives the run
}

TEST_F(MusicTest, AnAdPausesTheMusicAndResumesOnlyWhatItPaused) {
    Boot();
    Seconds(0.2);
    ASSERT_EQ(Track(), "Audio/MainBgm");
    Vorlash::Utils::Hooks& hooks = Vorlash::Utils::Links();
    ASSERT_TRUE(hooks.adStart && hooks.adFinish);
    hooks.adStart();
    EXPECT_EQ(Track(), "");
    hooks.adFinish();
    EXPECT_EQ(Track(), "Audio/MainBgm");
    EXPECT_EQ(Played("Audio/MainBgm"), 1);  // resumed, not restarted
    // Music switched off during the ad: the resume starts nothing.
    hooks.adStart();
    Music::Ins()->SetEnabled(false, true);
    hooks.adFinish();
    EXPECT_EQ(Track(), "");
    // A stopped source is not started by an ad's end.
    Music::Ins()->SetEnabled(true, true);
    Music::Ins()->Stop();
    hooks.adStart();
    hooks.adFinish();
    EXPECT_EQ(Track(), "");
}

TEST_F(MusicTest, ABattleStopsTheHomeMusicAndPlaysItsOwnWhenMusicIsOn) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "music on" : "music off");
        QuibPlugin::PlayerPrefsAES::SetBool(Music::kMusicKey, on);
        if (on) Boot();
        else Restart();
        GameData::Ins()->CombatHelp = true;
        Seconds(0.2);
        HomeController::Ins()->PlayGame();
        Seconds(0.5);
        EXPECT_EQ(Track(), "");
        GamingSoundController* battle = GamingSoundController::Ins();
        ASSERT_NE(battle, nullptr);
        engine::AudioSource* bgm = battle->BGMSource.get();
        ASSERT_NE(bgm, nullptr);
        EXPECT_EQ(bgm->isPlaying(), on);
    }
}

}  // namespace
