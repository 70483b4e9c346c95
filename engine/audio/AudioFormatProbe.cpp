/*
 * Finds channels, sample rate and length of a WAV or Ogg file by reading its headers only. Probe
 * picks the format from the leading tags and passes the bytes to ProbeWav, which walks the chunks,
 * or ProbeOgg, which reads the first page and then searches backwards for the last one. The small
 * readers at the top do no bounds checks, so the callers compare sizes before using them.
 */
#include "engine/audio/AudioFormatProbe.h"

#include <fmt/format.h>

#include <cstring>

namespace engine {
namespace {

std::uint32_t U16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
// Builds the value from single bytes, so neither alignment nor the host's byte order matters. The
// casts come before the shifts because a byte of 128 or more shifted by 24 would overflow an int.
std::uint32_t U32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint64_t U64(const std::uint8_t* p) { return U32(p) | (std::uint64_t(U32(p + 4)) << 32); }
bool Tag(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, std::strlen(tag)) == 0; }

constexpr size_t kOggHeader = 27;  // fixed part of a page header, before the segment table

// An Ogg page header at `at`: its total size (header, segment table and body) when it is one and
// fits in the bytes, else 0.
size_t OggPageSize(std::span<const std::uint8_t> b, size_t at) {
    if (at + kOggHeader > b.size() || !Tag(&b[at], "OggS") || b[at + 4] != 0) return 0;
    // Each entry of the segment table is the length of one segment. One segment of 30 bytes gives
    // a page of 27 + 1 + 30 = 58 bytes.
    size_t segments = b[at + 26];
    if (at + kOggHeader + segments > b.size()) return 0;
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i) body += b[at + kOggHeader + i];
    size_t total = kOggHeader + segments + body;
    return at + total <= b.size() ? total : 0;
}

}  // namespace

bool AudioFormatProbe::Probe(std::span<const std::uint8_t> bytes, AudioFormatInfo& out, std::string& error) {
    if (bytes.size() >= 12 && Tag(bytes.data(), "RIFF") && Tag(bytes.data() + 8, "WAVE"))
        return ProbeWav(bytes, out, error);
    if (bytes.size() >= 4 && Tag(bytes.data(), "OggS")) return ProbeOgg(bytes, out, error);
    error = "neither a WAV nor an Ogg file";
    return false;
}

bool AudioFormatProbe::ProbeWav(std::span<const std::uint8_t> b, AudioFormatInfo& out, std::string& error) {
    bool haveFmt = false, haveData = false, haveFact = false;
    std::uint32_t format = 0, channels = 0, rate = 0, byteRate = 0, blockAlign = 0, factFrames = 0;
    std::uint64_t dataBytes = 0;
    // The first chunk follows the 12 bytes of "RIFF", size and "WAVE".
    size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::uint8_t* chunk = &b[at];
        std::uint64_t size = U32(chunk + 4);
        size_t bodyAt = at + 8;
        // Cannot wrap, since the loop condition guarantees the 8-byte chunk header fits.
        std::uint64_t available = b.size() - bodyAt;
        if (Tag(chunk, "fmt ")) {
            if (size < 16 || size > available) {
                error = "truncated WAV format chunk";
                return false;
            }
            format = U16(&b[bodyAt]);
            channels = U16(&b[bodyAt + 2]);
            rate = U32(&b[bodyAt + 4]);
            byteRate = U32(&b[bodyAt + 8]);
            blockAlign = U16(&b[bodyAt + 12]);
            haveFmt = true;
        } else if (Tag(chunk, "fact") && size >= 4 && size <= available) {
            factFrames = U32(&b[bodyAt]);
            haveFact = true;
        } else if (Tag(chunk, "data")) {
            // Streaming writers leave the size unset; the data then runs to the end of the file.
            dataBytes = size < available ? size : available;
            haveData = true;
            // If the data chunk came first, the walk continues in search of the format chunk.
            if (haveFmt) break;
        }
        if (size > available) break;
        // Chunks are padded to an even length: a body of 5 bytes moves on by 8 + 5 + 1 = 14.
        at = bodyAt + size + (size & 1);
    }
    if (!haveFmt) {
        error = "WAV file without a format chunk";
        return false;
    }
    if (!haveData) {
        error = "WAV file without a data chunk";
        return false;
    }
    if (channels == 0 || rate == 0 || blockAlign == 0) {
        error = fmt::format("bad WAV format: {} channels, {} Hz, block {}", channels, rate, blockAlign);
        return false;
    }
    // Any other format tag is treated as compressed, where block size does not give the frame
    // count.
    bool uncompressed = format == 1 || format == 3 || format == 0xFFFE;
    out.container = "wav";
    out.channels = static_cast<int>(channels);
    out.frequency = static_cast<int>(rate);
    // Compressed sound takes its frame count from the fact chunk, or failing that an estimate from
    // the byte rate. Otherwise whole blocks are counted: 176400 data bytes in blocks of 4 are
    // 44100 frames, which is 1 second at 44100 Hz. A partial last block is dropped by the integer
    // division.
    if (!uncompressed && haveFact)
        out.length = double(factFrames) / rate;
    else if (!uncompressed && byteRate > 0)
        out.length = double(dataBytes) / byteRate;
    else
        out.length = double(dataBytes / blockAlign) / rate;
    return true;
}

bool AudioFormatProbe::ProbeOgg(std::span<const std::uint8_t> b, AudioFormatInfo& out, std::string& error) {
    size_t first = OggPageSize(b, 0);
    if (first == 0) {
        error = "truncated Ogg page";
        return false;
    }
    std::uint32_t serial = U32(&b[14]);
    // Byte 26 is the segment count, so this skips the header and its table. It never exceeds
    // packetEnd, which keeps the subtractions below from wrapping.
    size_t packetAt = kOggHeader + b[26];
    size_t packetEnd = first;
    long preSkip = 0;
    int channels = 0, rate = 0, granuleRate = 0;
    if (packetEnd - packetAt >= 16 && b[packetAt] == 1 && Tag(&b[packetAt + 1], "vorbis")) {
        channels = b[packetAt + 11];
        rate = static_cast<int>(U32(&b[packetAt + 12]));
        granuleRate = rate;
    } else if (packetEnd - packetAt >= 19 && Tag(&b[packetAt], "OpusHead")) {
        channels = b[packetAt + 9];
        preSkip = static_cast<long>(U16(&b[packetAt + 10]));
        rate = static_cast<int>(U32(&b[packetAt + 12]));
        granuleRate = 48000;  // Opus counts granules at 48 kHz whatever the input rate was
        if (rate == 0) rate = 48000;
    } else {
        error = "Ogg stream is neither Vorbis nor Opus";
        return false;
    }
    // A stored rate too large for an int has turned negative by now and is rejected here too.
    if (channels == 0 || rate <= 0) {
        error = fmt::format("bad Ogg audio header: {} channels, {} Hz", channels, rate);
        return false;
    }
    // The length is the granule position of the stream's last page that has one.
    std::int64_t granule = -1;
    // Starts at the last offset where a page header could fit. The test for 'O' is a cheap filter
    // before the full page check, and the serial number keeps out pages of other streams in the
    // file. Offset 0 is not visited; the first page is the fallback after the loop.
    for (size_t at = b.size() >= kOggHeader ? b.size() - kOggHeader : 0; at > 0; --at) {
        if (b[at] != 'O' || OggPageSize(b, at) == 0 || U32(&b[at + 14]) != serial) continue;
        std::int64_t g = static_cast<std::int64_t>(U64(&b[at + 6]));
        if (g >= 0) {
            granule = g;
            break;
        }
    }
    if (granule < 0) granule = static_cast<std::int64_t>(U64(&b[6]));
    if (granule < 0) granule = 0;
    out.container = "ogg";
    out.channels = channels;
    out.frequency = rate;
    // Opus counts the samples skipped at the start in its granules, so they come off here: granule
    // 96312 with a pre-skip of 312 leaves 96000 frames, or 2 seconds at 48000. A negative result
    // gives length 0.
    std::int64_t frames = granule - preSkip;
    out.length = frames > 0 ? double(frames) / granuleRate : 0.0;
    return true;
}

}  // namespace engine
