#pragma once
// Synth: a mono sample buffer and the few instruments the sounds are made of: oscillators with
// exponential pitch sweeps and vibrato, filtered noise, ADSR envelopes, and a note sequencer whose
// writes wrap around the buffer end so that music loops join without a click. A plain value.
#include <cstdint>
#include <vector>

namespace artgen {

enum class Wave { Sine, Square, Triangle, Saw };

struct Envelope {
    float attack = 0.005f;  // seconds
    float decay = 0.05f;
    float sustain = 0.7f;   // level
    float release = 0.05f;  // after the note's length
};

class Synth {
public:
    static constexpr int kRate = 44100;

    explicit Synth(float seconds, bool loop = false);

    // A tone from `freq0` to `freq1` Hz (exponential sweep) over `length` seconds plus release.
    void Tone(float start, float length, float freq0, float freq1, Wave wave, float amp, Envelope env = {},
              float vibratoHz = 0, float vibratoDepth = 0);
    // White noise through a one-pole low-pass whose cutoff moves from `cutoff0` to `cutoff1` Hz.
    void Noise(float start, float length, float amp, float cutoff0, float cutoff1, Envelope env = {}, uint32_t seed = 1);
    // Note by MIDI number.
    void Note(float start, float length, int midi, Wave wave, float amp, Envelope env = {});
    void Kick(float start, float amp);
    void Snare(float start, float amp);
    void HiHat(float start, float amp);

    // Scales to the given peak; returns the samples.
    std::vector<float> Finish(float peak = 0.9f);

    static float MidiHz(int midi);

private:
    void Add(int64_t index, float v);
    static float EnvelopeAt(const Envelope& e, float t, float length);

    std::vector<float> buf_;
    bool loop_;
};

}  // namespace artgen
