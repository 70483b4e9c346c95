/*
 * Converts between bytes and standard Base64 with Nettle, and turns arbitrary bytes into
 * well-formed UTF-8. Decoding checks the alphabet and the padding itself before the library sees
 * the text, whereas the UTF-8 conversion never fails and replaces what it cannot read.
 */
#include "foundation/security/Base64.h"

#include <nettle/base64.h>

namespace QuibPlugin::Security {

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string out;
    EncodeInto(bytes, out);
    return out;
}

void Base64::EncodeInto(std::span<const uint8_t> bytes, std::string& out) {
    // Each started group of three bytes takes four characters, so 4 bytes need 8. The raw encoder
    // writes no terminating zero, and the string's size is set exactly.
    const size_t length = BASE64_ENCODE_RAW_LENGTH(bytes.size());
    if (length > out.capacity()) out.reserve(length + length / 4 + 64);
    out.resize(length);
    if (!bytes.empty()) base64_encode_raw(out.data(), bytes.size(), bytes.data());
}

std::optional<Bytes> Base64::Decode(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        // Blanks and line breaks are skipped, so wrapped text decodes too; the length check below
        // counts what remains.
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
                        c == '/' || c == '=';
        if (!ok) return std::nullopt;
        compact += c;
    }
    // Whole quads only, "=" only at the end.
    if (compact.size() % 4 != 0) return std::nullopt;
    const size_t firstPad = compact.find('=');
    // At most two "=" are allowed, and nothing may follow them: "QQ==" passes, "Q===" and "QQ=A"
    // are refused.
    if (firstPad != std::string::npos && (compact.size() - firstPad > 2 || compact.find_first_not_of('=', firstPad) != std::string::npos)) {
        return std::nullopt;
    }
    // This size is an upper bound. "QQ==" reserves 3 bytes but decodes to 1, so the buffer is cut
    // to the reported length at the end.
    Bytes out(BASE64_DECODE_LENGTH(compact.size()));
    base64_decode_ctx ctx;
    base64_decode_init(&ctx);
    size_t length = out.size();
    if (!base64_decode_update(&ctx, &length, out.data(), compact.size(), compact.data())) return std::nullopt;
    if (!base64_decode_final(&ctx)) return std::nullopt;
    out.resize(length);
    return out;
}

std::string DecodeUtf8Lenient(std::span<const uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size());
    const uint8_t* p = bytes.data();
    const uint8_t* end = p + bytes.size();
    while (p < end) {
        const uint8_t b0 = *p;
        if (b0 < 0x80) {
            out += static_cast<char>(b0);
            ++p;
            continue;
        }
        size_t len = 0;
        // Bounds for the second byte. The narrower ones refuse overlong forms (after E0 and F0),
        // surrogates (after ED) and values above U+10FFFF (after F4).
        uint8_t lo = 0x80, hi = 0xBF;
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            len = 2;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            len = 3;
            if (b0 == 0xE0) lo = 0xA0;
            if (b0 == 0xED) hi = 0x9F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            len = 4;
            if (b0 == 0xF0) lo = 0x90;
            if (b0 == 0xF4) hi = 0x8F;
        }
        // A lead byte that fits no range leaves len at 0 and fails. The length test comes before
        // p[1] is read, so a sequence cut off at the end is not read past.
        bool ok = len > 0 && static_cast<size_t>(end - p) >= len && p[1] >= lo && p[1] <= hi;
        for (size_t i = 2; ok && i < len; ++i) ok = (p[i] & 0xC0) == 0x80;
        if (ok) {
            out.append(reinterpret_cast<const char*>(p), len);
            p += len;
        } else {
            // Writes U+FFFD and moves on by one byte, so a valid character after a broken one is
            // kept: E2 82 41 gives two replacements and then "A".
            out += "\xEF\xBF\xBD";
            ++p;
        }
    }
    return out;
}

}  // namespace QuibPlugin::Security
