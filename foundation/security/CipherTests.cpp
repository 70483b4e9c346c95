/*
 * Runs one cipher call per button press and reports it in the log. Encry and Decry wrap their call
 * in a lambda and hand it to Timed, which supplies the error string, measures the call and logs
 * the result or the reason. The component's own string fields are the input, and
 * RegisterFoundationSecurityTypes makes them and the methods known to the engine by name.
 */
#include "foundation/security/CipherTests.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/json/JObject.h"
#include "foundation/security/AESUtil.h"
#include "foundation/security/DESUtil.h"
#include "foundation/utility/StopWatchUtil.h"

namespace QuibPlugin::Security {

namespace {
constexpr std::string_view kCat = "security";

// Runs `cipher`, logging its time through the stopwatch and its outcome.
template <class F>
std::optional<std::string> Timed(std::string_view name, F&& cipher) {
    StopWatchUtil::Start(name);
    std::string error;
    std::optional<std::string> out = cipher(&error);
    // Stopped before the outcome is logged, so the time covers the cipher call but not that log
    // line.
    StopWatchUtil::Stop(name);
    if (out)
        engine::Log::Info(kCat, "{}: {}", name, *out);
    else
        engine::Log::Warning(kCat, "{} failed: {}", name, error);
    return out;
}
}  // namespace

void AESTest::Encry() {
    auto out = Timed("AESTest.Encry", [&](std::string* e) { return AESUtil::DefaultEncrypt(toEncry, e); });
    // After a failure `toDecry` keeps its former text.
    if (out) toDecry = *out;
}

void AESTest::Decry() {
    auto out = Timed("AESTest.Decry", [&](std::string* e) { return AESUtil::DefaultDecrypt(toDecry, e); });
    if (!out) return;
    // Parse is called only to see whether it throws; its result is dropped, and the exception ends
    // here as a warning.
    try {
        (void)Data::Json::JObject::Parse(*out);
    } catch (const std::exception& ex) {
        engine::Log::Warning(kCat, "AESTest.Decry: not a JSON object: {}", ex.what());
    }
}

void DESTest::Encry() {
    // The result is only logged: unlike AESTest, `toDecry` stays as it was set.
    Timed("DESTest.Encry", [&](std::string* e) { return DESUtil::Encrypt(toEncry, key, iv, e); });
}

void DESTest::Decry() {
    Timed("DESTest.Decry", [&](std::string* e) { return DESUtil::Decrypt(toDecry, key, iv, e); });
}

void RegisterFoundationSecurityTypes() {
    using engine::MonoBehaviour;
    auto& reg = engine::TypeRegistry::Get();
    reg.Class<AESTest>("AESTest")
        .Base<MonoBehaviour>()
        .Field("toEncry", &AESTest::toEncry)
        .Field("toDecry", &AESTest::toDecry)
        .Method("Encry", &AESTest::Encry)
        .Method("Decry", &AESTest::Decry);
    reg.Class<DESTest>("DESTest")
        .Base<MonoBehaviour>()
        .Field("toEncry", &DESTest::toEncry)
        .Field("toDecry", &DESTest::toDecry)
        .Field("key", &DESTest::key)
        .Field("iv", &DESTest::iv)
        .Method("Encry", &DESTest::Encry)
        .Method("Decry", &DESTest::Decry);
}

}  // namespace QuibPlugin::Security
