// The two-sprite music and sound toggles in the home scene (HomeSceneTest.h): built from a template
// under the HUD and tapped where they are drawn, each shows its setting at start and switches it.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "home/audio/Music.h"
#include "home/audio/MusicButton.h"
#include "home/audio/Sound.h"
#include "tests/home/controller/HomeSceneTest.h"

namespace {

// Boots the home scene with sound stored off and nothing written for music, then puts one toggle
// of each kind under the HUD. Each toggle is tapped once, and the test follows the change through
// the button's own state, the audio object, the drawn picture and the stored preference. The sound
// preference has to be written before Boot, because the test is about the state the scene starts
// with.
class ToggleButtonsTest : public home_scene_test::HomeSceneTest {
protected:
    // A 200 x 100 toggle of component `type` at the HUD's centre, with the switch pictures.
    engine::GameObject* Toggle(const char* type, float y) {
        // The component type and the y offset are spliced into the template text, so `type` must
        // be a registered component name. std::to_string writes -200 as -200.000000, which is
        // still a valid JSON number.
        const std::string json = std::string(R"({"template": {"name": "Toggle", "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [200, 100],
             "anchoredPosition": [0, )") + std::to_string(y) + R"(]},
            {"type": "Image", "sprite": "Sprites/UI/Meta/SwitchOff", "raycastTarget": true},
            {"type": "Button", "onClick": []},
            {"type": ")" + type + R"(", "on": "Sprites/UI/Meta/SwitchOn", "off": "Sprites/UI/Meta/SwitchOff"}]}})";
        auto doc = engine::json::Parse(json);
        EXPECT_TRUE(doc.has_value());
        auto tpl = engine::Template::FromJson(*doc, "toggle");
        return engine::Instantiate(*tpl, HomeController::Ins()->transform());
    }
    // The press and the release go to the same point, the centre of the drawn rectangle, and one
    // more frame runs before the caller checks anything. A failed assert here leaves Tap but not
    // the calling test.
    void Tap(engine::GameObject* go) {
        auto* r = dynamic_cast<engine::RectTransform*>(go->transform());
        ASSERT_NE(r, nullptr);
        const engine::Vector2 c = r->WorldRect().center();
        PointerAt(c, true);
        PointerAt(c, false);
        Frames(1);
    }
    // Sprites are compared by address. An object without an Image gives null.
    static const engine::Sprite* Picture(engine::GameObject* go) {
        auto* img = go->GetComponent<engine::Image>();
        return img ? img->sprite().get() : nullptr;
    }
};

TEST_F(ToggleButtonsTest, MusicAndSoundTogglesShowAndSwitchTheirSettings) {
    QuibPlugin::PlayerPrefsAES::SetBool(Sound::kSoundKey, false);
    Boot();
    GameData::Ins()->CombatHelp = true;  // past the tutorial: its first step lets only the buy button answer
    Seconds(0.5);
    engine::GameObject* music = Toggle("ButtonMusicToggle", 0);
    // Toggles are 100 high, so this one covers -250 to -150 and the music toggle -50 to 50. They
    // don't overlap, and a tap reaches one of them.
    engine::GameObject* sound = Toggle("ButtonSoundToggle", -200);
    Frames(2);
    auto* m = music->GetComponent<ButtonMusicToggle>();
    auto* s = sound->GetComponent<ButtonSoundToggle>();
    ASSERT_TRUE(m && s);
    EXPECT_TRUE(m->IsOn()) << "music is on by default";
    EXPECT_FALSE(s->IsOn()) << "sound was stored off";
    // Without this check two pictures that failed to load would compare equal as null.
    ASSERT_TRUE(m->on && m->off);
    EXPECT_EQ(Picture(music), m->on.get());
    EXPECT_EQ(Picture(sound), s->off.get());

    Tap(music);
    EXPECT_FALSE(m->IsOn());
    EXPECT_FALSE(Music::Ins()->IsEnabled());
    EXPECT_FALSE(Music::Ins()->audioSource->isPlaying());
    EXPECT_EQ(Picture(music), m->off.get());
    Tap(sound);
    EXPECT_TRUE(s->IsOn());
    EXPECT_TRUE(Sound::Ins()->IsEnabled());
    EXPECT_FALSE(Sound::Ins()->audioSource->mute);
    EXPECT_EQ(Picture(sound), s->on.get());
    // Each fallback is the opposite of the expected value, so a key that was not stored fails the
    // check.
    EXPECT_TRUE(QuibPlugin::PlayerPrefsAES::GetBool(Sound::kSoundKey, false));
    EXPECT_FALSE(QuibPlugin::PlayerPrefsAES::GetBool(Music::kMusicKey, true));
}

}  // namespace
