/*
 * Drives AudioSourceState against a NullAudioDevice whose clock moves only through Update, so the
 * timing of playback is decided by the test. The source is commanded through its own methods, and
 * the effect is read back both from the source and from the device's voices. The fixture owns the
 * device and two clips; each test makes its sources locally, so they are destroyed while the
 * device still exists.
 */
#include "engine/audio/AudioSourceState.h"
#include "engine/audio/NullAudioDevice.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class AudioSourceStateTest : public ::testing::Test {
protected:
    static std::shared_ptr<const AudioClip> Clip(const char* name, double seconds) {
        return std::make_shared<const AudioClip>(name, seconds, 2, 44100);
    }
    // One frame is 0.1 s, so the 2 s music lasts 20 frames and the 0.5 s click lasts 5.
    void Advance(int frames) {
        for (int i = 0; i < frames; ++i) device.Update(0.1f);
    }
    NullAudioDevice device{8};
    std::shared_ptr<const AudioClip> music = Clip("music", 2.0);
    std::shared_ptr<const AudioClip> click = Clip("click", 0.5);
};

}  // namespace

TEST_F(AudioSourceStateTest, PlayRestartsTheClipOnOneVoiceAndStopEndsIt) {
    AudioSourceState s(device);
    s.SetClip(music);
    s.SetVolume(0.8f);
    s.Play();
    ASSERT_TRUE(s.isPlaying());
    VoiceHandle first = s.voice();
    EXPECT_FLOAT_EQ(device.GetVolume(first), 0.8f);
    EXPECT_FALSE(device.IsLooping(first));
    Advance(5);
    s.Play();  // from the beginning, not a second voice
    EXPECT_EQ(device.ActiveVoices(), 1);
    EXPECT_EQ(device.GetTime(s.voice()), 0.0);
    // These 19 frames count from the second Play. Had the clock kept the 5 frames played before
    // it, the clip would have ended already.
    Advance(19);
    EXPECT_TRUE(s.isPlaying());
    Advance(1);
    EXPECT_FALSE(s.isPlaying()) << "a clip that does not loop ends";

    s.SetLoop(true);
    s.Play();
    EXPECT_TRUE(device.IsLooping(s.voice()));
    // Five seconds is two and a half passes of the 2 s clip, so the voice must have wrapped to be
    // still playing.
    Advance(50);
    EXPECT_TRUE(s.isPlaying());
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(device.ActiveVoices(), 0);
}

TEST_F(AudioSourceStateTest, MuteKeepsPlayingSilentlyAndVolumeReachesOneShots) {
    AudioSourceState s(device);
    s.SetClip(music);
    s.SetLoop(true);
    s.SetVolume(0.5f);
    s.Play();
    s.PlayOneShot(click, 0.5f);
    ASSERT_EQ(device.ActiveVoices(), 2);
    VoiceHandle main = s.voice();

    s.SetMute(true);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(device.GetVolume(main), 0.0f);
    s.PlayOneShot(click);  // started muted: silent too
    // Three frames are shorter than the 0.5 s click, so both one-shots are still alive when their
    // volumes are counted below.
    Advance(3);
    EXPECT_TRUE(device.IsPlaying(main));
    EXPECT_NEAR(device.GetTime(main), 0.3, 1e-5) << "muted sound goes on in time";
    s.SetMute(false);
    EXPECT_FLOAT_EQ(device.GetVolume(main), 0.5f);

    s.SetVolume(2.0f);  // clamped
    EXPECT_FLOAT_EQ(s.volume(), 1.0f);
    EXPECT_FLOAT_EQ(device.GetVolume(main), 1.0f);
    int scaledHalf = 0, full = 0;
    for (VoiceHandle h : device.ActiveHandles()) {
        // The music voice also stands at 1.0 by now and would be counted as a full-volume
        // one-shot.
        if (device.GetClip(h)->name() != "click") continue;
        float v = device.GetVolume(h);
        // Exact comparison works because 0.5 and 1.0 have exact float values. The first click is
        // 0.5 scale times 1.0 source volume; the one started muted has the default scale and comes
        // up at 1.0.
        if (v == 0.5f) ++scaledHalf;
        if (v == 1.0f) ++full;
    }
    EXPECT_EQ(scaledHalf, 1) << "the one-shot at scale 0.5 follows the source volume";
    EXPECT_EQ(full, 1);
}

TEST_F(AudioSourceStateTest, OneShotsOverlapThePauseHoldsAllAndStopEndsAll) {
    AudioSourceState s(device);
    s.PlayOneShot(click);
    s.PlayOneShot(click);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_FALSE(s.voice()) << "one-shots leave the main voice alone";
    EXPECT_EQ(device.ActiveVoices(), 2);

    s.Pause();
    EXPECT_FALSE(s.isPlaying());
    // One second is twice the click's length, so a clock that ran during the pause would have
    // ended both.
    Advance(10);
    EXPECT_EQ(device.ActiveVoices(), 2) << "paused one-shots do not run out";
    s.UnPause();
    EXPECT_TRUE(s.isPlaying());
    // After the pause the clicks still need their full 0.5 s, which is these five frames.
    Advance(5);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(device.ActiveVoices(), 0);

    // Finished one-shots are forgotten, so a long run of them keeps only the live ones.
    for (int i = 0; i < 100; ++i) {
        s.PlayOneShot(click);
        Advance(5);
    }
    EXPECT_EQ(device.ActiveVoices(), 0);

    s.SetClip(music);
    s.Play();
    s.PlayOneShot(click);
    // Stop has to end the main voice and the one-shot together, although voice() names only the
    // main one.
    s.Stop();
    EXPECT_EQ(device.ActiveVoices(), 0);
}

TEST_F(AudioSourceStateTest, AwakeClipChangeAndDestructionStopTheRightVoices) {
    {
        // The inner scope ends this source while it has a main voice and a one-shot playing, so
        // the count after it shows what the destructor stops.
        AudioSourceState s(device);
        s.SetClip(music);
        s.SetPlayOnAwake(false);
        s.Awake();
        EXPECT_FALSE(s.isPlaying());
        s.SetPlayOnAwake(true);
        s.Awake();
        EXPECT_TRUE(s.isPlaying());
        s.SetClip(music);  // the same clip: nothing changes
        EXPECT_TRUE(s.isPlaying());
        s.SetClip(click);
        EXPECT_FALSE(s.isPlaying()) << "a new clip stops the old one";
        s.Play();
        s.PlayOneShot(click);
        EXPECT_EQ(device.ActiveVoices(), 2);
    }
    EXPECT_EQ(device.ActiveVoices(), 0) << "a destroyed source stops its sounds";

    AudioSourceState empty(device);
    // Without a clip, Play must leave the source idle rather than take a voice.
    empty.Play();
    EXPECT_FALSE(empty.isPlaying());
    empty.PlayOneShot(nullptr);
    EXPECT_TRUE(testing_support::LogContains("PlayOneShot without a clip", LogLevel::Warning));
}
