/*
 * Hashes text, bytes or a file with nettle's MD5 and writes the digest as hexadecimal. Each path
 * runs init, update and digest on its own local context, and all of them end in HexInto, so the
 * same bytes give the same digits whichever overload is used. PlayerPrefsAES relies on this: it
 * saves under the array form's name and looks up under the string form's.
 */
#include "foundation/security/MD5Util.h"

#include <nettle/md5.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"

namespace QuibPlugin::Security {

namespace {

// Writes exactly 32 characters and no terminating zero. The high half comes first and leading
// zeros stay: byte 0x0B gives "0b".
void HexInto(const uint8_t* digest, char* out) {
    static const char kHex[] = "0123456789abcdef";
    for (size_t i = 0; i < MD5_DIGEST_SIZE; ++i) {
        out[2 * i] = kHex[digest[i] >> 4];
        out[2 * i + 1] = kHex[digest[i] & 15];
    }
}

std::string Hex(const uint8_t* digest) {
    std::string out(2 * MD5_DIGEST_SIZE, '0');
    HexInto(digest, out.data());
    return out;
}

}  // namespace

std::string MD5Util::GetMD5(std::string_view text) {
    return GetMD5(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string MD5Util::GetMD5(std::span<const uint8_t> bytes) {
    md5_ctx ctx;
    md5_init(&ctx);
    md5_update(&ctx, bytes.size(), bytes.data());
    uint8_t digest[MD5_DIGEST_SIZE];
    md5_digest(&ctx, MD5_DIGEST_SIZE, digest);
    return Hex(digest);
}

void MD5Util::GetMD5(std::string_view text, char (&out)[32]) {
    static_assert(2 * MD5_DIGEST_SIZE == 32);
    md5_ctx ctx;
    md5_init(&ctx);
    md5_update(&ctx, text.size(), reinterpret_cast<const uint8_t*>(text.data()));
    uint8_t digest[MD5_DIGEST_SIZE];
    md5_digest(&ctx, MD5_DIGEST_SIZE, digest);
    HexInto(digest, out);
}

std::optional<std::string> MD5Util::GetMD5ForFile(const std::string& filePath) {
    std::FILE* f = std::fopen(filePath.c_str(), "rb");
    if (!f) {
        engine::Log::Error("security", "cannot open \"{}\" for its MD5: {}", filePath, std::strerror(errno));
        return std::nullopt;
    }
    md5_ctx ctx;
    md5_init(&ctx);
    uint8_t buf[64 * 1024];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) md5_update(&ctx, n, buf);
    // A read that broke off would leave the digest of only a part of the file, so it gives no
    // value. An empty file is no error and has a digest.
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        engine::Log::Error("security", "read error on \"{}\" while taking its MD5", filePath);
        return std::nullopt;
    }
    uint8_t digest[MD5_DIGEST_SIZE];
    md5_digest(&ctx, MD5_DIGEST_SIZE, digest);
    return Hex(digest);
}

bool MD5Util::EqualIgnoreCase(std::string_view thiz, std::string_view other) {
    // Also keeps other[i] in range below.
    if (thiz.size() != other.size()) return false;
    for (size_t i = 0; i < thiz.size(); ++i) {
        char a = thiz[i], b = other[i];
        // Only A to Z are folded, whatever the locale; bytes of non-ASCII letters must match
        // exactly.
        if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
        if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
        if (a != b) return false;
    }
    return true;
}

}  // namespace QuibPlugin::Security
