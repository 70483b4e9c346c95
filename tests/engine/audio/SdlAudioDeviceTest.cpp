/*
 * Runs SdlAudioDevice on SDL's dummy driver, which needs no sound hardware, and checks loading,
 * voice control, stealing and the silent fallback. The driver is chosen through an environment
 * variable, so it must be set before a device is constructed; the fixture does this with a
 * ScopedAudioDriver member. Clips are real WAV files written to a temporary directory. Most are 20
 * s or longer because the mixer may run in real time, while the fallback test uses a short clip
 * and advances time through Update.
 */
#include "engine/audio/AudioSourceState.h"
#include "engine/audio/SdlAudioDevice.h"

#include "tests/engine/audio/SoundFiles.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Runs with SDL_AUDIODRIVER set as the test wants, and restores it after.
class ScopedAudioDriver {
public:
    explicit ScopedAudioDriver(const char* driver) {
        // The old value is copied into a string because setenv may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    // Instances can be nested: they are destroyed in reverse order, so each one puts back what it
    // found.
    ~ScopedAudioDriver() {
        if (old_)
            setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

private:
    // Empty means the variable was not set at all, which differs from being set to an empty
    // string; the destructor then removes it.
    std::optional<std::string> old_;
};

class SdlAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A directory per process, so parallel test runs do not delete each other's files.
        dir = fs::temp_directory_path() / ("inputaudio_sdl_audio_" + std::to_string(getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // A sine tone long enough that nothing ends on its own during a test.
    std::string WriteSine(const char* name, double seconds, int rate, int channels) {
        fs::path file = dir / name;
        sound_files::Bytes b = sound_files::SineWav(seconds, rate, channels);
        // The stream closes when the function returns, so the file is complete by the time a
        // caller passes the path to LoadClip.
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
        return file.string();
    }

    // Built with the fixture, before a test body can open a device, and restored after the body's
    // devices are gone.
    ScopedAudioDriver driver{"dummy"};
    fs::path dir;
};

}  // namespace

TEST_F(SdlAudioDeviceTest, DummyDriverOpensAndPlaysAGeneratedWav) {
    SdlAudioDevice device(4);
    ASSERT_TRUE(device.IsOpen());
    EXPECT_FALSE(device.IsSilent());
    auto clip = device.LoadClip(WriteSine("tone.wav", 20.0, 8000, 1));
    ASSERT_TRUE(clip);
    // Without a name argument the clip is called after the file, with directory and extension
    // removed.
    EXPECT_EQ(clip->name(), "tone");
    EXPECT_EQ(clip->channels(), 1) << "the file's format, not the device's";
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_NEAR(clip->length(), 20.0, 0.01);

    VoiceHandle v = device.Play(clip, 0.25f, false);
    ASSERT_TRUE(v);
    EXPECT_EQ(device.GetState(v), VoiceState::Playing);
    EXPECT_FLOAT_EQ(device.GetVolume(v), 0.25f);
    device.Pause(v);
    EXPECT_EQ(device.GetState(v), VoiceState::Paused);
    // Update is where ended voices are noticed, so a paused one must survive it and still be
    // resumable.
    device.Update(0.016f);
    EXPECT_EQ(device.GetState(v), VoiceState::Paused) << "a paused channel is not taken for finished";
    device.Resume(v);
    EXPECT_EQ(device.GetState(v), VoiceState::Playing);
    device.SetVolume(v, 0.75f);
    EXPECT_FLOAT_EQ(device.GetVolume(v), 0.75f);
    device.Stop(v);
    EXPECT_EQ(device.GetState(v), VoiceState::Stopped);
    EXPECT_EQ(device.ActiveVoices(), 0);
}

TEST_F(SdlAudioDeviceTest, VoicesAreCappedAndTheOldestOneShotIsStolen) {
    SdlAudioDevice device(3);
    ASSERT_TRUE(device.IsOpen());
    auto tone = device.LoadClip(WriteSine("tone.wav", 30.0, 8000, 1));
    ASSERT_TRUE(tone);
    // The loop is the oldest voice, yet the fourth Play must take a, the oldest that does not
    // loop.
    VoiceHandle music = device.Play(tone, 1, true);
    VoiceHandle a = device.Play(tone, 1, false);
    VoiceHandle b = device.Play(tone, 1, false);
    EXPECT_EQ(device.ActiveVoices(), 3);
    VoiceHandle c = device.Play(tone, 1, false);
    ASSERT_TRUE(c);
    EXPECT_EQ(device.GetState(a), VoiceState::Stopped);
    EXPECT_TRUE(device.IsPlaying(b));
    EXPECT_TRUE(device.IsPlaying(c));
    EXPECT_TRUE(device.IsPlaying(music));
    EXPECT_EQ(device.ActiveVoices(), 3);
    // Unlike stealing, StopAll also ends looping voices.
    device.StopAll();
    EXPECT_EQ(device.ActiveVoices(), 0);
    EXPECT_FALSE(device.IsPlaying(music));
}

TEST_F(SdlAudioDeviceTest, SourceStateDrivesTheMixer) {
    SdlAudioDevice device;
    ASSERT_TRUE(device.IsOpen());
    // The second argument replaces the name that would come from the file.
    auto stereo = device.LoadClip(WriteSine("stereo.wav", 20.0, 22050, 2), "bgm");
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->name(), "bgm");
    EXPECT_EQ(stereo->channels(), 2);
    // Declared after the device and so destroyed before it, which lets the source still reach the
    // device when it shuts down.
    AudioSourceState source(device);
    source.SetClip(stereo);
    source.SetLoop(true);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    source.SetMute(true);
    EXPECT_TRUE(source.isPlaying());
    // Muting sets the voice's volume to 0 on the device but leaves the voice running, so isPlaying
    // stays true.
    EXPECT_EQ(device.GetVolume(source.voice()), 0.0f);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(SdlAudioDeviceTest, UndecodableDataIsAnErrorAndClipsOfOtherDevicesDoNotPlay) {
    SdlAudioDevice device;
    ASSERT_TRUE(device.IsOpen());
    {
        testing_support::ExpectErrors guard;
        sound_files::Bytes junk(256, 0x42);
        EXPECT_EQ(device.LoadClipFromMemory(junk, "junk"), nullptr);
        EXPECT_TRUE(testing_support::LogContains("cannot decode clip 'junk'"));
    }
    // Built directly, this clip has a name and a length but no samples that the mixer could play.
    auto foreign = std::make_shared<const AudioClip>("foreign", 1.0, 1, 8000);
    EXPECT_FALSE(device.Play(foreign, 1, false));
    EXPECT_TRUE(testing_support::LogContains("not loaded by this device", LogLevel::Warning));
}

TEST_F(SdlAudioDeviceTest, WithoutSoundOutputItWarnsOnceAndActsAsTheNullDevice) {
    // Overrides the fixture's dummy driver for this test. SDL knows no driver of this name, so
    // opening the audio fails.
    ScopedAudioDriver none("no-such-driver");
    SdlAudioDevice device(2);
    EXPECT_FALSE(device.IsOpen());
    EXPECT_TRUE(device.IsSilent());
    EXPECT_EQ(testing_support::CountLogs("playing silently", LogLevel::Warning), 1);
    auto clip = device.LoadClip(WriteSine("short.wav", 0.2, 8000, 1));
    ASSERT_TRUE(clip);
    // The tolerance is tighter than for decoded clips: 1600 frames / 8000 Hz is 0.2 s straight
    // from the header.
    EXPECT_NEAR(clip->length(), 0.2, 1e-9);
    VoiceHandle v = device.Play(clip, 1, false);
    EXPECT_TRUE(device.IsPlaying(v));
    device.Update(0.1f);
    EXPECT_TRUE(device.IsPlaying(v));
    // Two updates of 0.1 s make up the whole 0.2 s clip, so it ends here without any real time
    // having to pass.
    device.Update(0.1f);
    EXPECT_FALSE(device.IsPlaying(v)) << "the fallback keeps time like the null device";
    // Loading and playing on the silent device must not repeat the warning given at construction.
    EXPECT_EQ(testing_support::CountLogs("playing silently", LogLevel::Warning), 1);
}
