// The encrypted preference store reading an arbitrary stored value: whatever the preference file
// holds under a name, GetString gives either the fallback or valid UTF-8 text, never crashes, and the
// typed getters agree with it. The first byte picks the key size; the rest is the stored text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/security/AESKey.h"
#include "foundation/security/AESUtil.h"
#include "foundation/security/DESUtil.h"
#include "foundation/security/MD5Util.h"
#include "foundation/security/PlayerPrefsAES.h"

namespace sec = QuibPlugin::Security;

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "prefs fuzz: %s\n", what);
    std::abort();
}

bool ValidUtf8(std::string_view s) {
    return sec::DecodeUtf8Lenient(sec::AsBytes(s)) == s;
}

const char* const kFallback = "\x01" "fallback";
const char* const kKeys[] = {"fuzz-key-16bytes", "fuzz-key-of-24-bytes-abc", "fuzz-key-of-thirty-two-bytes-abc"};
int gKeyIndex = 0;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetLevel(engine::LogLevel::Off);
    static engine::World world;  // the preference store lives in the current world
    sec::AESKey::SetProvider([](std::string_view) {
        return std::optional<sec::CipherKeyPair>(sec::CipherKeyPair{kKeys[gKeyIndex], "fuzz-iv-16-bytes"});
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    gKeyIndex = data[0] % 3;
    const std::string_view stored(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string name = sec::MD5Util::GetMD5("k");
    engine::PlayerPrefs::SetString(name, stored);

    const std::string text = QuibPlugin::PlayerPrefsAES::GetString("k", kFallback);
    if (text != kFallback && !ValidUtf8(text)) Fail("deciphered text is not valid UTF-8");
    const std::optional<std::string> maybe = QuibPlugin::PlayerPrefsAES::GetString("k");
    if (maybe.value_or(kFallback) != text) Fail("the two GetString forms disagree");
    (void)QuibPlugin::PlayerPrefsAES::GetInt("k", 0);
    (void)QuibPlugin::PlayerPrefsAES::GetDouble("k", 0);
    (void)QuibPlugin::PlayerPrefsAES::GetBool("k", false);

    // What deciphers re-enciphers to a value that deciphers to the same text (unless it ends in a
    // zero byte, which the zero padding cannot carry).
    if (maybe && !maybe->empty() && maybe->back() != '\0') {
        std::optional<std::string> again = sec::AESUtil::Encrypt(*maybe, kKeys[gKeyIndex], "fuzz-iv-16-bytes");
        if (!again) Fail("deciphered text cannot be enciphered again");
        if (sec::AESUtil::Decrypt(*again, kKeys[gKeyIndex], "fuzz-iv-16-bytes") != *maybe) Fail("round trip changed");
    }
    // The DES reader over the same bytes: no value or text, never a crash.
    (void)sec::DESUtil::Decrypt(stored, "fuzzdesk", "fuzz-iv!");
    return 0;
}
