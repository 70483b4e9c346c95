/*
 * Reads a whole clip file into memory and leaves the decoding to the device's LoadClipFromMemory.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/core/Log.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {

std::shared_ptr<const AudioClip> AudioDevice::LoadClip(const std::string& path, std::string name) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("audio", "cannot open clip '{}'", path);
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Log::Error("audio", "cannot read clip '{}'", path);
        return nullptr;
    }
    // "Audio/Win.ogg" gives the name "Win".
    if (name.empty()) name = std::filesystem::path(path).stem().string();
    // The bytes live only until this call returns, so a device must copy whatever it keeps.
    return LoadClipFromMemory(bytes, std::move(name));
}

}  // namespace engine
