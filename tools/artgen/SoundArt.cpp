/*
 * Synthesises short sound effects and three looping songs from notes, tones and noise, and writes
 * them as WAV files. Each recipe places its events, timed in seconds, on a Synth of fixed length
 * and returns the samples from Finish; SoundArt::Write runs the recipes one after another and
 * hands each result to the ResourceWriter. Song builds its music from a SongStyle, and its seeded
 * random draws make the melody repeatable. Recipes share no state, so one can change without
 * altering another.
 */
#include "tools/artgen/SoundArt.h"

#include <array>
#include <vector>

#include "tools/artgen/Random.h"
#include "tools/artgen/ResourceWriter.h"
#include "tools/artgen/Synth.h"

namespace artgen {
namespace {

struct Chord {
    int root;  // MIDI number of the root in octave 3
    bool minor;
};

struct SongStyle {
    float bpm;
    std::vector<Chord> bars;  // one chord per bar, 4/4
    // Counted in semitones, so 24 is two octaves; a value that is not a multiple of 12 would move
    // the arpeggio off the chord.
    int arpOctave;            // added to the chord for the arpeggio
    bool drivingBass;         // eighth notes instead of half notes
    uint64_t seed;
    Wave lead;
};

std::vector<float> Song(const SongStyle& s) {
    const float beat = 60.0f / s.bpm;
    const float barLen = beat * 4;
    // A whole number of bars, so that the repeat falls on the beat: at 150 bpm a beat is 0.4 s, a
    // bar 1.6 s and four bars 6.4 s.
    Synth syn(barLen * static_cast<float>(s.bars.size()), /*loop=*/true);
    Random rng(s.seed);
    int lastMelody = 0;
    for (size_t b = 0; b < s.bars.size(); ++b) {
        const Chord& c = s.bars[b];
        const float t0 = barLen * static_cast<float>(b);
        // The third lies 3 semitones up for minor and 4 for major, the fifth 7: a minor chord on
        // 57 gives 57, 60, 64.
        const std::array<int, 3> triad = {c.root, c.root + (c.minor ? 3 : 4), c.root + 7};
        // Pad.
        for (int n : triad) syn.Note(t0, barLen * 0.95f, n + 12, Wave::Triangle, 0.07f, {0.08f, 0.2f, 0.7f, 0.3f});
        // Bass.
        if (s.drivingBass) {
            // Eight notes an octave below the root, the fourth and eighth raised by a fifth.
            for (int i = 0; i < 8; ++i)
                syn.Note(t0 + beat * 0.5f * static_cast<float>(i), beat * 0.4f, c.root - 12 + ((i % 4 == 3) ? 7 : 0), Wave::Saw, 0.16f,
                         {0.004f, 0.06f, 0.5f, 0.04f});
        } else {
            syn.Note(t0, beat * 1.8f, c.root - 12, Wave::Triangle, 0.25f, {0.005f, 0.1f, 0.7f, 0.1f});
            // A fifth above the first bass note, as -12 + 7 = -5.
            syn.Note(t0 + beat * 2, beat * 1.8f, c.root - 5, Wave::Triangle, 0.22f, {0.005f, 0.1f, 0.7f, 0.1f});
        }
        // Arpeggio in sixteenths.
        for (int i = 0; i < 16; ++i) {
            // Each fourth step takes the middle note while the others cycle by i % 3, which varies
            // the pattern over the bar: 0 1 2 1, 1 2 0 1, 2 0 1 1, 0 1 2 1.
            const int n = triad[static_cast<size_t>((i % 4 == 3) ? 1 : i % 3)] + s.arpOctave;
            syn.Note(t0 + beat * 0.25f * static_cast<float>(i), beat * 0.18f, n, Wave::Square, 0.035f, {0.002f, 0.05f, 0.3f, 0.04f});
        }
        // Melody: chord tones and passing steps, a rhythm per bar from the seed.
        const std::array<int, 8> scale = {0, 2, 4, 5, 7, 9, 11, 12};
        float t = 0;
        while (t < 4.0f - 1e-3f) {
            // t counts beats within the bar. Past beat 3 only a half beat fits, so a note begun at
            // 3.5 ends at 4 and the bar is filled exactly. Adding, removing or reordering draws
            // from rng changes the rest of the tune.
            const float len = (rng.Unit() < 0.6f || t > 3.0f) ? 0.5f : 1.0f;
            int note;
            // A bar opens on a chord tone, and at t = 0 the second draw is skipped.
            if (t == 0.0f || rng.Unit() < 0.5f) {
                note = triad[static_cast<size_t>(rng.Int(0, 2))] + 24;
            } else {
                note = 60 + scale[static_cast<size_t>(rng.Int(0, 7))];  // all songs stay on the white keys
            }
            // Moves a leap of more than 9 semitones one octave back towards the last note: 79
            // after 62 becomes 67. This happens once per note, so a very wide leap can stay wide.
            // lastMelody carries over from bar to bar, and 0 means no note yet.
            if (lastMelody != 0 && std::abs(note - lastMelody) > 9) note += note > lastMelody ? -12 : 12;
            lastMelody = note;
            syn.Note(t0 + t * beat, len * beat * 0.85f, note, s.lead, 0.12f, {0.01f, 0.08f, 0.6f, 0.12f});
            t += len;
        }
        // Drums.
        for (int q = 0; q < 4; ++q) {
            const float tb = t0 + beat * static_cast<float>(q);
            if (q % 2 == 0) syn.Kick(tb, 0.5f);
            if (q % 2 == 1) syn.Snare(tb, 0.22f);
            // The extra kick half a beat after the last count leads into the next bar.
            if (s.drivingBass && q == 3) syn.Kick(tb + beat * 0.5f, 0.4f);
            syn.HiHat(tb, 0.06f);
            syn.HiHat(tb + beat * 0.5f, 0.09f);
        }
    }
    return syn.Finish(0.8f);
}

std::vector<float> Click() {
    Synth s(0.08f);
    s.Tone(0, 0.03f, 1400, 1100, Wave::Sine, 0.8f, {0.001f, 0.02f, 0.3f, 0.03f});
    s.Noise(0, 0.008f, 0.3f, 6000, 3000, {0.0005f, 0.005f, 0.2f, 0.005f});
    return s.Finish(0.7f);
}

std::vector<float> Chime(std::initializer_list<int> notes, float step, float length, Wave wave) {
    // Leaves time after the last note: four notes at step 0.08 and length 0.3 give 0.92 s, while
    // the last one starts at 0.24 and lasts 0.3.
    Synth s(step * static_cast<float>(notes.size()) + length + 0.3f);
    float t = 0;
    for (int n : notes) {
        s.Note(t, length, n, wave, 0.5f, {0.003f, 0.1f, 0.4f, 0.25f});
        s.Note(t, length, n + 12, Wave::Sine, 0.2f, {0.003f, 0.1f, 0.3f, 0.25f});
        t += step;
    }
    return s.Finish();
}

std::vector<float> Merge() {
    Synth s(0.5f);
    s.Tone(0, 0.12f, 520, 880, Wave::Sine, 0.6f, {0.003f, 0.06f, 0.6f, 0.1f});
    // Starts 0.02 s before the glide's 0.12 s are over, together with the noise, so that no gap
    // splits the sound.
    s.Note(0.1f, 0.15f, 88, Wave::Triangle, 0.5f, {0.002f, 0.08f, 0.4f, 0.2f});
    s.Noise(0.1f, 0.15f, 0.08f, 9000, 5000, {0.002f, 0.05f, 0.3f, 0.1f});
    return s.Finish();
}

std::vector<float> Buy() {
    Synth s(0.6f);
    s.Note(0, 0.06f, 88, Wave::Square, 0.4f, {0.002f, 0.04f, 0.5f, 0.05f});
    s.Note(0.07f, 0.25f, 93, Wave::Square, 0.4f, {0.002f, 0.08f, 0.4f, 0.2f});
    s.Noise(0.07f, 0.25f, 0.12f, 12000, 6000, {0.002f, 0.1f, 0.3f, 0.15f});
    return s.Finish();
}

std::vector<float> Coin() {
    Synth s(0.45f);
    s.Note(0, 0.07f, 83, Wave::Square, 0.45f, {0.001f, 0.03f, 0.6f, 0.02f});
    // Starts just as the first note's 0.07 s are over, five semitones higher.
    s.Note(0.07f, 0.22f, 88, Wave::Square, 0.45f, {0.001f, 0.08f, 0.5f, 0.12f});
    return s.Finish(0.75f);
}

std::vector<float> Error() {
    Synth s(0.45f);
    s.Tone(0, 0.14f, 230, 210, Wave::Square, 0.5f, {0.003f, 0.04f, 0.8f, 0.03f});
    s.Tone(0.17f, 0.2f, 180, 160, Wave::Square, 0.5f, {0.003f, 0.04f, 0.8f, 0.05f});
    return s.Finish(0.7f);
}

std::vector<float> Unswap() {
    Synth s(0.35f);
    s.Tone(0, 0.2f, 620, 300, Wave::Triangle, 0.6f, {0.003f, 0.05f, 0.7f, 0.08f});
    return s.Finish(0.7f);
}

std::vector<float> LevelUp() {
    Synth s(1.2f);
    float t = 0;
    for (int n : {60, 64, 67, 72, 76, 79, 84}) {
        s.Note(t, 0.12f, n, Wave::Square, 0.3f, {0.002f, 0.05f, 0.6f, 0.1f});
        t += 0.07f;
    }
    // Seven steps of 0.07 s have brought t to 0.49, so the long top note follows the run, and the
    // 0.5 s glide from time 0 spans that run.
    s.Note(t, 0.5f, 84, Wave::Triangle, 0.5f, {0.005f, 0.1f, 0.6f, 0.3f});
    s.Tone(0, 0.5f, 300, 1200, Wave::Sine, 0.15f, {0.05f, 0.1f, 0.8f, 0.2f});
    return s.Finish();
}

std::vector<float> Fanfare(bool win) {
    Synth s(2.0f);
    const std::vector<std::pair<int, float>> notes = win
        ? std::vector<std::pair<int, float>>{{67, 0.12f}, {67, 0.12f}, {67, 0.12f}, {72, 0.6f}}
        : std::vector<std::pair<int, float>>{{67, 0.3f}, {63, 0.3f}, {60, 0.3f}, {55, 0.8f}};
    float t = 0;
    for (const auto& [n, len] : notes) {
        s.Note(t, len * 0.9f, n, win ? Wave::Square : Wave::Saw, 0.35f, {0.01f, 0.08f, 0.7f, 0.2f});
        s.Note(t, len * 0.9f, n - 12, Wave::Triangle, 0.3f, {0.01f, 0.08f, 0.7f, 0.2f});
        t += len + 0.04f;
    }
    if (win) {
        // t is now past the last note, whose slot is 0.6 + 0.04 s, so t - 0.64 is that note's
        // start, 0.48 s, and the chord sounds with it. A new last length or gap needs a new number
        // here; the losing branch does the same with 0.8 + 0.04.
        for (int n : {72, 76, 79}) s.Note(t - 0.64f, 0.9f, n, Wave::Triangle, 0.2f, {0.02f, 0.2f, 0.6f, 0.4f});
        s.Noise(t - 0.64f, 0.6f, 0.05f, 12000, 4000, {0.01f, 0.2f, 0.3f, 0.3f});
    } else {
        s.Tone(t - 0.84f, 0.8f, Synth::MidiHz(55), Synth::MidiHz(54), Wave::Sine, 0.2f, {0.02f, 0.2f, 0.6f, 0.4f}, 5, 0.01f);
    }
    return s.Finish();
}

std::vector<float> Warning() {
    Synth s(1.6f);
    for (int i = 0; i < 3; ++i) {
        // A round takes 0.5 s, with the low tone from 0.24 to 0.46. The third round ends at 1.46,
        // inside the 1.6 s given to the Synth.
        const float t = static_cast<float>(i) * 0.5f;
        s.Tone(t, 0.22f, 880, 880, Wave::Square, 0.35f, {0.01f, 0.02f, 0.9f, 0.02f});
        s.Tone(t + 0.24f, 0.22f, 660, 660, Wave::Square, 0.35f, {0.01f, 0.02f, 0.9f, 0.02f});
    }
    return s.Finish(0.8f);
}

std::vector<float> BulletShoot() {
    Synth s(0.1f);
    s.Tone(0, 0.06f, 1500, 500, Wave::Square, 0.35f, {0.001f, 0.03f, 0.4f, 0.02f});
    s.Noise(0, 0.03f, 0.2f, 8000, 2000, {0.001f, 0.02f, 0.3f, 0.02f});
    return s.Finish(0.6f);
}

std::vector<float> LaserShoot() {
    Synth s(0.35f);
    s.Tone(0, 0.25f, 2200, 300, Wave::Saw, 0.35f, {0.002f, 0.05f, 0.7f, 0.05f}, 30, 0.04f);
    // Both frequencies are half of the saw's, 1100 and 150 against 2200 and 300, which puts this
    // tone an octave below it.
    s.Tone(0, 0.25f, 1100, 150, Wave::Sine, 0.3f, {0.002f, 0.05f, 0.7f, 0.05f});
    return s.Finish(0.7f);
}

std::vector<float> GetItem() {
    Synth s(0.4f);
    s.Tone(0, 0.2f, 500, 1500, Wave::Triangle, 0.5f, {0.003f, 0.05f, 0.7f, 0.1f});
    s.Note(0.12f, 0.15f, 91, Wave::Sine, 0.3f, {0.002f, 0.05f, 0.5f, 0.1f});
    return s.Finish();
}

// Under one second, as the battle plays many of them.
std::vector<float> Explosion() {
    Synth s(0.95f);
    s.Noise(0, 0.55f, 0.9f, 5000, 200, {0.002f, 0.15f, 0.5f, 0.35f}, 9);
    s.Tone(0, 0.3f, 90, 30, Wave::Sine, 0.8f, {0.002f, 0.1f, 0.6f, 0.2f});
    return s.Finish();
}

}  // namespace

// WriteWav returns nothing, so a failed file does not stop those after it, and the writer's ok()
// tells the outcome. The rate passed on must be the one the samples were made for, or pitch and
// length would shift.
void SoundArt::Write(ResourceWriter& out) {
    const int r = Synth::kRate;
    out.WriteWav("Audio/Click", Click(), r);
    out.WriteWav("Audio/Merge", Merge(), r);
    out.WriteWav("Audio/MergeNew", Chime({72, 76, 79, 84}, 0.08f, 0.3f, Wave::Triangle), r);
    out.WriteWav("Audio/Goal", Chime({79, 84}, 0.1f, 0.35f, Wave::Sine), r);
    out.WriteWav("Audio/Buy", Buy(), r);
    out.WriteWav("Audio/Coin", Coin(), r);
    out.WriteWav("Audio/Error", Error(), r);
    out.WriteWav("Audio/Unswap", Unswap(), r);
    out.WriteWav("Audio/LevelUp", LevelUp(), r);
    out.WriteWav("Audio/Win", Fanfare(true), r);
    out.WriteWav("Audio/Lose", Fanfare(false), r);
    out.WriteWav("Audio/Waring", Warning(), r);
    out.WriteWav("Audio/BulletShoot", BulletShoot(), r);
    out.WriteWav("Audio/LaserShoot", LaserShoot(), r);
    out.WriteWav("Audio/GetItem", GetItem(), r);
    out.WriteWav("Audio/Explosion", Explosion(), r);
    // C major, easy-going, for the home board.
    out.WriteWav("Audio/MainBgm",
                 Song({116, {{48, false}, {57, true}, {53, false}, {55, false}, {48, false}, {57, true}, {50, true}, {55, false}}, 24,
                       false, 3, Wave::Triangle}),
                 r);
    // The same progression, faster and higher, while speed x2 runs.
    out.WriteWav("Audio/SpeedX2Bgm",
                 Song({150, {{48, false}, {57, true}, {53, false}, {55, false}}, 36, true, 4, Wave::Square}), r);
    // A minor, driving, for battle.
    out.WriteWav("Audio/GameBgm",
                 Song({138, {{57, true}, {53, false}, {48, false}, {55, false}, {57, true}, {53, false}, {50, true}, {52, false}}, 24,
                       true, 5, Wave::Square}),
                 r);
}

// Names the paths that Write fills from Song, the recipe that asks Synth for a loop. Nothing ties
// the two lists together, so a new or renamed song needs a change here as well.
std::vector<std::string> SoundArt::LoopPaths() { return {"Audio/MainBgm", "Audio/SpeedX2Bgm", "Audio/GameBgm"}; }

}  // namespace artgen
