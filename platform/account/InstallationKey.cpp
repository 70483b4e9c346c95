/*
 * Keeps a random key in a file and uses it to seal and open texts with AES-256-GCM. Load and
 * LoadOrCreate share ReadKey; only a file that does not exist leads LoadOrCreate on to CreateKey,
 * so an unreadable or odd one is an error. Seal and Open take the key from the caller and must
 * agree on prefix, nonce size, context and tag size, or stored values stop opening. Callers must
 * test the returned optional, since `error` can hold text from the first look even when
 * LoadOrCreate then succeeds.
 */
#include "platform/account/InstallationKey.h"

#include <fcntl.h>
#include <nettle/gcm.h>
#include <nettle/memops.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "foundation/security/Base64.h"

namespace GameClient {

namespace {

constexpr std::string_view kPrefix = "v1:";
constexpr size_t kNonce = 12;
constexpr size_t kTag = GCM_DIGEST_SIZE;
// Binds a sealed value to this use: a value sealed for something else does not open here.
constexpr std::string_view kContext = "skymerge installation secret v1";

void Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
}

// Reads errno, so it must run before any call that could change it, such as close.
std::string Errno(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

bool RandomBytes(uint8_t* out, size_t n, std::string* error) {
    size_t got = 0;
    // getrandom may return fewer bytes than asked or be interrupted by a signal, so the loop asks
    // for the rest.
    while (got < n) {
        ssize_t r = ::getrandom(out + got, n - got, 0);
        if (r < 0) {
            if (errno == EINTR) continue;
            Fail(error, Errno("no random bytes"));
            return false;
        }
        got += static_cast<size_t>(r);
    }
    return true;
}

std::string KeyPath(const std::string& folder) { return folder + "/" + InstallationKey::FILE_NAME; }

// Reads the key file; nullopt with `missing` set when it does not exist.
std::optional<InstallationKey::Key> ReadKey(const std::string& path, bool& missing, std::string* error) {
    missing = false;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        // Only ENOENT counts as missing. A symbolic link, refused by O_NOFOLLOW, or a denied open
        // leaves it false, so no new key is made.
        missing = errno == ENOENT;
        Fail(error, Errno("the installation key cannot be opened"));
        return std::nullopt;
    }
    struct stat st {};
    // Checks the opened descriptor, not the path, so the file examined is the one read below.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        Fail(error, "the installation key is not a plain file");
        ::close(fd);
        return std::nullopt;
    }
    if ((st.st_mode & 077) != 0) ::fchmod(fd, 0600);  // readable by others: narrow it at once
    InstallationKey::Key key{};
    if (st.st_size != static_cast<off_t>(key.size())) {
        Fail(error, "the installation key has the wrong size");
        ::close(fd);
        return std::nullopt;
    }
    size_t got = 0;
    while (got < key.size()) {
        ssize_t r = ::read(fd, key.data() + got, key.size() - got);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        got += static_cast<size_t>(r);
    }
    ::close(fd);
    if (got != key.size()) {
        Fail(error, "the installation key cannot be read whole");
        return std::nullopt;
    }
    return key;
}

// A new key written to a temporary file (0600) and linked into place, so a key file is either whole
// or absent, and one made meanwhile by another start wins.
std::optional<InstallationKey::Key> CreateKey(const std::string& folder, std::string* error) {
    InstallationKey::Key key{};
    if (!RandomBytes(key.data(), key.size(), error)) return std::nullopt;
    // Made in the same folder because link works only within one file system.
    std::string tmp = KeyPath(folder) + ".XXXXXX";
    std::vector<char> name(tmp.begin(), tmp.end());
    name.push_back('\0');
    int fd = ::mkostemp(name.data(), O_CLOEXEC);  // created 0600
    if (fd < 0) {
        Fail(error, Errno("the installation key cannot be created"));
        return std::nullopt;
    }
    ::fchmod(fd, 0600);
    // Synced before the link, so the final name does not appear ahead of the key bytes; a short
    // write counts as failure.
    bool ok = ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && ::fsync(fd) == 0;
    ::close(fd);
    // link fails with EEXIST where rename would replace the file. The loser drops its own key and
    // returns the winner's, so both starts seal with the same one.
    if (ok && ::link(name.data(), KeyPath(folder).c_str()) != 0) {
        ok = false;
        if (errno == EEXIST) {
            ::unlink(name.data());
            bool missing = false;
            return ReadKey(KeyPath(folder), missing, error);
        }
        Fail(error, Errno("the installation key cannot be put in place"));
    } else if (!ok) {
        Fail(error, Errno("the installation key cannot be written"));
    }
    ::unlink(name.data());
    if (!ok) return std::nullopt;
    return key;
}

}  // namespace

std::optional<InstallationKey::Key> InstallationKey::Load(const std::string& folder, std::string* error) {
    if (folder.empty()) {
        Fail(error, "no data folder");
        return std::nullopt;
    }
    bool missing = false;
    return ReadKey(KeyPath(folder), missing, error);
}

std::optional<InstallationKey::Key> InstallationKey::LoadOrCreate(const std::string& folder, std::string* error) {
    if (folder.empty()) {
        Fail(error, "no data folder");
        return std::nullopt;
    }
    bool missing = false;
    std::optional<Key> key = ReadKey(KeyPath(folder), missing, error);
    if (key || !missing) return key;
    return CreateKey(folder, error);
}

std::optional<std::string> InstallationKey::Seal(std::string_view plain, const Key& key, std::string* error) {
    // Laid out as nonce, ciphertext, tag: a 5-byte text takes 12 + 5 + 16 = 33 bytes before
    // Base64.
    std::vector<uint8_t> out(kNonce + plain.size() + kTag);
    // A fresh nonce for each call: GCM loses its protection if one repeats under the same key.
    if (!RandomBytes(out.data(), kNonce, error)) return std::nullopt;
    gcm_aes256_ctx ctx;
    gcm_aes256_set_key(&ctx, key.data());
    gcm_aes256_set_iv(&ctx, kNonce, out.data());
    // The context is authenticated, not encrypted or stored, and nettle wants it between the nonce
    // and the text.
    gcm_aes256_update(&ctx, kContext.size(), reinterpret_cast<const uint8_t*>(kContext.data()));
    gcm_aes256_encrypt(&ctx, plain.size(), out.data() + kNonce, reinterpret_cast<const uint8_t*>(plain.data()));
    gcm_aes256_digest(&ctx, kTag, out.data() + kNonce + plain.size());
    std::memset(&ctx, 0, sizeof ctx);
    return std::string(kPrefix) + QuibPlugin::Security::Base64::Encode(out);
}

bool InstallationKey::LooksSealed(std::string_view text) { return text.starts_with(kPrefix); }

std::optional<std::string> InstallationKey::Open(std::string_view sealed, const Key& key, std::string* error) {
    if (!LooksSealed(sealed)) {
        Fail(error, "not a sealed value");
        return std::nullopt;
    }
    auto bytes = QuibPlugin::Security::Base64::Decode(sealed.substr(kPrefix.size()));
    // At least 28 bytes are needed, or the subtraction for n would wrap around; exactly 28 is a
    // sealed empty text, n = 0.
    if (!bytes || bytes->size() < kNonce + kTag) {
        Fail(error, "a malformed sealed value");
        return std::nullopt;
    }
    const size_t n = bytes->size() - kNonce - kTag;
    std::string plain(n, '\0');
    gcm_aes256_ctx ctx;
    gcm_aes256_set_key(&ctx, key.data());
    gcm_aes256_set_iv(&ctx, kNonce, bytes->data());
    gcm_aes256_update(&ctx, kContext.size(), reinterpret_cast<const uint8_t*>(kContext.data()));
    // Decrypts before the tag is known, so plain must not leave this function until the comparison
    // below succeeds.
    gcm_aes256_decrypt(&ctx, n, reinterpret_cast<uint8_t*>(plain.data()), bytes->data() + kNonce);
    uint8_t tag[kTag];
    gcm_aes256_digest(&ctx, kTag, tag);
    std::memset(&ctx, 0, sizeof ctx);
    // memeql_sec takes the same time wherever the bytes differ, unlike memcmp.
    if (!memeql_sec(tag, bytes->data() + kNonce + n, kTag)) {
        std::fill(plain.begin(), plain.end(), '\0');
        Fail(error, "the sealed value does not open with this installation's key");
        return std::nullopt;
    }
    return plain;
}

}  // namespace GameClient
