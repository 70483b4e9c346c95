#pragma once
// Key assets: the cipher key pair a key asset holds, the provider that finds one by asset name, and
// the data asset base that AESKey and DESKey share. Key assets are deployment data
// (resources/AESKey.json, resources/DESKey.json: {"type": ..., "key": ..., "iv": ...}), never code;
// a test or tool may install its own provider. Loaded through Resources, whose cache makes a load on
// every call cheap. Main thread only (needs the current world), unless a provider is installed.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace QuibPlugin::Security {

struct CipherKeyPair {
    std::string key;
    std::string iv;
};

// Gives the pair of the named asset, or no value (after logging why).
using KeyProvider = std::function<std::optional<CipherKeyPair>(std::string_view assetName)>;

// Base of a key asset class `Derived` that names its asset type in Derived::DEFAULT_NAME.
template <class Derived>
class KeyAsset : public engine::DataAsset {
public:
    std::string key;
    std::string iv;

    // The field of the asset `keyName`; no value when it cannot be loaded (logged).
    static std::optional<std::string> Key(std::string_view keyName) {
        auto pair = Load(keyName);
        return pair ? std::optional<std::string>(pair->key) : std::nullopt;
    }
    static std::optional<std::string> IV(std::string_view keyName) {
        auto pair = Load(keyName);
        return pair ? std::optional<std::string>(pair->iv) : std::nullopt;
    }
    static std::optional<std::string> DefaultKey() { return Key(Derived::DEFAULT_NAME); }
    static std::optional<std::string> DefaultIV() { return IV(Derived::DEFAULT_NAME); }

    static std::optional<CipherKeyPair> Load(std::string_view keyName) {
        if (Provider()) return Provider()(keyName);
        if (!engine::World::Current()) {
            engine::Log::Error("security", "key asset \"{}\" cannot be loaded without a world", keyName);
            return std::nullopt;
        }
        Register();
        std::shared_ptr<Derived> asset = engine::Resources::Load<Derived>(keyName);
        if (!asset) return std::nullopt;  // Resources said why
        return CipherKeyPair{asset->key, asset->iv};
    }

    // Calls use(key, iv) with the pair of the asset `keyName`, not copied when it comes from the
    // resource asset; false when it cannot be loaded (logged), and use is not called.
    template <class F>
    static bool Use(std::string_view keyName, F&& use) {
        if (Provider()) {
            std::optional<CipherKeyPair> pair = Provider()(keyName);
            if (!pair) return false;
            use(std::string_view(pair->key), std::string_view(pair->iv));
            return true;
        }
        if (!engine::World::Current()) {
            engine::Log::Error("security", "key asset \"{}\" cannot be loaded without a world", keyName);
            return false;
        }
        Register();
        std::shared_ptr<Derived> asset = engine::Resources::Load<Derived>(keyName);
        if (!asset) return false;  // Resources said why
        use(std::string_view(asset->key), std::string_view(asset->iv));
        return true;
    }

    // Replaces where pairs come from (an empty function: the resource asset again).
    static void SetProvider(KeyProvider provider) { Provider() = std::move(provider); }
    // Registers the data asset type; idempotent. Load calls it.
    static void Register() {
        static bool done = false;
        if (done) return;
        done = true;
        engine::DataAsset::Register<Derived>(Derived::DEFAULT_NAME)
            .Field("key", &Derived::key)
            .Field("iv", &Derived::iv);
    }

private:
    static KeyProvider& Provider() {
        static KeyProvider provider;
        return provider;
    }
};

}  // namespace QuibPlugin::Security
