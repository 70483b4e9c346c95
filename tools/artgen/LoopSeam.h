#pragma once
// The join of a looping track: where its last sample meets its first again. A track clicks there
// when the jump across the join is far larger than the sample steps on either side of it.
#include <cstddef>
#include <cstdint>
#include <string>

namespace artgen {

struct LoopSeam {
    int channel = 0;    // the channel with the worst join
    int jump = 0;       // |first - last| sample across the join
    int nearStep = 0;   // the upper quartile of the steps within kNear samples either side of it
    bool clicks = false;
};

// Samples either side of the join that set the local step size.
inline constexpr size_t kNear = 64;

// `samples`: interleaved 16-bit frames of `channels` channels, `frames` of them. A join clicks when
// its jump exceeds four nearby steps plus a small floor (quiet tracks have tiny steps).
LoopSeam MeasureLoopSeam(const int16_t* samples, size_t frames, int channels);

// "path: clicks at its loop point (...)" or empty.
std::string LoopSeamProblem(const std::string& path, const LoopSeam& seam);

}  // namespace artgen
