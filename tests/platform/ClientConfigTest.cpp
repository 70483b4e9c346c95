// The client configuration: the shipped "Config.json" deciphers and sets the file part; every kind of
// bad file gives the defaults with an error line naming the file; the native and server parts follow
// their keep-or-reset rules; OnChange is raised for every server delivery.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/security/DESUtil.h"
#include "platform/client/ClientConfig.h"
#include "platform/modules/QuibGameCenter.h"
#include "tests/platform/PlatformTestSupport.h"

namespace {

using GameClient::ClientConfig;
using QuibPlugin::Data::Json::JObject;
using testing_support::LogContains;

using ClientConfigTest = platform_test::PlatformTest;

// Exercises ClientConfig through its three inputs: cipher text read by Load or handed to
// FromCipherText, the native JSON given to SetNativeConfig, and the server JSON that
// QuibGameCenter::DeliverConfig passes on to subscribed configurations. The file tests steer Load
// by changing the engine's static paths and resource roots, so these must be set before the call.
// The native and server tests feed one object several times in a row, because what a missing key
// does depends on the values left by the step before. The last test covers the subscription
// itself, which lasts as long as the object.
void ExpectFileDefaults(const ClientConfig& c) {
    EXPECT_EQ(c.Version, "");
    EXPECT_EQ(c.VersionCode, 0);
    EXPECT_FALSE(c.TVMode);
    EXPECT_FALSE(c.Log);
    EXPECT_FALSE(c.ShowFPS);
}

TEST_F(ClientConfigTest, TheShippedFileDeciphersToTheBuildsSettings) {
    // The expected values come from the plain JSON in the source tree, so a new version number
    // needs no edit here, but the enciphered file must have been made from the same text.
    std::ifstream plainFile(std::string(SKY_SOURCE_DIR) + "/tools/client_config.json");
    std::stringstream text;
    text << plainFile.rdbuf();
    auto plain = JObject::OptParse(text.str(), nullptr);
    ASSERT_TRUE(plain);

    auto config = ClientConfig::Load();
    EXPECT_EQ(config->Version, plain->Item("Version")->OptString());
    // The fallback -1 differs from the default 0, so a value that does not read as an integer
    // cannot pass for a match. The fallback true for TVMode below works the same way against its
    // default false.
    EXPECT_EQ(config->VersionCode, plain->Item("VersionCode")->OptInt(-1));
    // A failed load leaves 0, so a positive code shows that the file was really read.
    EXPECT_GT(config->VersionCode, 0);
    EXPECT_EQ(config->TVMode, plain->Item("TVMode")->OptBool(true));
    // The other parts start at their defaults.
    EXPECT_EQ(config->TypeName, "test");
    EXPECT_TRUE(config->SupportFeedback);
    EXPECT_TRUE(config->SupportUserCenter);
    EXPECT_TRUE(config->SupportShare);
    EXPECT_TRUE(config->SupportSNS);
    // SupportIAP is the one Support flag checked here that starts off; the four above it start on.
    EXPECT_FALSE(config->SupportIAP);
    // No value is a state of its own: once a server object without "share_url" has arrived,
    // ShareURL is "" instead.
    EXPECT_FALSE(config->ShareURL.has_value());
    EXPECT_FALSE(config->CheckUpdateURL.has_value());
    EXPECT_FALSE(config->AdHideTime);
    // Both JSON parts start as empty objects and not as null, so callers may look up keys before
    // anything is delivered.
    EXPECT_EQ(config->NativeConfig->Count(), 0);
    EXPECT_EQ(config->ServerConfig->Count(), 0);
}

TEST_F(ClientConfigTest, AFileWithSomeKeysLeavesTheOthersAtTheirDefaults) {
    auto cipher = QuibPlugin::Security::DESUtil::DefaultEncrypt(R"({"Version":"2.1","TVMode":true})");
    ASSERT_TRUE(cipher);
    // The added line break, such as a text editor leaves at the end of a file, must not stop the
    // deciphering.
    auto config = ClientConfig::FromCipherText(*cipher + "\n");
    EXPECT_EQ(config->Version, "2.1");
    EXPECT_EQ(config->VersionCode, 0);
    EXPECT_TRUE(config->TVMode);
    EXPECT_FALSE(config->ShowFPS);
    // ToJson writes the three switches only: Version is "2.1" here and still does not appear. The
    // exact text also fixes the key order.
    EXPECT_EQ(config->ToJson()->ToString(), R"({"TVMode":true,"Log":false,"ShowFPS":false})");
}

TEST_F(ClientConfigTest, BadFilesGiveTheDefaultsWithALineNamingTheFile) {
    // The first two samples decipher well and fail one step later, at the JSON: one has an array
    // at its root, the other is cut after the colon.
    auto arrayText = QuibPlugin::Security::DESUtil::DefaultEncrypt("[1,2,3]");
    auto garbledJson = QuibPlugin::Security::DESUtil::DefaultEncrypt("{\"Version\":");
    auto otherKey = QuibPlugin::Security::DESUtil::Encrypt(R"({"Version":"9"})", "otherkey", "other-iv");
    ASSERT_TRUE(arrayText && garbledJson && otherKey);
    struct Case {
        const char* what;
        std::string content;
        // Null means that only the file name is looked for in the log.
        const char* reason;
    };
    // Four Base64 characters such as "AAAA" give 3 bytes, which cannot fill an 8-byte DES block,
    // so that case passes the Base64 step and fails in the cipher.
    const Case cases[] = {
        {"not Base64", "%%% not base64 %%%", "cannot be deciphered"},
        {"wrong block size", "AAAA", "cannot be deciphered"},
        {"another key", *otherKey, nullptr},  // garbage after deciphering: either failure will do
        {"empty", "", "cannot be deciphered"},
        {"an array", *arrayText, "holds no JSON object"},
        {"cut JSON", *garbledJson, "holds no JSON object"},
    };
    platform_test::ScratchDir dir("config");
    engine::Application::SetStreamingAssetsPath(dir.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dir.Write("Config.json", c.content);
        // Without this, the error line of the previous case would satisfy the checks of the next
        // one.
        testing_support::ClearCapturedLogs();
        testing_support::ExpectErrors bad;
        auto config = ClientConfig::Load();
        ExpectFileDefaults(*config);
        EXPECT_TRUE(LogContains("\"Config.json\"", engine::LogLevel::Error));
        if (c.reason) {
            EXPECT_TRUE(LogContains(c.reason, engine::LogLevel::Error));
        }
    }
}

TEST_F(ClientConfigTest, AMissingFileOrKeyAssetGivesTheDefaults) {
    platform_test::ScratchDir dir("nokey");
    {
        // This directory is never created, so the load fails at reading, which has its own message
        // apart from the deciphering one.
        engine::Application::SetStreamingAssetsPath(dir.path() + "/absent");
        testing_support::ExpectErrors missing;
        auto config = ClientConfig::Load();
        ExpectFileDefaults(*config);
        EXPECT_TRUE(LogContains("\"Config.json\" cannot be read", engine::LogLevel::Error));
    }
    {
        // The shipped file, but resources without the "DESKey" asset.
        engine::Application::SetStreamingAssetsPath(std::string(SKY_SOURCE_DIR) + "/resources/StreamingAssets");
        // The scratch directory is empty, so the key lookup finds nothing although the cipher text
        // itself is good.
        engine::Resources::SetRoots({dir.path()});
        testing_support::ClearCapturedLogs();
        testing_support::ExpectErrors noKey;
        auto config = ClientConfig::Load();
        ExpectFileDefaults(*config);
        EXPECT_TRUE(LogContains("\"Config.json\" cannot be deciphered", engine::LogLevel::Error));
    }
}

TEST_F(ClientConfigTest, ADownloadedCopyTakesTheShippedFilesPlace) {
    platform_test::ScratchDir dir("patch");
    std::filesystem::create_directories(dir.path() + "/Update");
    auto cipher = QuibPlugin::Security::DESUtil::DefaultEncrypt(R"({"Version":"patched","VersionCode":42})");
    ASSERT_TRUE(cipher);
    dir.Write("Update/Config.json", *cipher);
    // The streaming assets path is left alone, so the shipped file can still be found; "patched"
    // and 42 show that the copy under "Update" is tried first.
    engine::Application::SetPersistentDataPath(dir.path());
    auto config = ClientConfig::Load();
    EXPECT_EQ(config->Version, "patched");
    EXPECT_EQ(config->VersionCode, 42);
}

TEST_F(ClientConfigTest, NativePartKeepsTypeNameAndResetsTheRest) {
    ClientConfig config;
    // Null acts like an empty object: TypeName stays and NativeConfig can still be dereferenced.
    config.SetNativeConfig(nullptr);
    EXPECT_EQ(config.TypeName, "test");
    EXPECT_EQ(config.NativeConfig->Count(), 0);

    config.SetNativeConfig(JObject::OptParse(R"({"TypeName":"tv","SupportQuit":true,"KestoAppID":"A"})"));
    EXPECT_EQ(config.TypeName, "tv");
    EXPECT_TRUE(config.SupportQuit);
    EXPECT_EQ(config.KestoAppID, "A");

    // This object leaves out all three keys set above, so each check below shows what a missing
    // key does to a value already set.
    auto second = JObject::OptParse(R"({"UseKesto":true})");
    config.SetNativeConfig(second);
    EXPECT_EQ(config.TypeName, "tv");       // missing: kept
    EXPECT_FALSE(config.SupportQuit);       // missing: false
    EXPECT_EQ(config.KestoAppID, "");       // missing: ""
    EXPECT_TRUE(config.UseKesto);
    // Compares the pointers: the configuration keeps the very object it was given.
    EXPECT_EQ(config.NativeConfig, second);
}

TEST_F(ClientConfigTest, ServerDeliveriesKeepMissingFlagsAndAlwaysRaiseOnChange) {
    auto config = ClientConfig::FromCipherText(*QuibPlugin::Security::DESUtil::DefaultEncrypt("{}"));
    int changes = 0;
    config->OnChange.Add([&] { ++changes; });

    // The call does not name the configuration; it reaches it through the static OnConfigInited
    // event. Even null counts as a delivery and raises OnChange.
    QuibPlugin::QuibGameCenter::DeliverConfig(nullptr);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(config->SupportFeedback);
    EXPECT_FALSE(config->ShareURL.has_value());
    EXPECT_EQ(config->ServerConfig->Count(), 0);

    auto first = JObject::OptParse(
        R"({"SupportIAP":true,"SupportFeedback":false,"share_url":"https://s","AdHideTime":[1,2],"FreeLevel":3})");
    QuibPlugin::QuibGameCenter::DeliverConfig(first);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(config->SupportIAP);
    EXPECT_FALSE(config->SupportFeedback);
    EXPECT_TRUE(config->SupportSNS);
    EXPECT_EQ(config->ShareURL, "https://s");
    ASSERT_TRUE(config->AdHideTime);
    EXPECT_EQ(config->AdHideTime->Count(), 2);
    EXPECT_EQ(config->CheckUpdateURL, QuibPlugin::QuibGameCenter::BASE_URL + "/api/update/check");
    // A key without a check on a field of its own stays reachable through ServerConfig.
    EXPECT_EQ(config->ServerConfig->Item("FreeLevel")->OptInt(0), 3);

    QuibPlugin::QuibGameCenter::DeliverConfig(JObject::OptParse(R"({"SupportSNS":false})"));
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(config->SupportIAP);        // missing: kept
    EXPECT_FALSE(config->SupportSNS);
    EXPECT_EQ(config->ShareURL, "");        // missing: ""
    EXPECT_FALSE(config->AdHideTime);       // missing: none
}

TEST_F(ClientConfigTest, AFreedConfigurationIsNoLongerCalled) {
    // Counted relative to the start, since other listeners may already be registered.
    const size_t before = QuibPlugin::QuibGameCenter::OnConfigInited.Count();
    {
        auto config = ClientConfig::FromCipherText(*QuibPlugin::Security::DESUtil::DefaultEncrypt("{}"));
        config->Set(nullptr);  // a second Set does not subscribe twice
        EXPECT_EQ(QuibPlugin::QuibGameCenter::OnConfigInited.Count(), before + 1);
    }
    // Leaving the block frees the configuration, which must take its listener out of the static
    // event.
    EXPECT_EQ(QuibPlugin::QuibGameCenter::OnConfigInited.Count(), before);
    // A listener left behind would run here on a destroyed object.
    QuibPlugin::QuibGameCenter::DeliverConfig(JObject::OptParse(R"({"SupportIAP":true})"));
}

}  // namespace
