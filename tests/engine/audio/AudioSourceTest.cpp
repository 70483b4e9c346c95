// The AudioSource component over the world's device, with clips loaded by resource path.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/GameObject.h"
#include "tests/engine/audio/SoundFiles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {
// Gives each test a resource root with one generated 0.5 s WAV and puts a null device into the
// test world. The pointer kept in the fixture does not own the device.
class AudioSourceTest : public testing_support::WorldTest {
protected:
    std::filesystem::path root;
    NullAudioDevice* device = nullptr;
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // directory, which TearDown deletes.
        root = std::filesystem::temp_directory_path() / ("sky-audio-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Audio");
        auto wav = sound_files::SineWav(0.5);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a clip is loaded from it.
        std::ofstream(root / "Audio" / "Win.wav", std::ios::binary)
            .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
        Resources::SetRoots({root.string()});
        auto d = std::make_unique<NullAudioDevice>();
        // Taken before the move below, since the unique_ptr is empty afterwards.
        device = d.get();
        InstallAudio(world(), std::move(d));
    }
    void TearDown() override { std::filesystem::remove_all(root); }
};
}  // namespace

TEST_F(AudioSourceTest, PlaysAClipByResourcePathUntilItEnds) {
    auto clip = Resources::Load<AudioClipAsset>("audio/win");  // any letter case
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), 0.5, 1e-3);
    GameObject* go = GameObject::Create("sound");
    auto* src = go->AddComponent<AudioSource>();
    // Leaves the explicit Play as the one thing that starts sound, so the voice count below is
    // exactly 1.
    src->playOnAwake = false;
    src->SetClip(clip);
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(device->ActiveVoices(), 1);
    // The clip has to end between step 29 and step 31. With steps of 1/60 s those are 0.483 s and
    // 0.517 s, on either side of 0.5 s.
    Step(29);
    EXPECT_TRUE(src->isPlaying());
    Step(2);
    EXPECT_FALSE(src->isPlaying()) << "a one-shot length of 0.5 s has passed";
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStopsItsVoices) {
    auto clip = Resources::Load<AudioClipAsset>("Audio/Win");
    GameObject* go = GameObject::Create("music");
    auto* src = go->AddComponent<AudioSource>();
    src->SetLoop(true);
    src->SetClip(clip);
    src->Play();
    src->PlayOneShot(clip, 0.5f);
    EXPECT_EQ(device->ActiveVoices(), 2);
    // Deactivating the object must end the looping main voice and the one-shot alike.
    go->SetActive(false);
    EXPECT_EQ(device->ActiveVoices(), 0);
    go->SetActive(true);
    src->Play();
    Destroy(go);
    // The voice count is read after a step, which gives the world a frame to carry out the
    // destruction.
    Step(1);
    EXPECT_EQ(device->ActiveVoices(), 0);
}

TEST_F(AudioSourceTest, AMissingClipLogsOnceAndPlaysNothing) {
    testing_support::ExpectErrors allow;
    EXPECT_FALSE(Resources::Load<AudioClipAsset>("Audio/Nope"));
    // The repeated load fails again but must not log again, so the count below stays at 1.
    EXPECT_FALSE(Resources::Load<AudioClipAsset>("Audio/Nope"));
    EXPECT_EQ(testing_support::CountLogs("Audio/Nope", LogLevel::Error), 1);
    auto* src = GameObject::Create("s")->AddComponent<AudioSource>();
    src->Play();
    EXPECT_FALSE(src->isPlaying());
}
