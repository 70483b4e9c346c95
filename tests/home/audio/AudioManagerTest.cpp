// The generic audio set (never started by the game) over the recording audio device of
// HomeSceneTest.h: a player's stored volume, one-shot and looping play, the refused clip, the
// random music and its pause for a video; the two clip holders filled from a template.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateValidator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "home/audio/AudioManager.h"
#include "home/audio/ClipHolders.h"
#include "tests/home/controller/HomeSceneTest.h"
#include "tests/support/LogCapture.h"

namespace {

class AudioManagerTest : public home_scene_test::HomeSceneTest {
protected:
    AudioManagerTest() { Boot(); }
    // A player on a new object with its source; `loop` for a music source.
    static UI::AudioPlayer* MakePlayer(const char* name, const char* key, float def, bool loop) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetActive(false);
        auto* source = go->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source->loop = loop;
        auto* p = go->AddComponent<UI::AudioPlayer>();
        p->saveKey = key;
        p->defalutVol = def;
        go->SetActive(true);
        return p;
    }
    static bool Plays(UI::AudioPlayer* p, const char* path) {
        auto clip = engine::Resources::Load<engine::AudioClipAsset>(path);
        engine::AudioSource* s = p->source();
        return s && s->isPlaying() && s->clip && clip && s->clip->clip == clip->clip;
    }
};

TEST_F(AudioManagerTest, APlayerKeepsItsVolumeAndPlaysOnceOrInItsLoop) {
    UI::AudioPlayer* sfx = MakePlayer("Sfx", "SfxVol", 0.5f, false);
    EXPECT_FLOAT_EQ(sfx->Vol(), 0.5f) << "no stored volume: the default";
    sfx->SetVol(0.8f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("SfxVol", 0), 0.8f);
    EXPECT_FLOAT_EQ(sfx->source()->volume, 0.8f);
    const int before = static_cast<int>(shots->size());
    {
        testing_support::ExpectErrors bad;
        sfx->Play(std::shared_ptr<engine::AudioClipAsset>());  // refused, logged
        sfx->Play("Audio/NoSuchClip");
    }
    EXPECT_EQ(static_cast<int>(shots->size()), before);
    EXPECT_EQ(testing_support::CountLogs("argument error: no clip", engine::LogLevel::Error), 2);
    sfx->Play("Audio/Win");
    EXPECT_EQ(Played("Audio/Win"), 1);
    EXPECT_EQ(sfx->source()->clip, nullptr) << "a one-shot leaves the source's clip alone";

    UI::AudioPlayer* music = MakePlayer("Music", "MusicVol", 1.0f, true);
    music->Play("Audio/MainBgm");
    EXPECT_TRUE(Plays(music, "Audio/MainBgm"));
    music->Play("Audio/GameBgm");
    EXPECT_TRUE(Plays(music, "Audio/GameBgm")) << "a looping source changes its track";
    music->SetVol(0);
    EXPECT_FALSE(music->source()->isPlaying()) << "volume 0 stops it";
    music->Play("Audio/MainBgm");
    EXPECT_FALSE(music->source()->isPlaying()) << "nothing plays at volume 0";

    // Another player of the same key starts from the stored volume.
    EXPECT_FLOAT_EQ(MakePlayer("Sfx2", "SfxVol", 0.5f, false)->Vol(), 0.8f);
}

TEST_F(AudioManagerTest, RandomMusicPausesForAVideoOnlyAtFullVolume) {
    engine::GameObject* go = engine::GameObject::Create("AudioManager");
    auto* manager = go->AddComponent<UI::AudioManager>();
    UI::AudioPlayer* music = MakePlayer("Music", "MusicVol", 1.0f, true);
    manager->MusicPlayer = music;
    manager->MusicList = {"Audio/MainBgm", "Audio/GameBgm"};
    engine::Random::InitState(7);
    int main = 0, game = 0;
    for (int i = 0; i < 20; ++i) {
        manager->PlayRandomMusic();
        main += Plays(music, "Audio/MainBgm");
        game += Plays(music, "Audio/GameBgm");
    }
    EXPECT_EQ(main + game, 20);
    EXPECT_GT(main, 0);
    EXPECT_GT(game, 0);

    manager->VideoPlayStart();
    EXPECT_TRUE(manager->musicIsOn);
    EXPECT_FALSE(music->source()->isPlaying());
    manager->VideoPlayCancel();
    EXPECT_TRUE(music->source()->isPlaying());

    music->SetVol(0.5f);
    manager->PlayRandomMusic();
    manager->VideoPlayStart();
    EXPECT_FALSE(manager->musicIsOn);
    EXPECT_TRUE(music->source()->isPlaying()) << "quieter music goes on under the video";
    music->source()->Stop();
    manager->VideoPlayCancel();
    EXPECT_FALSE(music->source()->isPlaying()) << "music that was not on is not started";

    manager->MusicList.clear();
    manager->PlayRandomMusic();  // nothing to pick: a warning, nothing else
}

}  // namespace

// Each holder keeps its clips in the template's order, the slot of a missing clip empty (and logged)
// so that the later ones keep their index.
TEST_F(AudioManagerTest, ClipHoldersKeepTheirClipsByIndexFromATemplate) {
    auto doc = engine::json::Parse(R"({"template": {"name": "Clips", "components": [
        {"type": "OtherSound", "audioClips": ["Audio/GetItem"]},
        {"type": "ButtonSound", "audioClips": ["Audio/NoSuchClip", "Audio/Win"]}]}})");
    ASSERT_TRUE(doc.has_value());
    engine::GameObject* go = nullptr;
    {
        testing_support::ExpectErrors bad;
        // Types and fields known to the registry: only the missing clip is reported.
        const std::vector<std::string> issues = engine::ValidateTemplateJson(*doc, "test");
        EXPECT_FALSE(issues.empty());
        for (const std::string& issue : issues) EXPECT_NE(issue.find("Audio/NoSuchClip"), std::string::npos) << issue;
        std::shared_ptr<engine::Template> tpl = engine::Template::FromJson(*doc, "test");
        ASSERT_NE(tpl, nullptr);
        go = engine::Instantiate(*tpl, nullptr);
    }
    ASSERT_NE(go, nullptr);
    auto same = [](const std::shared_ptr<engine::AudioClipAsset>& a, const char* path) {
        auto b = engine::Resources::Load<engine::AudioClipAsset>(path);
        return a && b && a->clip == b->clip;
    };
    auto* other = go->GetComponent<UI::OtherSound>();
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(other->audioClips.size(), 1u);
    EXPECT_TRUE(same(other->audioClips[static_cast<int>(UI::OtherSound::Type::CoinCollected)], "Audio/GetItem"));
    auto* button = go->GetComponent<UI::ButtonSound>();
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->audioClips.size(), 2u);
    EXPECT_EQ(button->audioClips[static_cast<int>(UI::ButtonSound::Type::Def)], nullptr);
    EXPECT_TRUE(same(button->audioClips[static_cast<int>(UI::ButtonSound::Type::Gratz)], "Audio/Win"));
}
