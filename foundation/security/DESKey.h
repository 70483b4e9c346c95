#pragma once
// DESKey: the data asset that holds the DES key and IV: `key` and `iv` are 8 ASCII characters each. Loaded by resource name
// ({"type": "DESKey", "key": ..., "iv": ...}) through Resources, whose cache makes the load on every
// call cheap; shared and immutable once loaded. Main thread only (needs the current world), unless a
// provider is installed with SetProvider.
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/DataAsset.h"
#include "foundation/security/KeyAsset.h"

namespace QuibPlugin::Security {

class DESKey : public engine::DataAsset {
public:
    static constexpr const char* DEFAULT_NAME = "DESKey";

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
