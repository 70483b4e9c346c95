#pragma once
// Sound files made by the tests themselves: a WAV of a sine tone, and an Ogg container holding a
// Vorbis or Opus identification header and a last page with a granule position (no real audio, so
// only the header probe can read it).
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace sound_files {

using Bytes = std::vector<std::uint8_t>;

inline void Put16(Bytes& b, std::uint32_t v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
inline void Put32(Bytes& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
inline void PutTag(Bytes& b, const char* tag) { b.insert(b.end(), tag, tag + std::strlen(tag)); }

// 16-bit PCM sine at 440 Hz, `seconds` long.
inline Bytes SineWav(double seconds, int rate = 8000, int channels = 1) {
    std::uint32_t frames = static_cast<std::uint32_t>(seconds * rate + 0.5);
    std::uint32_t dataBytes = frames * 2u * static_cast<std::uint32_t>(channels);
    Bytes b;
    PutTag(b, "RIFF");
    Put32(b, 36 + dataBytes);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, static_cast<std::uint32_t>(channels));
    Put32(b, static_cast<std::uint32_t>(rate));
    Put32(b, static_cast<std::uint32_t>(rate * channels * 2));
    Put16(b, static_cast<std::uint32_t>(channels * 2));
    Put16(b, 16);
    PutTag(b, "data");
    Put32(b, dataBytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
        double s = std::sin(2.0 * 3.14159265358979 * 440.0 * i / rate);
        auto v = static_cast<std::int16_t>(s * 12000);
        for (int c = 0; c < channels; ++c) Put16(b, static_cast<std::uint16_t>(v));
    }
    return b;
}

inline void OggPage(Bytes& b, std::uint8_t type, std::uint64_t granule, std::uint32_t serial, std::uint32_t seq,
                    const Bytes& packet) {
    PutTag(b, "OggS");
    b.push_back(0);
    b.push_back(type);
    Put32(b, std::uint32_t(granule));
    Put32(b, std::uint32_t(granule >> 32));
    Put32(b, serial);
    Put32(b, seq);
    Put32(b, 0);  // checksum: not checked by the probe
    std::vector<std::uint8_t> lacing;
    size_t left = packet.size();
    while (left >= 255) {
        lacing.push_back(255);
        left -= 255;
    }
    lacing.push_back(std::uint8_t(left));
    b.push_back(std::uint8_t(lacing.size()));
    b.insert(b.end(), lacing.begin(), lacing.end());
    b.insert(b.end(), packet.begin(), packet.end());
}

// `codec` "vorbis" or "opus"; the stream ends at `frames` granules.
inline Bytes FakeOgg(const std::string& codec, int channels, std::uint32_t rate, std::uint64_t frames,
                     std::uint16_t preSkip = 0) {
    Bytes head;
    if (codec == "vorbis") {
        head.push_back(1);
        PutTag(head, "vorbis");
        Put32(head, 0);
        head.push_back(std::uint8_t(channels));
        Put32(head, rate);
        Put32(head, 0);
        Put32(head, 128000);
        Put32(head, 0);
        head.push_back(0xB8);
        head.push_back(1);
    } else {
        PutTag(head, "OpusHead");
        head.push_back(1);
        head.push_back(std::uint8_t(channels));
        Put16(head, preSkip);
        Put32(head, rate);
        Put16(head, 0);
        head.push_back(0);
    }
    const std::uint32_t serial = 0x1234;
    Bytes b;
    OggPage(b, 2, 0, serial, 0, head);
    OggPage(b, 0, frames / 2, serial, 1, Bytes(300, 0x55));
    OggPage(b, 0, ~0ull, 0x9999, 0, Bytes(20, 0x11));  // another stream's page in between
    OggPage(b, 4, frames, serial, 2, Bytes(40, 0x66));
    OggPage(b, 0, ~0ull, serial, 3, Bytes(10, 0x77));  // a page where no packet ends
    return b;
}

}  // namespace sound_files
