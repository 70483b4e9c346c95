#pragma once
// AESKey: the data asset that holds the AES key and IV: `key` is text whose UTF-8 bytes are 16, 24 or 32 bytes, `iv` 16 bytes. Loaded by resource name
// ({"type": "AESKey", "key": ..., "iv": ...}) through Resources, whose cache makes the load on every
// call cheap; shared and immutable once loaded. Main thread only (needs the current world), unless a
// provider is installed with SetProvider.
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/DataAsset.h"
#include "foundation/security/KeyAsset.h"

namespace QuibPlugin::Security {

class AESKey : public engine::DataAsset {
public:
    static constexpr const char* DEFAULT_NAME = "AESKey";

    std::string key;
    std::string iv;

    // The field of the asset `keyName`; no value when it cannot be loaded (logged).
    static std::optional<std::string> Key(std::string_view keyName);
    static std::optional<std::string> IV(std::string_view keyName);
    static std::optional<std::string> DefaultKey() { return Key(DEFAULT_NAME); }
    static std::optional<std::string> DefaultIV() { return IV(DEFAULT_NAME); }
    static std::optional<CipherKeyPair> Load(std::string_view keyName);

    // Replaces where pairs come from (an empty function: the resource asset again).
    static void SetProvider(KeyProvider provider);
    // Registers the data asset type; idempotent. Load calls it.
    static void Register();
};

}  // namespace QuibPlugin::Security
