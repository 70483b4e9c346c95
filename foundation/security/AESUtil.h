#pragma once
// AESUtil: AES in CBC mode (128-bit blocks; AES-128, -192 or -256 by the key's length) with zero
// padding, over UTF-8 text or bytes, with the ciphertext in standard Base64. Key and IV are the UTF-8
// bytes of the given texts (16, 24 or 32 bytes; 16 bytes).
//
// Zero padding adds nothing at a whole number of blocks (so "" encrypts to ""), and decryption
// removes every trailing zero byte. Data that itself ends in a zero byte could not come back whole,
// so encrypting it fails instead of losing it. Failures (bad key or IV length, trailing zero,
// ciphertext that is not Base64 of whole blocks) give no value and a reason in `error`; nothing here
// logs or raises. Stateless; any thread.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/security/Base64.h"

namespace QuibPlugin::Security {

class AESUtil {
public:
    // Base64 text of the ciphertext of the UTF-8 bytes of `data`.
    static std::optional<std::string> Encrypt(std::string_view data, std::string_view key, std::string_view iv,
                                              std::string* error = nullptr);
    // The same into `base64`, with `block` for the padded ciphertext: both buffers' memory is reused,
    // so a warm call allocates nothing. False (and `error`) on failure; `base64` is then unspecified.
    static bool EncryptInto(std::string_view data, std::string_view key, std::string_view iv, Bytes& block,
                            std::string& base64, std::string* error = nullptr);
    // The UTF-8 bytes of that Base64 text.
    static std::optional<Bytes> Encrypt(std::span<const uint8_t> data, std::string_view key, std::string_view iv,
                                        std::string* error = nullptr);
    // Base64-decodes, decrypts, removes trailing zero bytes; the text with malformed UTF-8 replaced.
    static std::optional<std::string> Decrypt(std::string_view base64, std::string_view key, std::string_view iv,
                                              std::string* error = nullptr);
    // The same for bytes holding Base64 text; the plain bytes.
    static std::optional<Bytes> Decrypt(std::span<const uint8_t> base64, std::string_view key, std::string_view iv,
                                        std::string* error = nullptr);
    // With the default key asset ("AESKey").
    static std::optional<std::string> DefaultEncrypt(std::string_view text, std::string* error = nullptr);
    static std::optional<std::string> DefaultDecrypt(std::string_view text, std::string* error = nullptr);

    // The cipher itself: zero-padded plain bytes to ciphertext, and ciphertext to plain bytes with the
    // trailing zeros removed.
    static std::optional<Bytes> EncryptRaw(std::span<const uint8_t> plain, std::string_view key, std::string_view iv,
                                           std::string* error = nullptr);
    static std::optional<Bytes> DecryptRaw(std::span<const uint8_t> cipher, std::string_view key, std::string_view iv,
                                           std::string* error = nullptr);
};

}  // namespace QuibPlugin::Security
