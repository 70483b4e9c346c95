#pragma once
// InstallationKey: a secret of this installation alone, for values that must not be readable with a
// key that ships in the game (the account password). The key is 32 random bytes in the file
// "installation.key" of the data folder, created on first use with mode 0600 (owner only); a sealed
// value is "v1:" and the Base64 of a 12-byte nonce, the AES-256-GCM ciphertext and its 16-byte tag.
// Opening fails (no value) for another key, a changed byte or a malformed text, never with noise.
//
// Failures give no value and a reason in `error`; nothing here logs, and nothing here ever names
// the sealed value. Stateless; any thread.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace GameClient {

class InstallationKey {
public:
    using Key = std::array<uint8_t, 32>;
    static constexpr const char* FILE_NAME = "installation.key";

    // The key file of `folder`, created when missing. A file of another size is refused, never
    // replaced (values sealed with it would be lost); a file that others may read is narrowed to 0600.
    static std::optional<Key> LoadOrCreate(const std::string& folder, std::string* error = nullptr);
    // The same without creating it.
    static std::optional<Key> Load(const std::string& folder, std::string* error = nullptr);

    static std::optional<std::string> Seal(std::string_view plain, const Key& key, std::string* error = nullptr);
    static std::optional<std::string> Open(std::string_view sealed, const Key& key, std::string* error = nullptr);
    // Whether `text` has the form Seal gives (it may still fail to open).
    static bool LooksSealed(std::string_view text);
};

}  // namespace GameClient
