#pragma once
// SoundArt: every sound effect and the three music loops, synthesised (tones, sweeps, noise
// bursts, envelopes; music from a chord progression with bass, arpeggio, melody and drums).
#include <string>
#include <vector>

namespace artgen {

class ResourceWriter;

class SoundArt {
public:
    static void Write(ResourceWriter& out);
    // The tracks that play in a loop (their end must meet their start).
    static std::vector<std::string> LoopPaths();
};

}  // namespace artgen
