// The settings screen's four switches in the home scene as the game runs it: opened from the HUD,
// each switch tapped where it is drawn, its look, its setting and its effect in the game, and the
// settings as the next start finds them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/record/GameData.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "home/audio/Music.h"
#include "home/audio/MusicButton.h"
#include "home/audio/Sound.h"
#include "home/board/PackButton.h"
#include "home/board/ParkingManager.h"
#include "home/board/ParkingPlace.h"
#include "meta/settings/SettingDialog.h"
#include "tests/meta/MetaSceneTest.h"

namespace {

class SettingsSwitchesTest : public meta_scene_test::MetaSceneTest {
protected:
    SettingsSwitchesTest() {
        Boot();
        Script();
        Seconds(0.5);
    }
    void OpenSettings() {
        PackButton* pack = PackButton::Ins();
        ASSERT_NE(pack, nullptr);
        engine::Transform* setting = HomeController::Ins()->transform()->Find("Pack/Buttons/Setting");
        ASSERT_NE(setting, nullptr);
        if (!setting->gameObject()->activeInHierarchy()) {
            TapHud("Pack/PackBtn");
            Seconds(PackButton::MoveTime(static_cast<int>(pack->buttons.size()) - 1) + 0.1);
        }
        TapHud("Pack/Buttons/Setting");
        Seconds(0.5);
        ASSERT_NE(Screen<Meta::SettingDialog>("SettingDialog"), nullptr);
    }
    static MusicButton* Switch(const char* row) {
        auto* dialog = Screen<Meta::SettingDialog>("SettingDialog");
        engine::Transform* t = dialog ? dialog->transform()->Find(std::string("Panel/") + row + "/Switch") : nullptr;
        return t ? t->gameObject()->GetComponent<MusicButton>() : nullptr;
    }
    // The switch shows exactly one of its looks, the one of `on`.
    static void ExpectLook(const char* row, bool on) {
        MusicButton* s = Switch(row);
        ASSERT_NE(s, nullptr) << row;
        EXPECT_EQ(s->isOn(), on) << row;
        ASSERT_TRUE(s->activeObj && s->unActiveObj) << row;
        EXPECT_EQ(s->activeObj->activeSelf(), on) << row;
        EXPECT_EQ(s->unActiveObj->activeSelf(), !on) << row;
    }
    // A plane on the first combat place (the board is empty on a new record).
    static ParkingPlace* CombatWithPlane() {
        ParkingManager* board = ParkingManager::Ins();
        ParkingPlace* place = board->GetPlace(ParkingManager::PlaceNum);
        if (!place->GetPlane()) board->SpawnAPlane(0, place, false);
        place->ChangeShow(false);  // as a drop on the place does
        return place;
    }
    // A tap in the middle of the row's switch (its pivot is its right edge).
    void TapSwitch(const char* row) {
        MusicButton* s = Switch(row);
        ASSERT_NE(s, nullptr) << row;
        auto* r = dynamic_cast<engine::RectTransform*>(s->transform());
        ASSERT_NE(r, nullptr);
        const engine::Vector2 c = r->WorldRect().center();
        PointerAt(c, true);
        PointerAt(c, false);
        Frames(2);
    }
    static bool PadDrawn(ParkingPlace* p) { return p->pad() && p->pad()->enabled(); }
};

struct SwitchCase {
    const char* row;
    const char* event;
    std::function<bool()> setting;  // the setting as the game holds it
};

const SwitchCase kSwitches[] = {
    {"Sound", "设置音效开关", [] { return Sound::Ins()->IsEnabled() && !Sound::Ins()->audioSource->mute; }},
    {"Music", "设置音乐开关", [] { return Music::Ins()->IsEnabled(); }},
    {"Follow", "切换模式", [] { return GameData::Ins()->MoveFollow; }},
    {"Tarmac", "隐藏格子", [] { return GameData::Ins()->HideTarmac; }},
};

TEST_F(SettingsSwitchesTest, EachSwitchShowsFlipsAndAppliesItsSettingAndTheNextStartRestoresIt) {
    ParkingPlace* combat = CombatWithPlane();
    Seconds(0.5);
    EXPECT_FALSE(PadDrawn(combat)) << "a new record hides the pad under a plane on a combat place";
    // The home music plays (the speed-x2 controller's start-up event chose the main track).
    ASSERT_NE(Music::Ins()->audioSource.get(), nullptr);
    EXPECT_TRUE(Music::Ins()->audioSource->isPlaying());

    OpenSettings();
    for (const SwitchCase& c : kSwitches) {
        SCOPED_TRACE(c.row);
        ExpectLook(c.row, true);
        EXPECT_TRUE(c.setting());
        const int sent = Events(c.event);
        TapSwitch(c.row);
        ExpectLook(c.row, false);
        EXPECT_FALSE(c.setting());
        EXPECT_EQ(Events(c.event), sent + 1);
    }
    // Their effects in the game.
    EXPECT_FALSE(Music::Ins()->audioSource->isPlaying()) << "music switched off stops the track";
    EXPECT_TRUE(Sound::Ins()->loopAudioSource->mute);
    EXPECT_TRUE(PadDrawn(combat)) << "the tarmac shown again under the plane";
    EXPECT_FALSE(QuibPlugin::PlayerPrefsAES::GetBool(Music::kMusicKey, true));
    EXPECT_FALSE(QuibPlugin::PlayerPrefsAES::GetBool(Sound::kSoundKey, true));
    Escape();
    Seconds(0.5);

    Restart();
    Script();
    Seconds(1.5);
    CloseDialogs();  // the day's sign-in opens by itself
    EXPECT_FALSE(Music::Ins()->IsEnabled());
    EXPECT_FALSE(Music::Ins()->audioSource->isPlaying()) << "music stays off at the next start";
    EXPECT_TRUE(Sound::Ins()->audioSource->mute);
    EXPECT_FALSE(GameData::Ins()->MoveFollow);
    EXPECT_FALSE(GameData::Ins()->HideTarmac);
    ASSERT_NE(ParkingManager::Ins()->GetPlace(ParkingManager::PlaceNum)->GetPlane(), nullptr);
    EXPECT_TRUE(PadDrawn(ParkingManager::Ins()->GetPlace(ParkingManager::PlaceNum)));

    // Switched back on: the main track starts again from its beginning, the pad hides under the plane.
    OpenSettings();
    for (const SwitchCase& c : kSwitches) {
        SCOPED_TRACE(c.row);
        ExpectLook(c.row, false);
        TapSwitch(c.row);
        ExpectLook(c.row, true);
        EXPECT_TRUE(c.setting());
    }
    EXPECT_TRUE(Music::Ins()->audioSource->isPlaying());
    EXPECT_EQ(Music::Ins()->currentType(), Music::Type::MainMusic);
    EXPECT_FALSE(PadDrawn(ParkingManager::Ins()->GetPlace(ParkingManager::PlaceNum)));
}

}  // namespace
