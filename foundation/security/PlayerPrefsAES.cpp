#include "foundation/security/PlayerPrefsAES.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/json/NumberFormat.h"
#include "foundation/security/AESKey.h"
#include "foundation/security/AESUtil.h"
#include "foundation/security/Base64.h"
#include "foundation/security/MD5Util.h"

namespace QuibPlugin {

namespace {

constexpr const char* kCat = "prefs";

// Decimal text of an integer, in the caller's buffer.
template <class T>
std::string_view IntegerText(T value, char (&buf)[24]) {
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return std::string_view(buf, static_cast<size_t>(end - buf));
}

}  // namespace

std::string PlayerPrefsAES::StoredName(std::string_view key) { return Security::MD5Util::GetMD5(key); }

void PlayerPrefsAES::SetString(std::string_view key, std::string_view value) {
    // Kept between calls (the periodic saves), so that a warm save allocates nothing.
    thread_local Security::Bytes block;
    thread_local std::string cipher;
    std::string error;
    bool encrypted = false;
    const bool keyed = Security::AESKey::Use(Security::AESKey::DEFAULT_NAME, [&](std::string_view k, std::string_view iv) {
        encrypted = Security::AESUtil::EncryptInto(value, k, iv, block, cipher, &error);
    });
    if (!keyed) {
        engine::Log::Error(kCat, "preference \"{}\" not saved: the AES key asset is missing", key);
        return;
    }
    if (!encrypted) {
        engine::Log::Error(kCat, "preference \"{}\" not saved: {}", key, error);
        return;
    }
    char name[32];
    Security::MD5Util::GetMD5(key, name);
    engine::PlayerPrefs::SetString(std::string_view(name, sizeof name), cipher);
}

namespace {
// A stored value the game cannot read stays as it is, and the file as it was read is set aside
// before anything is written: a changed key asset must not cost the player the saved game.
void KeepUnreadable(std::string_view key, const std::string& name, std::string_view why) {
    engine::PrefStore& store = engine::PlayerPrefs::Store();
    const bool first = !store.IsKept(name);
    store.KeepValue(name);
    store.KeepCopy(why);
    // Never the value itself: it may be a password.
    if (first) engine::Log::Error(kCat, "stored preference \"{}\" cannot be read ({}); read as absent and kept as "
                                  "it is", key, why);
}
}  // namespace

std::optional<std::string> PlayerPrefsAES::GetString(std::string_view key) {
    const std::string name = StoredName(key);
    if (!engine::PlayerPrefs::HasKey(name)) return std::nullopt;
    const std::string stored = engine::PlayerPrefs::GetString(name);
    if (stored.empty()) return std::nullopt;
    std::optional<Security::CipherKeyPair> k = Security::AESKey::Load(Security::AESKey::DEFAULT_NAME);
    if (!k) {
        KeepUnreadable(key, name, "the AES key asset is missing");
        return std::nullopt;
    }
    std::string error;
    std::optional<Security::Bytes> plain =
        Security::AESUtil::Decrypt(Security::AsBytes(stored), k->key, k->iv, &error);
    if (!plain) {
        KeepUnreadable(key, name, error);
        return std::nullopt;
    }
    // Every stored text is UTF-8: other bytes mean another key (or damage), not the player's data.
    std::string text = Security::DecodeUtf8Lenient(*plain);
    if (text != Security::AsText(*plain)) {
        KeepUnreadable(key, name, "it does not decipher to text: written with another key, or damaged");
        return std::nullopt;
    }
    return text;
}

std::string PlayerPrefsAES::GetString(std::string_view key, std::string_view opt) {
    std::optional<std::string> text = GetString(key);
    return text ? std::move(*text) : std::string(opt);
}

void PlayerPrefsAES::SetInt(std::string_view key, int32_t value) {
    char buf[24];
    SetString(key, IntegerText(value, buf));
}
void PlayerPrefsAES::SetLong(std::string_view key, int64_t value) {
    char buf[24];
    SetString(key, IntegerText(value, buf));
}
void PlayerPrefsAES::SetBool(std::string_view key, bool value) { SetString(key, NumberFormat::BoolText(value)); }
void PlayerPrefsAES::SetFloat(std::string_view key, float value) {
    SetString(key, NumberFormat::ToRoundTripText(value));
}
void PlayerPrefsAES::SetDouble(std::string_view key, double value) {
    SetString(key, NumberFormat::ToRoundTripText(value));
}

namespace {
// The stored text of `key` read by `parse`, or `opt` when it is absent or does not parse.
template <class T, class Parse>
T GetParsed(std::string_view key, T opt, Parse parse) {
    std::optional<std::string> t = PlayerPrefsAES::GetString(key);
    return t ? parse(*t).value_or(opt) : opt;
}
}  // namespace

int32_t PlayerPrefsAES::GetInt(std::string_view key, int32_t opt) { return GetParsed(key, opt, NumberFormat::ParseInt); }
int64_t PlayerPrefsAES::GetLong(std::string_view key, int64_t opt) { return GetParsed(key, opt, NumberFormat::ParseLong); }
bool PlayerPrefsAES::GetBool(std::string_view key, bool opt) { return GetParsed(key, opt, NumberFormat::ParseBool); }
float PlayerPrefsAES::GetFloat(std::string_view key, float opt) { return GetParsed(key, opt, NumberFormat::ParseFloat); }
double PlayerPrefsAES::GetDouble(std::string_view key, double opt) {
    return GetParsed(key, opt, NumberFormat::ParseDouble);
}

}  // namespace QuibPlugin
