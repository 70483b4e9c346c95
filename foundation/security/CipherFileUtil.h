#pragma once
// AESFileUtil and DESFileUtil: the ciphers over whole files. An AES file holds the Base64 text; a DES
// file holds Base64 text (text forms) or raw ciphertext (byte forms). Failures (a file that cannot be
// read or written, a wrong key, damaged contents) give no value or false, with one error line naming
// the file. Files are written whole to a temporary file and renamed over the target. Main thread.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/security/Base64.h"

namespace QuibPlugin::Security {

class AESFileUtil {
public:
    static std::optional<std::string> ReadAllText(const std::string& path, std::string_view key, std::string_view iv);
    static std::optional<Bytes> ReadAllBytes(const std::string& path, std::string_view key, std::string_view iv);
    static bool WriteAllText(const std::string& path, std::string_view text, std::string_view key, std::string_view iv);
    static bool WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes, std::string_view key,
                              std::string_view iv);
};

class DESFileUtil {
public:
    static std::optional<std::string> ReadAllText(const std::string& path, std::string_view key, std::string_view iv);
    static std::optional<Bytes> ReadAllBytes(const std::string& path, std::string_view key, std::string_view iv);
    static bool WriteAllText(const std::string& path, std::string_view text, std::string_view key, std::string_view iv);
    static bool WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes, std::string_view key,
                              std::string_view iv);
    // With the default key asset ("DESKey").
    static std::optional<std::string> DefaultRead(const std::string& path);
    static bool DefaultWrite(const std::string& path, std::string_view text);
    // A plain text file to its Base64 ciphertext at `target`, and back.
    static bool DefaultEncrypt(const std::string& path, const std::string& target);
    static bool DefaultDecrypt(const std::string& path, const std::string& target);

    // Whole-file helpers (error line on failure).
    static std::optional<std::string> ReadFile(const std::string& path);
    static bool WriteFile(const std::string& path, std::string_view bytes);
};

}  // namespace QuibPlugin::Security
