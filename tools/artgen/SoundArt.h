#pragma once
// SoundArt: every sound effect and the three music loops, synthesised (tones, sweeps, noise
// bursts, envelopes; music from a chord progression with bass, arpeggio, melody and drums).
namespace artgen {

class ResourceWriter;

class SoundArt {
public:
    static void Write(ResourceWriter& out);
};

}  // namespace artgen
