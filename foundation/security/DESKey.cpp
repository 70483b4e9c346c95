/*
 * Finds a key pair by asset name, from an installed provider if there is one and otherwise from
 * the resource asset. Load does the work, and Key and IV each run a full Load and keep one half.
 */
#include "foundation/security/DESKey.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace QuibPlugin::Security {

namespace {

KeyProvider& Provider() {
    // Built on first use, so SetProvider may be called at any point of start-up.
    static KeyProvider provider;
    return provider;
}

}  // namespace

void DESKey::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::DataAsset::Register<DESKey>("DESKey").Field("key", &DESKey::key).Field("iv", &DESKey::iv);
}

void DESKey::SetProvider(KeyProvider provider) { Provider() = std::move(provider); }

std::optional<CipherKeyPair> DESKey::Load(std::string_view keyName) {
    // The provider's answer is final: no value from it does not fall back to the asset, and no
    // world is needed.
    if (Provider()) return Provider()(keyName);
    if (!engine::World::Current()) {
        engine::Log::Error("security", "key asset \"{}\" cannot be loaded without a world", keyName);
        return std::nullopt;
    }
    Register();
    std::shared_ptr<DESKey> asset = engine::Resources::Load<DESKey>(keyName);
    if (!asset) return std::nullopt;  // Resources said why
    return CipherKeyPair{asset->key, asset->iv};
}

std::optional<std::string> DESKey::Key(std::string_view keyName) {
    std::optional<CipherKeyPair> pair = Load(keyName);
    if (!pair) return std::nullopt;
    return pair->key;
}

std::optional<std::string> DESKey::IV(std::string_view keyName) {
    std::optional<CipherKeyPair> pair = Load(keyName);
    if (!pair) return std::nullopt;
    return pair->iv;
}

}  // namespace QuibPlugin::Security
