#pragma once
// Base64: standard Base64 text (A-Z a-z 0-9 + /, "=" padding, no line breaks) of bytes, and back.
// Decoding skips white space (files may end in a line break) and refuses anything else that is not
// Base64. Stateless; any thread.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace QuibPlugin::Security {

using Bytes = std::vector<uint8_t>;

class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    // The same text into `out` (replacing what it held; its memory is reused).
    static void EncodeInto(std::span<const uint8_t> bytes, std::string& out);
    static std::optional<Bytes> Decode(std::string_view text);
};

// Bytes of a text and text of bytes (no conversion: both are UTF-8).
inline std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
// `bytes` as UTF-8 text, every malformed sequence replaced by U+FFFD (a wrong key gives noise).
std::string DecodeUtf8Lenient(std::span<const uint8_t> bytes);

}  // namespace QuibPlugin::Security
