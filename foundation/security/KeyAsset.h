#pragma once
// The cipher key pair a key asset holds, and the provider that finds one by asset name. Key assets
// are deployment data (resources/AESKey.json, resources/DESKey.json), never code; a test or tool may
// install its own provider.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace QuibPlugin::Security {

struct CipherKeyPair {
    std::string key;
    std::string iv;
};

// Gives the pair of the named asset, or no value (after logging why).
using KeyProvider = std::function<std::optional<CipherKeyPair>(std::string_view assetName)>;

}  // namespace QuibPlugin::Security
