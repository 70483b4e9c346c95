#include "tools/artgen/LoopSeam.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <fmt/core.h>

namespace artgen {

namespace {
constexpr int kFloor = 256;  // about 1 % of full scale
}  // namespace

LoopSeam MeasureLoopSeam(const int16_t* samples, size_t frames, int channels) {
    LoopSeam worst;
    if (!samples || channels < 1 || frames < 4) return worst;
    const auto at = [&](size_t frame, int c) {
        return static_cast<int>(samples[frame * static_cast<size_t>(channels) + static_cast<size_t>(c)]);
    };
    const size_t near = std::min(kNear, frames / 2);
    std::vector<int> steps;
    steps.reserve(2 * near);
    for (int c = 0; c < channels; ++c) {
        steps.clear();
        for (size_t i = 0; i + 1 < near; ++i) {
            steps.push_back(std::abs(at(i + 1, c) - at(i, c)));
            steps.push_back(std::abs(at(frames - 1 - i, c) - at(frames - 2 - i, c)));
        }
        // The upper quartile: a waveform's few sharp edges (square waves, drum hits) do not hide a
        // click, and its flat stretches do not make every join look like one.
        const size_t q = steps.size() * 3 / 4;
        std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(q), steps.end());
        LoopSeam s;
        s.channel = c;
        s.jump = std::abs(at(0, c) - at(frames - 1, c));
        s.nearStep = steps[q];
        s.clicks = s.jump > 4 * s.nearStep + kFloor;
        const auto excess = [](const LoopSeam& l) { return l.jump - 4 * l.nearStep; };
        if (c == 0 || (s.clicks && !worst.clicks) || (s.clicks == worst.clicks && excess(s) > excess(worst))) worst = s;
    }
    return worst;
}

std::string LoopSeamProblem(const std::string& path, const LoopSeam& seam) {
    if (!seam.clicks) return {};
    return fmt::format("{}: clicks at its loop point (a jump of {} across the join in channel {}, against a usual step of {} beside it)",
                       path, seam.jump, seam.channel, seam.nearStep);
}

}  // namespace artgen
