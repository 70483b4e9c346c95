/*
 * Builds sounds by summing voices into one mono buffer, which Finish scales to a peak and hands
 * over. Tone and Noise are the generators: each walks its samples, shapes them with EnvelopeAt and
 * mixes them in through Add, which alone decides whether an out-of-range sample wraps or is
 * dropped. Note and the drums are presets on top of these two. Voices may overlap freely, but
 * Finish must come last because it moves the buffer out.
 */
#include "tools/artgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

float Oscillator(Wave w, float phase) {
    const float p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine: return std::sin(kTwoPi * p);
        // Slightly rounded edges keep the square from sounding harsh.
        case Wave::Square: return std::tanh(6.0f * std::sin(kTwoPi * p)) * 0.8f;
        case Wave::Triangle: return 4.0f * std::abs(p - 0.5f) - 1.0f;
        case Wave::Saw: return 2.0f * p - 1.0f;
    }
    return 0;
}

}  // namespace

// The buffer holds at least one sample even for zero seconds, so the modulo in Add has no zero
// divisor.
Synth::Synth(float seconds, bool loop)
    : buf_(static_cast<size_t>(std::max(1.0f, seconds * kRate)), 0.0f), loop_(loop) {}

float Synth::MidiHz(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

void Synth::Add(int64_t index, float v) {
    const auto n = static_cast<int64_t>(buf_.size());
    if (loop_) {
        // The second modulo is for negative indices, since % keeps the sign: with n = 100, index
        // -3 gives -3, then 97.
        index = ((index % n) + n) % n;
    } else if (index < 0 || index >= n) {
        return;
    }
    buf_[static_cast<size_t>(index)] += v;
}

float Synth::EnvelopeAt(const Envelope& e, float t, float length) {
    float level;
    if (t < e.attack) {
        level = t / e.attack;
    } else if (t < e.attack + e.decay) {
        level = 1.0f - (1.0f - e.sustain) * (t - e.attack) / e.decay;
    } else {
        level = e.sustain;
    }
    // Release scales the level reached so far: a sustain of 0.5 halfway through the release gives
    // 0.25. The 1e-4 floor avoids dividing by zero.
    if (t > length) level *= std::max(0.0f, 1.0f - (t - length) / std::max(e.release, 1e-4f));
    return level;
}

void Synth::Tone(float start, float length, float freq0, float freq1, Wave wave, float amp, Envelope env,
                 float vibratoHz, float vibratoDepth) {
    const int64_t first = static_cast<int64_t>(std::lround(start * kRate));
    const auto count = static_cast<int64_t>((length + env.release) * kRate);
    // The sweep is geometric, so both frequencies must be above zero; Kick's 150 to 42 Hz passes
    // about 79 Hz halfway.
    const float ratio = freq1 / freq0;
    double phase = 0;
    for (int64_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float k = std::min(1.0f, t / std::max(length, 1e-4f));
        float f = freq0 * std::pow(ratio, k);
        if (vibratoHz > 0) f *= 1.0f + vibratoDepth * std::sin(kTwoPi * vibratoHz * t);
        // Accumulating phase keeps the wave continuous while the pitch moves; sin(f * t) would
        // give a wrong pitch during a sweep.
        phase += static_cast<double>(f) / kRate;
        Add(first + i, amp * EnvelopeAt(env, t, length) * Oscillator(wave, static_cast<float>(phase)));
    }
}

void Synth::Noise(float start, float length, float amp, float cutoff0, float cutoff1, Envelope env, uint32_t seed) {
    const int64_t first = static_cast<int64_t>(std::lround(start * kRate));
    const auto count = static_cast<int64_t>((length + env.release) * kRate);
    uint32_t state = seed * 747796405u + 2891336453u;
    float low = 0;
    for (int64_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        state = state * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly, which keeps the result in [-1, 1).
        const float white = static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
        const float k = std::min(1.0f, t / std::max(length, 1e-4f));
        const float cutoff = cutoff0 * std::pow(cutoff1 / cutoff0, k);
        const float a = 1.0f - std::exp(-kTwoPi * cutoff / kRate);
        low += (white - low) * a;
        Add(first + i, amp * EnvelopeAt(env, t, length) * low);
    }
}

void Synth::Note(float start, float length, int midi, Wave wave, float amp, Envelope env) {
    Tone(start, length, MidiHz(midi), MidiHz(midi), wave, amp, env);
}

void Synth::Kick(float start, float amp) {
    Tone(start, 0.12f, 150, 42, Wave::Sine, amp, {0.002f, 0.08f, 0.5f, 0.1f});
    Noise(start, 0.01f, amp * 0.3f, 3000, 1000, {0.001f, 0.005f, 0.5f, 0.01f}, 3);
}

void Synth::Snare(float start, float amp) {
    Noise(start, 0.08f, amp, 6000, 2500, {0.001f, 0.04f, 0.4f, 0.08f}, 5);
    Tone(start, 0.05f, 220, 180, Wave::Triangle, amp * 0.5f, {0.001f, 0.03f, 0.3f, 0.05f});
}

void Synth::HiHat(float start, float amp) {
    // Noise minus its low-passed self: what is left is the hiss.
    Noise(start, 0.02f, amp, 18000, 16000, {0.001f, 0.01f, 0.3f, 0.03f}, 7);
    // Seed, length and envelope match the call above, so both runs draw the same white samples and
    // the lows cancel; another seed would only add more noise.
    Noise(start, 0.02f, -amp * 0.8f, 3000, 3000, {0.001f, 0.01f, 0.3f, 0.03f}, 7);
}

std::vector<float> Synth::Finish(float peak) {
    float m = 0;
    for (float v : buf_) m = std::max(m, std::abs(v));
    // A silent buffer is left alone; dividing by its zero peak would turn the samples into NaN.
    if (m > 0) {
        const float k = peak / m;
        for (float& v : buf_) v *= k;
    }
    // A loop gets no fade, which would cut a dip into the join.
    if (!loop_) {
        // A few milliseconds of fade at the end so that no sound stops with a click.
        const size_t fade = std::min<size_t>(buf_.size(), kRate / 200);
        for (size_t i = 0; i < fade; ++i) buf_[buf_.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    return std::move(buf_);
}

}  // namespace artgen
