/*
 * Checks the device that plays no sound but keeps time: voices advance through Update, end, loop,
 * pause and give up their slot when the device is full. The later tests depend on handles staying
 * distinct when a slot is reused, since stale handles are used on purpose. Clips are either built
 * directly with a chosen length or loaded from generated files, where the length comes from the
 * headers.
 */
#include "engine/audio/NullAudioDevice.h"

#include "tests/engine/audio/SoundFiles.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

std::shared_ptr<const AudioClip> Clip(const char* name, double seconds) {
    return std::make_shared<const AudioClip>(name, seconds, 1, 8000);
}

// Frames of a fixed delta, as the frame loop would call Update.
void Advance(AudioDevice& d, int frames, float dt = 0.1f) {
    for (int i = 0; i < frames; ++i) d.Update(dt);
}

}  // namespace

TEST(NullAudioDevice, OneShotEndsAfterItsLengthLoopWrapsPauseHoldsTheClock) {
    NullAudioDevice d;
    auto shot = Clip("shot", 1.0);
    VoiceHandle once = d.Play(shot, 0.5f, false);
    // After 0.9 s this 0.75 s loop has wrapped once and stands at 0.9 - 0.75 = 0.15 s.
    VoiceHandle music = d.Play(Clip("music", 0.75), 1.0f, true);
    VoiceHandle held = d.Play(shot, 1.0f, false);
    d.Pause(held);
    EXPECT_EQ(d.GetState(held), VoiceState::Paused);
    EXPECT_EQ(d.ActiveVoices(), 3);

    Advance(d, 9);  // 0.9 s
    EXPECT_TRUE(d.IsPlaying(once));
    EXPECT_NEAR(d.GetTime(once), 0.9, 1e-5);
    EXPECT_NEAR(d.GetTime(music), 0.15, 1e-5);
    Advance(d, 1);  // 1.0 s: the one-shot has played all of its clip
    EXPECT_EQ(d.GetState(once), VoiceState::Stopped);
    EXPECT_EQ(d.GetClip(once), nullptr) << "a finished voice's handle is stale";
    EXPECT_EQ(d.GetVolume(once), 0.0f);
    EXPECT_TRUE(d.IsPlaying(music));
    EXPECT_TRUE(d.IsLooping(music));
    EXPECT_EQ(d.GetState(held), VoiceState::Paused);
    EXPECT_EQ(d.GetTime(held), 0.0) << "a paused voice does not advance";

    d.Resume(held);
    Advance(d, 5);
    EXPECT_TRUE(d.IsPlaying(held));
    // Together with the five frames before, this is 1.1 s of playing time for a 1.0 s clip; the
    // paused second does not count.
    Advance(d, 6);
    EXPECT_FALSE(d.IsPlaying(held));
    EXPECT_EQ(d.ActiveVoices(), 1);
    d.Stop(music);
    EXPECT_EQ(d.ActiveVoices(), 0);
}

TEST(NullAudioDevice, FullDeviceStealsTheOldestOneShotNeverALoop) {
    NullAudioDevice d(4);
    // No Update is called in this test, so voices can stop only by being stolen or by Stop.
    auto shot = Clip("shot", 10.0);
    // The oldest voice of all is a loop, so choosing by age alone would wrongly take this one.
    VoiceHandle loopA = d.Play(Clip("music", 5), 1, true);
    VoiceHandle first = d.Play(shot, 1, false);
    VoiceHandle second = d.Play(shot, 1, false);
    VoiceHandle loopB = d.Play(Clip("engine", 5), 1, true);
    ASSERT_EQ(d.ActiveVoices(), 4);

    VoiceHandle third = d.Play(shot, 0.3f, false);
    ASSERT_TRUE(third);
    EXPECT_EQ(d.GetState(first), VoiceState::Stopped) << "the oldest one-shot gave up its voice";
    EXPECT_TRUE(d.IsPlaying(second));
    EXPECT_TRUE(d.IsPlaying(loopA));
    EXPECT_TRUE(d.IsPlaying(loopB));
    // The slot is the same, so a handle must carry more than its slot number to tell the two
    // sounds apart.
    EXPECT_NE(third, first) << "a reused voice gets a new handle";
    EXPECT_EQ(third.slot, first.slot);
    // The old handle no longer reaches the voice that now lives in its slot.
    d.SetVolume(first, 1.0f);
    // Stop and SetVolume through the stale handle must be ignored; otherwise third would be
    // silenced or raised to 1.0.
    d.Stop(first);
    EXPECT_TRUE(d.IsPlaying(third));
    EXPECT_FLOAT_EQ(d.GetVolume(third), 0.3f);

    // Age follows the order of starting, not the slot: third sits in the slot of first but is
    // younger than second, so second goes.
    VoiceHandle fourth = d.Play(shot, 1, false);
    EXPECT_EQ(d.GetState(second), VoiceState::Stopped);
    EXPECT_TRUE(d.IsPlaying(third));
    EXPECT_TRUE(d.IsPlaying(fourth));
    EXPECT_EQ(d.ActiveVoices(), 4);
}

TEST(NullAudioDevice, WhenEveryVoiceLoopsANewSoundIsDroppedWithOneWarning) {
    NullAudioDevice d(2);
    d.Play(Clip("a", 1), 1, true);
    d.Play(Clip("b", 1), 1, true);
    EXPECT_FALSE(d.Play(Clip("c", 1), 1, false));
    EXPECT_FALSE(d.Play(Clip("d", 1), 1, true));
    // Two sounds were dropped above, one plain and one looping, but the warning is not repeated.
    EXPECT_EQ(testing_support::CountLogs("voices loop", LogLevel::Warning), 1);
    EXPECT_FALSE(d.Play(nullptr, 1, false));
}

TEST(NullAudioDevice, LoadsClipLengthsFromFileHeaders) {
    NullAudioDevice d;
    sound_files::Bytes wav = sound_files::SineWav(0.3, 8000, 2);
    auto clip = d.LoadClipFromMemory(wav, "beep");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "beep");
    EXPECT_NEAR(clip->length(), 0.3, 1e-9);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 8000);
    // Samples are counted per channel: 0.3 s at 8000 Hz is 2400, not 4800 for the two channels.
    EXPECT_EQ(clip->samples(), 2400);
    VoiceHandle v = d.Play(clip, 1, false);
    Advance(d, 2);
    EXPECT_TRUE(d.IsPlaying(v));
    Advance(d, 1);
    EXPECT_FALSE(d.IsPlaying(v));

    // A Vorbis granule position counts samples, so 66150 / 22050 gives 3.0 s.
    auto ogg = d.LoadClipFromMemory(sound_files::FakeOgg("vorbis", 2, 22050, 22050 * 3), "music");
    ASSERT_TRUE(ogg);
    EXPECT_NEAR(ogg->length(), 3.0, 1e-9);

    testing_support::ExpectErrors guard;
    // Repeated 0x42 bytes match neither a RIFF nor an OggS tag.
    sound_files::Bytes junk(64, 0x42);
    EXPECT_EQ(d.LoadClipFromMemory(junk, "junk"), nullptr);
    EXPECT_TRUE(testing_support::LogContains("cannot load clip 'junk'"));
    // The error has to contain the path, so that a missing file can be found from the log.
    EXPECT_EQ(d.LoadClip("/nonexistent/boom.wav"), nullptr);
    EXPECT_TRUE(testing_support::LogContains("/nonexistent/boom.wav"));
}
