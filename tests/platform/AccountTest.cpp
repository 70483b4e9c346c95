// The account's local parts: the installation key that seals the password, the stored password
// itself, the dialog's input checks, the ad feed's hiding window and the desktop's address opener.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/Application.h"
#include "engine/device/UrlOpener.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/json/JArray.h"
#include "foundation/json/JToken.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "platform/account/AdShowTime.h"
#include "platform/account/InstallationKey.h"
#include "platform/account/KSPassLogin.h"
#include "tests/platform/PlatformTestSupport.h"

namespace {

using GameClient::AdShowTime;
using GameClient::InstallationKey;
using GameClient::KSPassLogin;
using QuibPlugin::Data::Json::JToken;
using testing_support::LogContains;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(InstallationKeyTest, IsMadeOnceOwnerOnlyAndOpensOnlyItsOwnSeals) {
    platform_test::ScratchDir dir("key");
    // Load only reads: an empty directory gives no key, and making one is left to LoadOrCreate.
    EXPECT_FALSE(InstallationKey::Load(dir.path()));
    auto key = InstallationKey::LoadOrCreate(dir.path());
    ASSERT_TRUE(key);
    const std::string file = dir.path() + "/" + InstallationKey::FILE_NAME;
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 32);
    // A second start reads the same key.
    EXPECT_EQ(*InstallationKey::LoadOrCreate(dir.path()), *key);

    auto sealed = InstallationKey::Seal("hunter2=pw", *key);
    ASSERT_TRUE(sealed);
    EXPECT_TRUE(InstallationKey::LooksSealed(*sealed));
    EXPECT_EQ(sealed->find("hunter2"), std::string::npos);
    EXPECT_EQ(InstallationKey::Open(*sealed, *key), "hunter2=pw");
    // Fresh nonce per seal.
    EXPECT_NE(*InstallationKey::Seal("hunter2=pw", *key), *sealed);

    // A key one bit off must be refused outright with a reason, not yield garbled text; an altered
    // seal must be refused too.
    InstallationKey::Key other = *key;
    other[0] ^= 1;
    std::string why;
    EXPECT_FALSE(InstallationKey::Open(*sealed, other, &why));
    EXPECT_FALSE(why.empty());
    std::string flipped = *sealed;
    flipped[flipped.size() - 3] = flipped[flipped.size() - 3] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(InstallationKey::Open(flipped, *key));
    for (const char* bad : {"", "v1:", "v1:!!!", "v1:AAAA", "plain"}) EXPECT_FALSE(InstallationKey::Open(bad, *key)) << bad;
}

TEST(InstallationKeyTest, AKeyFileOthersCouldReadIsNarrowedAndABrokenOneIsNeverReplaced) {
    platform_test::ScratchDir dir("key2");
    auto key = InstallationKey::LoadOrCreate(dir.path());
    ASSERT_TRUE(key);
    const std::string file = dir.path() + "/" + InstallationKey::FILE_NAME;
    ::chmod(file.c_str(), 0644);
    // Load returns the key and narrows the mode as a side effect, from 0644 back to 0600.
    EXPECT_EQ(*InstallationKey::Load(dir.path()), *key);
    struct stat st {};
    ::stat(file.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // Five bytes where 32 are expected. The file is refused and left as it is, since a new key in
    // its place could not open anything sealed with the old one.
    dir.Write(InstallationKey::FILE_NAME, "short");
    std::string why;
    EXPECT_FALSE(InstallationKey::LoadOrCreate(dir.path(), &why));
    EXPECT_NE(why.find("size"), std::string::npos);
    EXPECT_EQ(ReadAll(file), "short");
}

class StoredPasswordTest : public platform_test::PlatformTest {
protected:
    // KSPassLogin looks for the key file in the persistent data path, so each test gets its own.
    StoredPasswordTest() : dir("pw") { engine::Application::SetPersistentDataPath(dir.path()); }
    platform_test::ScratchDir dir;
};

TEST_F(StoredPasswordTest, IsUnreadableWithTheShippedKeyAloneAndLostWithTheInstallationKey) {
    ASSERT_TRUE(KSPassLogin::SetPassword("abc=12"));
    KSPassLogin::SetUsername("player_1");
    EXPECT_EQ(KSPassLogin::Password(), "abc=12");
    EXPECT_EQ(KSPassLogin::Username(), "player_1");

    // What the shipped key opens is the sealed form only.
    const std::string underShippedKey = QuibPlugin::PlayerPrefsAES::GetString(KSPassLogin::KSPASS_PASSWORD, "");
    EXPECT_TRUE(InstallationKey::LooksSealed(underShippedKey));
    EXPECT_EQ(underShippedKey.find("abc=12"), std::string::npos);

    // Another installation (another key file) cannot open it: no password, a warning without it.
    std::filesystem::remove(dir.path() + "/" + InstallationKey::FILE_NAME);
    // The new key differs from the one that sealed the stored text, so Password answers with an
    // empty string.
    ASSERT_TRUE(InstallationKey::LoadOrCreate(dir.path()));
    EXPECT_EQ(KSPassLogin::Password(), "");
    EXPECT_TRUE(LogContains("stored password cannot be used"));
    EXPECT_FALSE(LogContains("abc=12"));
}

TEST_F(StoredPasswordTest, AnOldPlainPasswordIsSealedAtItsFirstRead) {
    // Written past KSPassLogin, so the value lies there unsealed. The first read returns it and
    // stores the sealed form; the second read has to get the same password through the seal.
    QuibPlugin::PlayerPrefsAES::SetString(KSPassLogin::KSPASS_PASSWORD, "legacy99");
    EXPECT_EQ(KSPassLogin::Password(), "legacy99");
    EXPECT_TRUE(InstallationKey::LooksSealed(QuibPlugin::PlayerPrefsAES::GetString(KSPassLogin::KSPASS_PASSWORD, "")));
    EXPECT_EQ(KSPassLogin::Password(), "legacy99");
}

TEST(KSPassChecksTest, RegisterChecksRunInOrderWithThePatternsAsWritten) {
    struct Case {
        const char* user;
        const char* pw;
        const char* check;
        const char* key;  // "" = passes
    };
    // The first broken rule decides: empty fields, then the name, then the password, then the
    // repeat. Names of 5 and 17 characters fail where 6 and 12 pass. In the password '-' (0x2D)
    // lies below the range from '=' (0x3D) to '_' (0x5F) and is refused, while '@' (0x40) is
    // inside it.
    const std::vector<Case> cases{
        {"", "", "", "UI_KSPASSUI_DOLOGIN"},
        {"abc_12", "", "", "UI_KSPASSUI_DOLOGIN_1"},
        {"abc_12", "abc=12", "", "UI_KSPASSUI_DOREGISTER"},
        {"abc-12", "abc=12", "abc=12", "UI_KSPASSUI_DOREGISTER_1"},
        {"abcdefghijklmnopq", "abc=12", "abc=12", "UI_KSPASSUI_DOREGISTER_1"},
        {"abc12", "abc=12", "abc=12", "UI_KSPASSUI_DOREGISTER_1"},
        {"abc_12", "abc-12", "abc-12", "UI_KSPASSUI_DOREGISTER_2"},
        {"abc_12", "abc 12", "abc 12", "UI_KSPASSUI_DOREGISTER_2"},
        {"abc_12", "abc=12", "abc=13", "UI_KSPASSUI_DOREGISTER_3"},
        {"abc_12", "abc=12", "abc=12", ""},
        // The range "=-_" admits '@' and capitals.
        {"ABC_def_1234", "Abc@12", "Abc@12", ""},
    };
    for (const Case& c : cases) {
        auto got = KSPassLogin::CheckRegister(c.user, c.pw, c.check);
        EXPECT_EQ(got.value_or(""), c.key) << c.user << " / " << c.pw << " / " << c.check;
    }
    // Log-in checks only for empty fields, so one character in each is enough.
    EXPECT_EQ(KSPassLogin::CheckLogin("", "x").value_or(""), "UI_KSPASSUI_DOLOGIN");
    EXPECT_EQ(KSPassLogin::CheckLogin("u", "").value_or(""), "UI_KSPASSUI_DOLOGIN_1");
    EXPECT_FALSE(KSPassLogin::CheckLogin("u", "p"));
}

TEST(AdShowTimeTest, HidesInsideTheWeeklyWindowOnly) {
    struct Case {
        const char* window;
        int day;  // 0 = Sunday
        int hour;
        bool shows;
    };
    // A window is [[first day, last day], [from hour, to hour]]. Both days count, the end hour
    // does not: with [12,14] hour 13 hides and 14 shows. Days may wrap past Saturday, so [6,1]
    // covers 6, 0 and 1.
    const std::vector<Case> cases{
        {"[[1,5],[12,14]]", 1, 12, false}, {"[[1,5],[12,14]]", 5, 13, false}, {"[[1,5],[12,14]]", 5, 14, true},
        {"[[1,5],[12,14]]", 3, 11, true},  {"[[1,5],[12,14]]", 6, 12, true},  {"[[1,5],[12,14]]", 0, 13, true},
        {"[[6,1],[0,24]]", 6, 0, false},   {"[[6,1],[0,24]]", 0, 23, false},  {"[[6,1],[0,24]]", 1, 5, false},
        {"[[6,1],[0,24]]", 2, 5, true},    {"[[6,1],[0,24]]", 5, 5, true},
        {"[[3,3],[9,10]]", 3, 9, false},   {"[[3,3],[9,10]]", 3, 10, true},   {"[[3,3],[9,10]]", 4, 9, true},
        // Malformed windows hide nothing.
        {"[[1,5]]", 1, 12, true},          {"[[1,9],[0,24]]", 1, 12, true},   {"[[\"1\",5],[0,24]]", 1, 12, true},
        {"[[1.5,5],[0,24]]", 1, 12, true}, {"[1,5,12,14]", 1, 12, true},
    };
    for (const Case& c : cases) {
        auto parsed = JToken::OptParse(c.window, nullptr);
        AdShowTime window(parsed ? parsed->GetArray() : nullptr);
        EXPECT_EQ(window.IsShowAt(c.day, c.hour), c.shows) << c.window << " day " << c.day << " hour " << c.hour;
    }
}

TEST(AdShowTimeTest, ReadsTheLocalDayAndHourOfTheWorldClock) {
    // 2026-01-05 was a Monday; 11:30 UTC is 12:30 an hour east.
    testing_support::TestWorld tw(testing_support::kFrameStep, 1767612600000LL);
    AdShowTime window(JToken::OptParse("[[1,5],[12,14]]", nullptr)->GetArray());
    EXPECT_TRUE(window.IsShow());
    // The offset is in seconds. It moves 11:30, before the window, to 12:30, inside it, on the
    // same Monday.
    tw.wallClock->SetTimezoneOffset(3600);
    EXPECT_FALSE(window.IsShow());
}

TEST(UrlOpenerTest, HandsOnlyWebAddressesToTheOpenerAsOneArgumentWithoutAShell) {
    platform_test::ScratchDir dir("opener");
    const std::string out = dir.path() + "/args";
    const std::string program = dir.path() + "/opener.sh";
    // The script appends the number of its arguments and then each one, with a bar after every
    // item, so one call with one address leaves 1|address|.
    dir.Write("opener.sh", "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" >> '" + out + "'\n");
    ::chmod(program.c_str(), 0755);
    engine::UrlOpener opener(program);

    // In a shell, the $( ) part would create a file and the semicolon would end the command;
    // passed directly, both stay plain text.
    const std::string tricky = "https://ads.example/p?a=1&b=$(touch%20" + dir.path() + "/pwned);echo";
    ASSERT_TRUE(opener.Open(tricky));
    // Refused for another scheme, a missing host, a host starting with a dash, a space, a line
    // break or no scheme at all.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "https://", "http://-x/",
                                "https://a.example/ b", "ftp://a.example/", "https://a.example/\n", "xdg-open"}) {
        std::string why;
        EXPECT_FALSE(opener.Open(refused, &why)) << refused;
        EXPECT_FALSE(why.empty());
    }
    // The opener runs as a separate process, so its output is complete only after this wait.
    // Because the script appends, a refused address that had been launched would show up in the
    // text too.
    opener.WaitAll();
    EXPECT_EQ(ReadAll(out), "1|" + tricky + "|");
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/pwned"));
    EXPECT_TRUE(engine::UrlOpener::IsWebAddress("HTTP://Example.COM:8080/x"));
    EXPECT_TRUE(engine::UrlOpener::IsWebAddress("https://user@[::1]:8443/"));

    engine::UrlOpener missing(dir.path() + "/no-such-opener");
    std::string why;
    // A program that cannot be started is reported by Open itself, within the call.
    EXPECT_FALSE(missing.Open("https://a.example/", &why));
    EXPECT_NE(why.find("cannot start"), std::string::npos);
}

}  // namespace
