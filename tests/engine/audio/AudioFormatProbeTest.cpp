/*
 * Builds small WAV and Ogg files in memory and hands them to AudioFormatProbe::Probe, comparing
 * the container, channels, frequency and length it reports, or the error text for a malformed
 * file. WavWithChunks and Fmt assemble WAV files chunk by chunk, so a case can choose chunk order,
 * sizes and omissions, while the helpers in SoundFiles.h supply ordinary tones and Ogg streams.
 * Both tests are tables run through one loop, and the case's label is added to its failure
 * messages.
 */
#include "engine/audio/AudioFormatProbe.h"

#include "tests/engine/audio/SoundFiles.h"

#include <gtest/gtest.h>

using namespace engine;
using sound_files::Bytes;

namespace {

Bytes WavWithChunks(const std::vector<std::pair<std::string, Bytes>>& chunks) {
    Bytes b;
    sound_files::PutTag(b, "RIFF");
    // The RIFF size stays 0 in these files, yet the accepted cases must still probe, so the length
    // cannot depend on this field.
    sound_files::Put32(b, 0);
    sound_files::PutTag(b, "WAVE");
    for (const auto& [tag, body] : chunks) {
        sound_files::PutTag(b, tag.c_str());
        sound_files::Put32(b, static_cast<std::uint32_t>(body.size()));
        b.insert(b.end(), body.begin(), body.end());
        // RIFF chunks start on even offsets. The pad byte is not counted in the size field, so a
        // 5-byte LIST body stores size 5 but takes 6 bytes; without the pad the next tag would be
        // read one byte off.
        if (body.size() & 1) b.push_back(0);
    }
    return b;
}

// Produces the 16-byte body of a PCM-style format chunk. Byte rate and block size are derived from
// the other values: Fmt(1, 2, 100, 16) gives 400 bytes a second and 4 bytes a frame, so 400 data
// bytes last 1.0 s.
Bytes Fmt(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    Bytes f;
    sound_files::Put16(f, format);
    sound_files::Put16(f, channels);
    sound_files::Put32(f, rate);
    sound_files::Put32(f, rate * channels * bits / 8);
    sound_files::Put16(f, static_cast<std::uint16_t>(channels * bits / 8));
    sound_files::Put16(f, bits);
    return f;
}

}  // namespace

TEST(AudioFormatProbe, ReadsFormatAndLengthFromHeaders) {
    Bytes unsetSize = WavWithChunks({{"fmt ", Fmt(1, 1, 1000, 16)}, {"data", Bytes(500, 0)}});
    // Offsets 40 to 43 hold the data size: 12 header bytes, 8 + 16 for the format chunk, then the
    // 4-byte data tag. The 500 bytes really present, at 2000 a second, give the expected 0.25 s.
    unsetSize[40] = unsetSize[41] = unsetSize[42] = unsetSize[43] = 0xFF;  // the data size a stream writer leaves
    Bytes fact;
    // For compressed data the length comes from this sample count: 16000 / 8000 = 2.0 s, whatever
    // the 100 data bytes would suggest.
    sound_files::Put32(fact, 16000);
    struct Case {
        const char* what;
        Bytes bytes;
        const char* container;
        int channels, frequency;
        double length;
    };
    const Case cases[] = {
        {"generated sine", sound_files::SineWav(0.5, 8000, 1), "wav", 1, 8000, 0.5},
        {"stereo 44.1k", sound_files::SineWav(0.25, 44100, 2), "wav", 2, 44100, 0.25},
        {"8-bit with an odd LIST chunk first",
         WavWithChunks({{"LIST", Bytes(5, 'x')}, {"fmt ", Fmt(1, 1, 1000, 8)}, {"data", Bytes(2000, 0x80)}}),
         "wav", 1, 1000, 2.0},
        {"data before fmt", WavWithChunks({{"data", Bytes(400, 0)}, {"fmt ", Fmt(1, 2, 100, 16)}}), "wav", 2, 100,
         1.0},
        {"unset data size runs to the end", unsetSize, "wav", 1, 1000, 0.25},
        {"compressed with a fact chunk",
         WavWithChunks({{"fmt ", Fmt(2, 1, 8000, 8)}, {"fact", fact}, {"data", Bytes(100, 0)}}), "wav", 1, 8000,
         2.0},
        {"vorbis", sound_files::FakeOgg("vorbis", 2, 44100, 88200), "ogg", 2, 44100, 2.0},
        {"opus counts at 48 kHz after the pre-skip", sound_files::FakeOgg("opus", 1, 16000, 48000 + 312, 312),
         "ogg", 1, 16000, 1.0},
    };
    for (const Case& c : cases) {
        AudioFormatInfo info;
        std::string error;
        ASSERT_TRUE(AudioFormatProbe::Probe(c.bytes, info, error)) << c.what << ": " << error;
        EXPECT_STREQ(info.container, c.container) << c.what;
        EXPECT_EQ(info.channels, c.channels) << c.what;
        EXPECT_EQ(info.frequency, c.frequency) << c.what;
        EXPECT_NEAR(info.length, c.length, 1e-9) << c.what;
    }
}

TEST(AudioFormatProbe, RejectsMalformedFiles) {
    Bytes noFmt = WavWithChunks({{"data", Bytes(10, 0)}});
    Bytes noData = WavWithChunks({{"fmt ", Fmt(1, 1, 8000, 16)}});
    // Both chunks are present here, so only the 8-byte format body, half of the 16 bytes needed,
    // can be the cause of failure.
    Bytes shortFmt = WavWithChunks({{"fmt ", Bytes(8, 0)}, {"data", Bytes(10, 0)}});
    Bytes zeroChannels = WavWithChunks({{"fmt ", Fmt(1, 0, 8000, 16)}, {"data", Bytes(10, 0)}});
    Bytes truncatedWav = sound_files::SineWav(0.1);
    truncatedWav.resize(30);  // cut inside the format chunk
    Bytes truncatedOgg = sound_files::FakeOgg("vorbis", 2, 44100, 100);
    // The first page has 28 bytes of header and segment table, so 12 of the 30 bytes of its Vorbis
    // packet remain.
    truncatedOgg.resize(40);
    Bytes otherCodec;
    // The page itself is well formed and starts a stream; only the codec name in its packet is
    // unsupported.
    sound_files::OggPage(otherCodec, 2, 0, 1, 0, Bytes{0x80, 't', 'h', 'e', 'o', 'r', 'a', 0, 0, 0, 0, 0, 0, 0, 0, 0});
    struct Case {
        const char* what;
        Bytes bytes;
        const char* error;
    };
    const Case cases[] = {
        {"empty", {}, "neither"},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, "neither"},
        {"no fmt", noFmt, "without a format chunk"},
        {"no data", noData, "without a data chunk"},
        {"short fmt", shortFmt, "truncated WAV format"},
        {"zero channels", zeroChannels, "bad WAV format"},
        {"truncated wav", truncatedWav, "truncated WAV format"},
        {"truncated ogg", truncatedOgg, "truncated Ogg"},
        {"theora", otherCodec, "neither Vorbis nor Opus"},
    };
    for (const Case& c : cases) {
        AudioFormatInfo info;
        std::string error;
        EXPECT_FALSE(AudioFormatProbe::Probe(c.bytes, info, error)) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << " gave: " << error;
    }
}
