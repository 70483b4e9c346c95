#pragma once
// DESUtil: DES in CBC mode with PKCS#7 padding (the client configuration file, the local patch
// index). Key and IV are the bytes of 8-character texts. The text forms carry the ciphertext in
// Base64; the byte forms are raw ciphertext. Failures (key or IV not 8 bytes, a weak key, text that
// is not Base64, ciphertext of broken blocks or padding) give no value and a reason in `error`;
// nothing here logs or raises. Stateless; any thread.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/security/Base64.h"

namespace QuibPlugin::Security {

class DESUtil {
public:
    static std::optional<std::string> Encrypt(std::string_view text, std::string_view key, std::string_view iv,
                                              std::string* error = nullptr);
    static std::optional<Bytes> Encrypt(std::span<const uint8_t> bytes, std::string_view key, std::string_view iv,
                                        std::string* error = nullptr);
    static std::optional<std::string> Decrypt(std::string_view base64, std::string_view key, std::string_view iv,
                                              std::string* error = nullptr);
    static std::optional<Bytes> Decrypt(std::span<const uint8_t> cipher, std::string_view key, std::string_view iv,
                                        std::string* error = nullptr);
    // With the default key asset ("DESKey").
    static std::optional<std::string> DefaultEncrypt(std::string_view text, std::string* error = nullptr);
    static std::optional<Bytes> DefaultEncrypt(std::span<const uint8_t> bytes, std::string* error = nullptr);
    static std::optional<std::string> DefaultDecrypt(std::string_view base64, std::string* error = nullptr);
    static std::optional<Bytes> DefaultDecrypt(std::span<const uint8_t> cipher, std::string* error = nullptr);
};

}  // namespace QuibPlugin::Security
