#pragma once
// MD5Util: MD5 digests as 32 lower-case hexadecimal digits (preference names, patch checks).
// Stateless; any thread.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace QuibPlugin::Security {

class MD5Util {
public:
    // Of the UTF-8 bytes of `text`.
    static std::string GetMD5(std::string_view text);
    static std::string GetMD5(std::span<const uint8_t> bytes);
    // The same 32 digits into `out`, allocating nothing.
    static void GetMD5(std::string_view text, char (&out)[32]);
    // Of the file's bytes; no value (and an error line) when it cannot be read.
    static std::optional<std::string> GetMD5ForFile(const std::string& filePath);
    // Ordinal comparison without regard to ASCII letter case (digests in either case).
    static bool EqualIgnoreCase(std::string_view thiz, std::string_view other);
};

}  // namespace QuibPlugin::Security
