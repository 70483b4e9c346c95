/*
 * Enciphers and deciphers in memory, with the byte overloads doing the DES work and the text
 * overloads adding Base64 and UTF-8 around them. Each byte call goes through Setup, which checks
 * key and IV before a block is touched, and the Default forms fetch their pair through DefaultPair
 * first. The context and the IV copy live on the stack of each call, so calls share nothing here.
 */
#include "foundation/security/DESUtil.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

#include <cstring>

#include "foundation/security/DESKey.h"

namespace QuibPlugin::Security {

namespace {

constexpr size_t kBlock = DES_BLOCK_SIZE;

void SetError(std::string* error, const char* reason) {
    if (error) *error = reason;
}

// The sizes are checked first because des_set_key takes no length and reads 8 bytes whatever the
// view holds. It returns 0 for a weak key, which is refused here.
bool Setup(des_ctx& ctx, uint8_t (&ivBytes)[kBlock], std::string_view key, std::string_view iv, std::string* error) {
    if (key.size() != DES_KEY_SIZE) {
        SetError(error, "the DES key must be 8 bytes");
        return false;
    }
    if (iv.size() != kBlock) {
        SetError(error, "the DES IV must be 8 bytes");
        return false;
    }
    if (!des_set_key(&ctx, reinterpret_cast<const uint8_t*>(key.data()))) {
        SetError(error, "the DES key is weak");
        return false;
    }
    // CBC writes the last ciphertext block back into the IV as it runs, so it needs a copy it may
    // change.
    std::memcpy(ivBytes, iv.data(), kBlock);
    return true;
}

std::optional<CipherKeyPair> DefaultPair(std::string* error) {
    std::optional<CipherKeyPair> k = DESKey::Load(DESKey::DEFAULT_NAME);
    if (!k) SetError(error, "the DES key asset is missing");
    return k;
}

}  // namespace

std::optional<Bytes> DESUtil::Encrypt(std::span<const uint8_t> bytes, std::string_view key, std::string_view iv,
                                      std::string* error) {
    des_ctx ctx;
    uint8_t ivBytes[kBlock];
    if (!Setup(ctx, ivBytes, key, iv, error)) return std::nullopt;
    const size_t pad = kBlock - bytes.size() % kBlock;  // 1..8: always a padding block's worth
    // Filled with the pad value first; the message then covers the front and the tail is left as
    // padding. 5 bytes give pad 3 and one block ending in 3, 3, 3; 16 bytes give pad 8 and a
    // buffer of 24.
    Bytes buf(bytes.size() + pad, static_cast<uint8_t>(pad));
    // An empty span may have a null pointer, which memcpy does not accept even for zero bytes.
    if (!bytes.empty()) std::memcpy(buf.data(), bytes.data(), bytes.size());
    cbc_encrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_encrypt), kBlock, ivBytes, buf.size(), buf.data(),
                buf.data());
    return buf;
}

std::optional<Bytes> DESUtil::Decrypt(std::span<const uint8_t> cipher, std::string_view key, std::string_view iv,
                                      std::string* error) {
    des_ctx ctx;
    uint8_t ivBytes[kBlock];
    if (!Setup(ctx, ivBytes, key, iv, error)) return std::nullopt;
    // cbc_decrypt needs whole blocks, and out.back() below needs at least one byte. Encrypt never
    // gives an empty ciphertext.
    if (cipher.empty() || cipher.size() % kBlock != 0) {
        SetError(error, "the ciphertext is not a whole number of 8-byte blocks");
        return std::nullopt;
    }
    Bytes out(cipher.size());
    cbc_decrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_decrypt), kBlock, ivBytes, cipher.size(), out.data(),
                cipher.data());
    const uint8_t pad = out.back();
    // The range check comes first and stops the loop, so a last byte of 200 never indexes before
    // the buffer. A wrong key can still pass by chance, for instance when the last byte comes out
    // as 1, so a result does not prove the key right.
    bool ok = pad >= 1 && pad <= kBlock;
    for (size_t i = 0; ok && i < pad; ++i) ok = out[out.size() - 1 - i] == pad;
    if (!ok) {
        SetError(error, "the padding is broken (wrong key or damaged data)");
        return std::nullopt;
    }
    // A lone block of padding shrinks to nothing: the result is then an empty value, not a
    // failure.
    out.resize(out.size() - pad);
    return out;
}

std::optional<std::string> DESUtil::Encrypt(std::string_view text, std::string_view key, std::string_view iv,
                                            std::string* error) {
    std::optional<Bytes> cipher = Encrypt(AsBytes(text), key, iv, error);
    if (!cipher) return std::nullopt;
    return Base64::Encode(*cipher);
}

std::optional<std::string> DESUtil::Decrypt(std::string_view base64, std::string_view key, std::string_view iv,
                                            std::string* error) {
    std::optional<Bytes> cipher = Base64::Decode(base64);
    if (!cipher) {
        SetError(error, "the ciphertext is not Base64");
        return std::nullopt;
    }
    std::optional<Bytes> plain = Decrypt(std::span<const uint8_t>(*cipher), key, iv, error);
    if (!plain) return std::nullopt;
    // Bytes that are not UTF-8 are replaced here; the byte overload gives them back exactly.
    return DecodeUtf8Lenient(*plain);
}

std::optional<std::string> DESUtil::DefaultEncrypt(std::string_view text, std::string* error) {
    std::optional<CipherKeyPair> k = DefaultPair(error);
    return k ? Encrypt(text, k->key, k->iv, error) : std::nullopt;
}
std::optional<Bytes> DESUtil::DefaultEncrypt(std::span<const uint8_t> bytes, std::string* error) {
    std::optional<CipherKeyPair> k = DefaultPair(error);
    return k ? Encrypt(bytes, k->key, k->iv, error) : std::nullopt;
}
std::optional<std::string> DESUtil::DefaultDecrypt(std::string_view base64, std::string* error) {
    std::optional<CipherKeyPair> k = DefaultPair(error);
    return k ? Decrypt(base64, k->key, k->iv, error) : std::nullopt;
}
std::optional<Bytes> DESUtil::DefaultDecrypt(std::span<const uint8_t> cipher, std::string* error) {
    std::optional<CipherKeyPair> k = DefaultPair(error);
    return k ? Decrypt(cipher, k->key, k->iv, error) : std::nullopt;
}

}  // namespace QuibPlugin::Security
