/*
 * Enciphers and deciphers data with Nettle's AES in CBC mode. Both directions end in one helper
 * that checks lengths and runs whole blocks, so its callers pad before it and strip zeros after
 * it. The text and byte overloads convert and hand on to one another, with Base64 on the outside:
 * encoded last when encrypting, decoded first when decrypting. The default variants fetch key and
 * IV through AESKey on each call.
 */
#include "foundation/security/AESUtil.h"

#include <nettle/aes.h>
#include <nettle/cbc.h>

#include <cstring>

#include "foundation/security/AESKey.h"

namespace QuibPlugin::Security {

namespace {

constexpr size_t kBlock = AES_BLOCK_SIZE;

// Returns false so that a check can report its reason and leave in one statement; a caller that
// passed no error string simply gets no reason.
bool Fail(std::string* error, const char* reason) {
    if (error) *error = reason;
    return false;
}

// Runs AES-CBC over whole blocks, `in` to `out` (same length).
bool Cbc(bool encrypt, std::string_view key, std::string_view iv, const uint8_t* in, size_t n, uint8_t* out,
         std::string* error) {
    if (iv.size() != kBlock) return Fail(error, "the AES IV must be 16 bytes");
    // Nettle overwrites the IV with the last ciphertext block as it goes, so it works on a copy
    // and the caller's IV can serve the next call unchanged.
    uint8_t ivBytes[kBlock];
    std::memcpy(ivBytes, iv.data(), kBlock);
    const auto* k = reinterpret_cast<const uint8_t*>(key.data());
    // Empty data has no blocks to run, so the output stays as it is and the call succeeds.
    if (n == 0) return true;
    // The key's length in bytes picks the variant: 16, 24 or 32. Each has its own context type and
    // key schedule, which is why the branches cannot share one.
    switch (key.size()) {
        case AES128_KEY_SIZE: {
            aes128_ctx ctx;
            if (encrypt) {
                aes128_set_encrypt_key(&ctx, k);
                // Nettle's CBC routine takes any block cipher through a generic function type with
                // an untyped context, hence the cast; context and function must be of the same key
                // size.
                cbc_encrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(aes128_encrypt), kBlock, ivBytes, n, out, in);
            } else {
                // CBC decryption runs the inverse cipher, which needs the decryption key schedule
                // and not the one set for encrypting.
                aes128_set_decrypt_key(&ctx, k);
                cbc_decrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(aes128_decrypt), kBlock, ivBytes, n, out, in);
            }
            return true;
        }
        case AES192_KEY_SIZE: {
            aes192_ctx ctx;
            if (encrypt) {
                aes192_set_encrypt_key(&ctx, k);
                cbc_encrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(aes192_encrypt), kBlock, ivBytes, n, out, in);
            } else {
                aes192_set_decrypt_key(&ctx, k);
                cbc_decrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(aes192_decrypt), kBlock, ivBytes, n, out, in);
            }
            return true;
        }
        case AES256_KEY_SIZE: {
            aes256_ctx ctx;
            if (encrypt) {
                aes256_set_encrypt_key(&ctx, k);
                cbc_encrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(aes256_encrypt), kBlock, ivBytes, n, out, in);
            } else {
                aes256_set_decrypt_key(&ctx, k);
                cbc_decrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(aes256_decrypt), kBlock, ivBytes, n, out, in);
            }
            return true;
        }
        default: return Fail(error, "the AES key must be 16, 24 or 32 bytes");
    }
}

}  // namespace

std::optional<Bytes> AESUtil::EncryptRaw(std::span<const uint8_t> plain, std::string_view key, std::string_view iv,
                                         std::string* error) {
    // After decryption a zero of the data looks the same as padding: "ab" followed by a zero byte
    // would come back as "ab".
    if (!plain.empty() && plain.back() == 0) {
        Fail(error, "data ending in a zero byte would lose it to the zero padding");
        return std::nullopt;
    }
    // Rounds up to whole blocks: 17 bytes give (17 + 15) / 16 * 16 = 32, while 16 stay 16 and 0
    // stay 0. The fill with zeros is the padding.
    Bytes buf((plain.size() + kBlock - 1) / kBlock * kBlock, 0);
    if (!plain.empty()) std::memcpy(buf.data(), plain.data(), plain.size());
    // The buffer is both input and output; Nettle's CBC encryption allows this when the two are
    // the same.
    if (!Cbc(true, key, iv, buf.data(), buf.size(), buf.data(), error)) return std::nullopt;
    return buf;
}

std::optional<Bytes> AESUtil::DecryptRaw(std::span<const uint8_t> cipher, std::string_view key, std::string_view iv,
                                         std::string* error) {
    // An empty ciphertext passes this check and gives empty plain data, the counterpart of
    // encrypting nothing.
    if (cipher.size() % kBlock != 0) {
        Fail(error, "the ciphertext is not a whole number of 16-byte blocks");
        return std::nullopt;
    }
    Bytes out(cipher.size());
    if (!Cbc(false, key, iv, cipher.data(), cipher.size(), out.data(), error)) return std::nullopt;
    while (!out.empty() && out.back() == 0) out.pop_back();
    return out;
}

bool AESUtil::EncryptInto(std::string_view data, std::string_view key, std::string_view iv, Bytes& block,
                          std::string& base64, std::string* error) {
    if (!data.empty() && data.back() == 0) return Fail(error, "data ending in a zero byte would lose it to the zero padding");
    const size_t padded = (data.size() + kBlock - 1) / kBlock * kBlock;
    // The caller's buffers are reused between saves: leave room for a record that grows a little.
    if (padded > block.capacity()) block.reserve(padded + padded / 4 + 4 * kBlock);
    // Every byte is reset, since a reused buffer still holds the last ciphertext and its remains
    // would otherwise end up in the padding.
    block.assign(padded, 0);
    if (!data.empty()) std::memcpy(block.data(), data.data(), data.size());
    if (!Cbc(true, key, iv, block.data(), block.size(), block.data(), error)) return false;
    // The text is replaced only after the cipher has succeeded; on the failure paths above it
    // keeps its earlier content.
    Base64::EncodeInto(block, base64);
    return true;
}

std::optional<std::string> AESUtil::Encrypt(std::string_view data, std::string_view key, std::string_view iv,
                                            std::string* error) {
    Bytes block;
    std::string out;
    if (!EncryptInto(data, key, iv, block, out, error)) return std::nullopt;
    return out;
}

std::optional<Bytes> AESUtil::Encrypt(std::span<const uint8_t> data, std::string_view key, std::string_view iv,
                                      std::string* error) {
    // AsText selects the text overload, so both give the same Base64, here copied out as bytes.
    std::optional<std::string> text = Encrypt(AsText(data), key, iv, error);
    if (!text) return std::nullopt;
    return Bytes(text->begin(), text->end());
}

std::optional<Bytes> AESUtil::Decrypt(std::span<const uint8_t> base64, std::string_view key, std::string_view iv,
                                      std::string* error) {
    std::optional<Bytes> cipher = Base64::Decode(AsText(base64));
    if (!cipher) {
        Fail(error, "the ciphertext is not Base64");
        return std::nullopt;
    }
    return DecryptRaw(*cipher, key, iv, error);
}

std::optional<std::string> AESUtil::Decrypt(std::string_view base64, std::string_view key, std::string_view iv,
                                            std::string* error) {
    std::optional<Bytes> plain = Decrypt(AsBytes(base64), key, iv, error);
    if (!plain) return std::nullopt;
    // Malformed sequences become replacement characters, so binary data must go through the byte
    // overload to come back unchanged.
    return DecodeUtf8Lenient(*plain);
}

std::optional<std::string> AESUtil::DefaultEncrypt(std::string_view text, std::string* error) {
    // Key and IV come from a single load and so belong together. A provider that gives no value is
    // reported in the same way as an absent asset.
    std::optional<CipherKeyPair> k = AESKey::Load(AESKey::DEFAULT_NAME);
    if (!k) {
        Fail(error, "the AES key asset is missing");
        return std::nullopt;
    }
    return Encrypt(text, k->key, k->iv, error);
}

std::optional<std::string> AESUtil::DefaultDecrypt(std::string_view text, std::string* error) {
    std::optional<CipherKeyPair> k = AESKey::Load(AESKey::DEFAULT_NAME);
    if (!k) {
        Fail(error, "the AES key asset is missing");
        return std::nullopt;
    }
    return Decrypt(text, k->key, k->iv, error);
}

}  // namespace QuibPlugin::Security
