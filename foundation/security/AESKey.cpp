/*
 * Supplies AES keys and IVs by name, either from an installed provider or from a data asset loaded
 * through Resources. An installed provider takes over completely: its answer is returned even when
 * it has no value, and no asset is tried.
 */
#include "foundation/security/AESKey.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace QuibPlugin::Security {

namespace {

KeyProvider& Provider() {
    static KeyProvider provider;
    return provider;
}

}  // namespace

void AESKey::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::DataAsset::Register<AESKey>("AESKey").Field("key", &AESKey::key).Field("iv", &AESKey::iv);
}

void AESKey::SetProvider(KeyProvider provider) { Provider() = std::move(provider); }

std::optional<CipherKeyPair> AESKey::Load(std::string_view keyName) {
    if (Provider()) return Provider()(keyName);
    // Resources are reached only with a current world, so this is checked before the type is
    // registered and the asset loaded.
    if (!engine::World::Current()) {
        engine::Log::Error("security", "key asset \"{}\" cannot be loaded without a world", keyName);
        return std::nullopt;
    }
    Register();
    std::shared_ptr<AESKey> asset = engine::Resources::Load<AESKey>(keyName);
    if (!asset) return std::nullopt;  // Resources said why
    return CipherKeyPair{asset->key, asset->iv};
}

// Each of Key and IV performs a full Load; a caller that needs both should call Load once and take
// the pair.
std::optional<std::string> AESKey::Key(std::string_view keyName) {
    std::optional<CipherKeyPair> pair = Load(keyName);
    if (!pair) return std::nullopt;
    return pair->key;
}

std::optional<std::string> AESKey::IV(std::string_view keyName) {
    std::optional<CipherKeyPair> pair = Load(keyName);
    if (!pair) return std::nullopt;
    return pair->iv;
}

}  // namespace QuibPlugin::Security
