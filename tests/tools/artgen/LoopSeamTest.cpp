// The loop-point check of the art checker: tracks whose end meets their start pass, tracks cut in
// the middle of a wave (a click each time they loop) fail, in either channel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tools/artgen/LoopSeam.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// `frames` frames at 44.1 kHz of a sine of `hz` and amplitude `amp` on channel `channel` of
// `channels`; the other channels are silent.
std::vector<int16_t> Tone(size_t frames, double hz, double amp, int channels = 1, int channel = 0) {
    std::vector<int16_t> out(frames * static_cast<size_t>(channels), 0);
    for (size_t i = 0; i < frames; ++i)
        out[i * static_cast<size_t>(channels) + static_cast<size_t>(channel)] =
            static_cast<int16_t>(std::lround(amp * std::sin(2 * kPi * hz * static_cast<double>(i) / 44100.0)));
    return out;
}

struct SeamCase {
    const char* name;
    size_t frames;
    double hz, amp;
    int channels, channel;
    bool clicks;
};

TEST(LoopSeam, AJoinClicksOnlyWhenItJumpsFarBeyondTheStepsBesideIt) {
    const SeamCase cases[] = {
        {"whole cycles of 441 Hz", 44100, 441, 16000, 1, 0, false},
        {"whole cycles, quiet", 44100, 441, 300, 1, 0, false},
        {"cut a quarter cycle short of the end", 44100 - 25, 441, 16000, 1, 0, true},
        {"cut mid-wave, low tone", 44100 - 40, 110.25, 20000, 1, 0, true},
        {"a click in the right channel only", 44100 - 25, 441, 16000, 2, 1, true},
        {"whole cycles in both channels", 44100, 441, 12000, 2, 1, false},
    };
    for (const SeamCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int16_t> s = Tone(c.frames, c.hz, c.amp, c.channels, c.channel);
        const artgen::LoopSeam seam = artgen::MeasureLoopSeam(s.data(), c.frames, c.channels);
        EXPECT_EQ(seam.clicks, c.clicks) << "jump " << seam.jump << ", steps " << seam.nearStep;
        if (c.clicks) {
            EXPECT_EQ(seam.channel, c.channel);
            EXPECT_NE(artgen::LoopSeamProblem("Audio/Track", seam).find("Audio/Track: clicks at its loop point"), std::string::npos);
        } else {
            EXPECT_TRUE(artgen::LoopSeamProblem("Audio/Track", seam).empty());
        }
    }
    // Too short to judge, or nothing at all: no click reported.
    const int16_t two[] = {0, 30000};
    EXPECT_FALSE(artgen::MeasureLoopSeam(two, 2, 1).clicks);
    EXPECT_FALSE(artgen::MeasureLoopSeam(nullptr, 100, 1).clicks);
}

}  // namespace
