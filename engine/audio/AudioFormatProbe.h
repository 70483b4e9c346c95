#pragma once
// Reads the format of a WAV (RIFF) or Ogg (Vorbis or Opus) file from its bytes without decoding the
// sound: channels, sample rate, length. The null device gets clip lengths from it; the SDL device
// gets the source format from it. Stateless.
#include <cstdint>
#include <span>
#include <string>

namespace engine {

struct AudioFormatInfo {
    const char* container = "";  // "wav" or "ogg"
    int channels = 0;
    int frequency = 0;
    double length = 0;  // seconds
};

class AudioFormatProbe {
public:
    // False, with a reason in `error`, for anything that is not a well-formed header of either kind.
    static bool Probe(std::span<const std::uint8_t> bytes, AudioFormatInfo& out, std::string& error);

private:
    static bool ProbeWav(std::span<const std::uint8_t> bytes, AudioFormatInfo& out, std::string& error);
    static bool ProbeOgg(std::span<const std::uint8_t> bytes, AudioFormatInfo& out, std::string& error);
};

}  // namespace engine
