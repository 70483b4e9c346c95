// The developer cipher tools, built from a template as a scene would build them and driven through
// the methods their buttons name.
#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/json/Json.h"
#include "foundation/security/AESUtil.h"
#include "foundation/security/CipherTests.h"
#include "foundation/security/DESUtil.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace sec = QuibPlugin::Security;

namespace {

class CipherTools : public testing_support::WorldTest {
protected:
    // The templates below name their components by type text, and Press looks the types up by
    // name, so the registration has to come before both.
    void SetUp() override { sec::RegisterFoundationSecurityTypes(); }

    // Wraps the given components, one or more JSON objects separated by commas, in a template that
    // already has a Transform, then builds the object from it. Returns null if no template could
    // be made, so callers check the result before using it.
    engine::GameObject* Build(const std::string& components) {
        std::string text = R"({"template": {"name": "Tools", "components": [{"type": "Transform"}, )" + components + "]}}";
        std::optional<engine::json::JsonValue> doc = engine::json::Parse(text);
        EXPECT_TRUE(doc.has_value());
        tpl = engine::Template::FromJson(*doc, "test:Tools");
        EXPECT_TRUE(tpl);
        return tpl ? engine::Instantiate(tpl) : nullptr;
    }
    // What a button bound to `method` of `type` does when pressed.
    template <class T>
    void Press(T* target, std::string_view type, std::string_view method) {
        // Type and method are found by their registered names, as text. The ASSERT lines return
        // from Press only; the calling test goes on to its own checks.
        const auto* info = engine::TypeRegistry::Get().Find(type);
        ASSERT_NE(info, nullptr) << type;
        const auto* call = info->FindMethod(method);
        ASSERT_NE(call, nullptr) << method;
        (*call)(target);
    }
    // Held by the fixture, so the template lives on after Build returns.
    std::shared_ptr<engine::Template> tpl;
};

TEST_F(CipherTools, AesEncryptsWithTheDefaultKeyAndDecryptsItsOwnResult) {
    // The backslashes belong to the JSON inside the raw string; the tool receives {"Level":3}.
    engine::GameObject* go = Build(R"({"type": "AESTest", "toEncry": "{\"Level\":3}"})");
    ASSERT_NE(go, nullptr);
    auto* tool = go->GetComponent<sec::AESTest>();
    ASSERT_NE(tool, nullptr);

    Press(tool, "AESTest", "Encry");
    // "?" is no Base64 text, so a failed encryption shows as a mismatch instead of reading an
    // empty optional.
    EXPECT_EQ(tool->toDecry, sec::AESUtil::DefaultEncrypt("{\"Level\":3}").value_or("?"));
    EXPECT_TRUE(testing_support::LogContains("AESTest.Encry: " + tool->toDecry));

    // Encry has put its result into toDecry, which is what Decry reads. The order of the two
    // presses matters.
    Press(tool, "AESTest", "Decry");
    EXPECT_TRUE(testing_support::LogContains("AESTest.Decry: {\"Level\":3}"));
    EXPECT_FALSE(testing_support::LogContains("not a JSON object"));
}

TEST_F(CipherTools, BadInputIsReportedNotRaised) {
    // Both tools sit on one object, each with a different fault: a text that is not Base64, and a
    // DES key of 5 bytes instead of 8.
    engine::GameObject* go = Build(R"({"type": "AESTest", "toDecry": "not base64!"},
        {"type": "DESTest", "toEncry": "abc", "key": "short", "iv": "12345678"})");
    ASSERT_NE(go, nullptr);
    auto* aes = go->GetComponent<sec::AESTest>();
    auto* des = go->GetComponent<sec::DESTest>();
    ASSERT_TRUE(aes && des);

    Press(aes, "AESTest", "Decry");
    EXPECT_TRUE(testing_support::LogContains("AESTest.Decry failed", engine::LogLevel::Warning));
    Press(des, "DESTest", "Encry");
    EXPECT_TRUE(testing_support::LogContains("DESTest.Encry failed", engine::LogLevel::Warning));

    // A text that deciphers but is not an object.
    aes->toEncry = "plain words";
    // This replaces the bad toDecry from the template with a proper ciphertext, so the warning
    // below is about the content and not about deciphering.
    Press(aes, "AESTest", "Encry");
    Press(aes, "AESTest", "Decry");
    EXPECT_TRUE(testing_support::LogContains("not a JSON object", engine::LogLevel::Warning));
}

TEST_F(CipherTools, DesUsesItsOwnKeyAndIv) {
    // Base64 has no quotes or backslashes, so the result can be placed in the JSON text below
    // without escaping.
    const std::string cipher = sec::DESUtil::Encrypt("hello", "abcdefgh", "12345678").value_or("?");
    engine::GameObject* go = Build(R"({"type": "DESTest", "toEncry": "hello", "toDecry": ")" + cipher +
                                   R"(", "key": "abcdefgh", "iv": "12345678"})");
    ASSERT_NE(go, nullptr);
    auto* des = go->GetComponent<sec::DESTest>();
    ASSERT_NE(des, nullptr);
    // Unlike the AES tool, this one is given toDecry by the template, so Decry has a known input
    // that does not depend on Encry.
    Press(des, "DESTest", "Encry");
    EXPECT_TRUE(testing_support::LogContains("DESTest.Encry: " + cipher));
    Press(des, "DESTest", "Decry");
    EXPECT_TRUE(testing_support::LogContains("DESTest.Decry: hello"));
}

}  // namespace
