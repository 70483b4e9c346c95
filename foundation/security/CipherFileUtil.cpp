/*
 * Turns whole files into plain contents and back by joining an in-memory cipher to two file
 * helpers. A read loads the file through DESFileUtil::ReadFile, deciphers it and passes the
 * outcome through Checked; a write enciphers first and reaches DESFileUtil::WriteFile only on
 * success, so a refused key leaves the target untouched. The AES class uses the same two helpers,
 * and nothing is kept between calls. A DES file must be read by the form, text or bytes, that
 * wrote it.
 */
#include "foundation/security/CipherFileUtil.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"
#include "foundation/security/AESUtil.h"
#include "foundation/security/DESKey.h"
#include "foundation/security/DESUtil.h"

namespace QuibPlugin::Security {

namespace {

constexpr const char* kCat = "security";

// `error` is a reference because callers pass the Decrypt call that fills it as another argument
// of the same call; a copy might be made before Decrypt had run.
template <class T>
std::optional<T> Checked(std::optional<T> value, const std::string& path, const std::string& error) {
    if (!value) engine::Log::Error(kCat, "\"{}\" cannot be deciphered: {}", path, error);
    return value;
}

}  // namespace

// An empty file gives an empty string; no value means that the open or a read failed.
std::optional<std::string> DESFileUtil::ReadFile(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        engine::Log::Error(kCat, "cannot open \"{}\": {}", path, std::strerror(errno));
        return std::nullopt;
    }
    std::string out;
    char buf[64 * 1024];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    // fread returns 0 at the end and on an error alike, so the stream is asked which it was,
    // before fclose makes `f` unusable. On an error the part already read is dropped.
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        engine::Log::Error(kCat, "read error on \"{}\"", path);
        return std::nullopt;
    }
    return out;
}

bool DESFileUtil::WriteFile(const std::string& path, std::string_view bytes) {
    // Beside the target, so that the rename stays within one directory. The name is fixed, so two
    // writes to one path must not overlap.
    const std::string tmp = path + ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        engine::Log::Error(kCat, "cannot create \"{}\": {}", tmp, std::strerror(errno));
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The call stands left of && so that it runs even after a short write; with `ok` first, a
    // failure would skip fclose below and leak the stream. Buffered bytes may fail to reach the
    // file only here.
    ok = std::fflush(f) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        engine::Log::Error(kCat, "cannot write \"{}\": {}", path, std::strerror(errno));
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

std::optional<std::string> AESFileUtil::ReadAllText(const std::string& path, std::string_view key,
                                                    std::string_view iv) {
    std::optional<std::string> text = DESFileUtil::ReadFile(path);
    if (!text) return std::nullopt;
    std::string error;
    return Checked(AESUtil::Decrypt(std::string_view(*text), key, iv, &error), path, error);
}

std::optional<Bytes> AESFileUtil::ReadAllBytes(const std::string& path, std::string_view key, std::string_view iv) {
    std::optional<std::string> text = DESFileUtil::ReadFile(path);
    if (!text) return std::nullopt;
    std::string error;
    return Checked(AESUtil::Decrypt(AsBytes(*text), key, iv, &error), path, error);
}

bool AESFileUtil::WriteAllText(const std::string& path, std::string_view text, std::string_view key,
                               std::string_view iv) {
    std::string error;
    std::optional<std::string> cipher = AESUtil::Encrypt(text, key, iv, &error);
    if (!cipher) {
        engine::Log::Error(kCat, "\"{}\" not written: {}", path, error);
        return false;
    }
    return DESFileUtil::WriteFile(path, *cipher);
}

bool AESFileUtil::WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes, std::string_view key,
                                std::string_view iv) {
    // The same bytes viewed as text, so both AES write forms leave the same kind of file.
    return WriteAllText(path, AsText(bytes), key, iv);
}

std::optional<std::string> DESFileUtil::ReadAllText(const std::string& path, std::string_view key,
                                                    std::string_view iv) {
    std::optional<std::string> text = ReadFile(path);
    if (!text) return std::nullopt;
    std::string error;
    return Checked(DESUtil::Decrypt(std::string_view(*text), key, iv, &error), path, error);
}

std::optional<Bytes> DESFileUtil::ReadAllBytes(const std::string& path, std::string_view key, std::string_view iv) {
    std::optional<std::string> raw = ReadFile(path);
    if (!raw) return std::nullopt;
    std::string error;
    return Checked(DESUtil::Decrypt(AsBytes(*raw), key, iv, &error), path, error);
}

bool DESFileUtil::WriteAllText(const std::string& path, std::string_view text, std::string_view key,
                               std::string_view iv) {
    std::string error;
    std::optional<std::string> cipher = DESUtil::Encrypt(text, key, iv, &error);
    if (!cipher) {
        engine::Log::Error(kCat, "\"{}\" not written: {}", path, error);
        return false;
    }
    return WriteFile(path, *cipher);
}

bool DESFileUtil::WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes, std::string_view key,
                                std::string_view iv) {
    std::string error;
    std::optional<Bytes> cipher = DESUtil::Encrypt(bytes, key, iv, &error);
    if (!cipher) {
        engine::Log::Error(kCat, "\"{}\" not written: {}", path, error);
        return false;
    }
    // Raw ciphertext in whole 8-byte blocks: 100 bytes of input make a file of 104.
    return WriteFile(path, AsText(*cipher));
}

std::optional<std::string> DESFileUtil::DefaultRead(const std::string& path) {
    // `k` owns the strings that the key and IV views point to, so it must outlive the call below.
    std::optional<CipherKeyPair> k = DESKey::Load(DESKey::DEFAULT_NAME);
    if (!k) return std::nullopt;
    return ReadAllText(path, k->key, k->iv);
}

bool DESFileUtil::DefaultWrite(const std::string& path, std::string_view text) {
    std::optional<CipherKeyPair> k = DESKey::Load(DESKey::DEFAULT_NAME);
    if (!k) return false;
    return WriteAllText(path, text, k->key, k->iv);
}

// The source is read whole and closed before anything is written, so both paths may be the same.
// An empty source still gives one padding block, 8 bytes or 12 Base64 characters.
bool DESFileUtil::DefaultEncrypt(const std::string& path, const std::string& target) {
    std::optional<std::string> plain = ReadFile(path);
    return plain && DefaultWrite(target, *plain);
}

// The text form replaces malformed UTF-8, so a source with other bytes does not come back byte for
// byte.
bool DESFileUtil::DefaultDecrypt(const std::string& path, const std::string& target) {
    std::optional<std::string> plain = DefaultRead(path);
    return plain && WriteFile(target, *plain);
}

}  // namespace QuibPlugin::Security
