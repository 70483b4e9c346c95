#pragma once
// PlayerPrefsAES: the game's saved values, over the plain preference store engine::PlayerPrefs. A
// value is stored under the MD5 hex of its key, as Base64 of its AES-CBC ciphertext (zero padding)
// with the "AESKey" asset's key and IV; the empty text is stored as "" and reads back as absent.
// Typed values are stored as texts: integers in decimal, booleans "True"/"False", float and double
// in the current language's number format with enough digits to read back exactly.
//
// Nothing here flushes the store (callers Save when they must). A stored value that cannot be
// deciphered (damaged, written with another key, or read without the key asset) reads as absent
// with one error line naming the key; it is then kept as it is (a later Set of that key is refused)
// and a byte-exact copy of the store's file is set aside before anything is written. A missing key
// asset fails every operation with an error line. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace QuibPlugin {

class PlayerPrefsAES {
public:
    static void SetString(std::string_view key, std::string_view value);
    // The deciphered text; `opt` when nothing or "" is stored, or the value cannot be deciphered.
    static std::string GetString(std::string_view key, std::string_view opt);
    // No value in those cases.
    static std::optional<std::string> GetString(std::string_view key);

    static void SetInt(std::string_view key, int32_t value);
    static void SetLong(std::string_view key, int64_t value);
    static void SetBool(std::string_view key, bool value);
    static void SetFloat(std::string_view key, float value);
    static void SetDouble(std::string_view key, double value);
    // The stored text parsed; `opt` when absent or when it does not parse.
    static int32_t GetInt(std::string_view key, int32_t opt);
    static int64_t GetLong(std::string_view key, int64_t opt);
    static bool GetBool(std::string_view key, bool opt);
    static float GetFloat(std::string_view key, float opt);
    static double GetDouble(std::string_view key, double opt);

    // The preference name a key is stored under (32 lower-case hex digits).
    static std::string StoredName(std::string_view key);
};

}  // namespace QuibPlugin
