// Byte formats of the ciphers and of the encrypted preference store, each checked against the
// openssl command line run on the same fixed inputs (never against our own code).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "foundation/json/NumberFormat.h"
#include "foundation/security/AESKey.h"
#include "foundation/security/AESUtil.h"
#include "foundation/security/CipherFileUtil.h"
#include "foundation/security/DESKey.h"
#include "foundation/security/DESUtil.h"
#include "foundation/security/MD5Util.h"
#include "foundation/security/PlayerPrefsAES.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace sec = QuibPlugin::Security;
using QuibPlugin::PlayerPrefsAES;

namespace {

// Gives the hexadecimal text that the -K and -iv options of openssl take: the high four bits of
// each byte first, then the low four, so 'k' (0x6b) becomes "6b". The loop variable must stay
// unsigned, because a negative char would be shifted to a negative index.
std::string Hex(std::string_view bytes) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
    return out;
}

// A scratch folder of this test program, removed at the end.
class Scratch {
public:
    // The process id keeps test programs running at the same time out of each other's folder. Two
    // Scratch objects in one process would share a folder, and the first one destroyed would
    // remove it for both.
    Scratch() : dir_(std::filesystem::temp_directory_path() / ("fjson-cipher-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
    }
    // The error_code form of remove_all reports failure through ec, so a folder that cannot be
    // removed does not throw out of the destructor.
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::string Write(const std::string& name, std::string_view bytes) const {
        const std::string path = (dir_ / name).string();
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before its path is handed to openssl. Writing by length keeps zero bytes inside the
        // data.
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

private:
    std::filesystem::path dir_;
};

// Output of a shell command, trailing line breaks removed.
std::string Run(const std::string& command) {
    // The deleter calls pclose, which also waits for the command to end. Its exit status is
    // dropped, so callers judge a command by its output alone.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    // This text contains a space, so it cannot equal a Base64 or hexadecimal reference, and the
    // comparing test fails with a readable value.
    if (!pipe) return "popen failed";
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe.get())) > 0) out.append(buf, n);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

// The lookup's own output is discarded. "yes" is printed only if the shell finds the command.
bool HaveOpenssl() { return Run("command -v openssl >/dev/null 2>&1 && echo yes") == "yes"; }

// The independent reference: zero-pad to 16 bytes here, encrypt with openssl without its padding.
std::string OpensslAes(const Scratch& s, std::string_view plain, std::string_view key, std::string_view iv) {
    std::string padded(plain);
    // Rounds up to whole blocks: 15 bytes become 16, 16 stay 16 and 17 become 32. An empty text
    // stays empty, since (0 + 15) / 16 is 0.
    padded.resize((padded.size() + 15) / 16 * 16, '\0');
    // With no block to encrypt the reference is the empty text, which is also what the AES test
    // expects of Encrypt for an empty input.
    if (padded.empty()) return "";
    const std::string in = s.Write("aes.in", padded);
    // The key length picks the cipher: 16 bytes give aes-128, 24 give aes-192 and 32 give aes-256.
    // -A puts the Base64 on one line, as the compared values have no line breaks.
    return Run("openssl enc -aes-" + std::to_string(key.size() * 8) + "-cbc -nopad -K " + Hex(key) + " -iv " +
               Hex(iv) + " -in " + in + " | openssl base64 -A");
}

// Unlike the AES reference, the text goes in unpadded and without -nopad, so openssl adds its own
// PKCS#7 padding. Single DES lives in the legacy provider of OpenSSL 3. Once a provider is named
// the default one is no longer loaded by itself, so it is named as well.
std::string OpensslDes(const Scratch& s, std::string_view plain, std::string_view key, std::string_view iv) {
    const std::string in = s.Write("des.in", plain);
    return Run("openssl enc -des-cbc -provider legacy -provider default -K " + Hex(key) + " -iv " + Hex(iv) +
               " -in " + in + " | openssl base64 -A");
}

std::string OpensslMd5(const Scratch& s, std::string_view bytes) {
    // With -r the digest comes first on the line, followed by a space and the file name. The next
    // line cuts at that space.
    const std::string out = Run("openssl dgst -md5 -r " + s.Write("md5.in", bytes));
    return out.substr(0, out.find(' '));
}

class CipherFormat : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from this function only. The test body is then not run, but a derived
        // SetUp that calls this one carries on and must ask IsSkipped itself.
        if (!HaveOpenssl()) GTEST_SKIP() << "the openssl command is needed for the reference values";
    }
    Scratch scratch;
};

// The lengths sit around the 16-byte block limit. The order matters, because the AES test picks
// entries 3 and 4 by index for its length checks. The last text is built with its length of 11,
// since a plain literal would end at the zero byte. None of the texts ends in a zero byte, which
// AES decryption could not give back.
const std::string kTexts[] = {"",
                              "a",
                              "0123456789abcde",   // 15 bytes
                              "0123456789abcdef",  // 16 bytes: one block, no padding block
                              "0123456789abcdefg", // 17 bytes: two blocks
                              "{\"TotalCoin\":\"5000\",\"name\":\"\xE9\xA3\x9E\xE6\x9C\xBA\"}",
                              std::string("zero\0inside", 11)};

TEST_F(CipherFormat, AesMatchesOpensslForEveryKeySize) {
    const std::string iv = "IV-of-16-bytes!!";
    // The keys are 16, 24 and 32 bytes long, one for each AES key size.
    for (const std::string key : {"0123456789ABCDEF", "0123456789ABCDEFGHIJKLMN", "0123456789ABCDEFGHIJKLMNOPQRSTUV"}) {
        for (const std::string& text : kTexts) {
            SCOPED_TRACE(key.size());
            SCOPED_TRACE(text);
            std::optional<std::string> ours = sec::AESUtil::Encrypt(text, key, iv);
            // A fatal check, because the next lines read the optional's value.
            ASSERT_TRUE(ours);
            EXPECT_EQ(*ours, OpensslAes(scratch, text, key, iv));
            // The way back is tested on our own ciphertext, which the line above has already
            // compared with openssl's.
            EXPECT_EQ(sec::AESUtil::Decrypt(*ours, key, iv), text);
        }
    }
    // Block counts in Base64 length: 16 bytes give 24 characters ending "==", 17 bytes give 44 ending "=".
    EXPECT_EQ(sec::AESUtil::Encrypt(kTexts[3], "0123456789ABCDEF", iv)->size(), 24u);
    // 17 bytes are padded to 32, and 32 bytes take eleven Base64 groups of four characters, so 44.
    // The 16-byte text above gives 24; with an extra padding block it would give 44 too.
    EXPECT_EQ(sec::AESUtil::Encrypt(kTexts[4], "0123456789ABCDEF", iv)->size(), 44u);
    // An empty text is a success with an empty result, not a failure, so the optional holds a
    // value here.
    EXPECT_EQ(*sec::AESUtil::Encrypt("", "0123456789ABCDEF", iv), "");
}

TEST_F(CipherFormat, AesDecryptionDropsEveryTrailingZeroAndRefusesBrokenInput) {
    const std::string key = "0123456789ABCDEF", iv = "IV-of-16-bytes!!";
    // Ciphertext made by openssl of "ab" followed by 14 zero bytes.
    EXPECT_EQ(sec::AESUtil::Decrypt(OpensslAes(scratch, "ab", key, iv), key, iv), "ab");
    // All zero: empty.
    EXPECT_EQ(sec::AESUtil::Decrypt(OpensslAes(scratch, std::string(16, '\0'), key, iv), key, iv), "");
    // One error text serves several calls. Each message check therefore stands directly after the
    // call whose message it reads.
    std::string error;
    // Decryption strips trailing zeros, so a text that ends in one would come back shorter.
    // Encrypt refuses it instead of losing the byte. The length 13 counts the twelve visible
    // characters and the zero.
    EXPECT_FALSE(sec::AESUtil::Encrypt(std::string("ends in zero\0", 13), key, iv, &error));
    EXPECT_NE(error.find("zero byte"), std::string::npos);
    EXPECT_FALSE(sec::AESUtil::Decrypt("not base64!", key, iv, &error));
    EXPECT_FALSE(sec::AESUtil::Decrypt("QUJD", key, iv, &error));  // 3 bytes: no whole block
    EXPECT_NE(error.find("16-byte blocks"), std::string::npos);
    // The key is 9 bytes and, on the next line, the IV is 8. Neither is stretched or cut to a size
    // that would fit.
    EXPECT_FALSE(sec::AESUtil::Encrypt("x", "short key", iv, &error));
    EXPECT_FALSE(sec::AESUtil::Encrypt("x", key, "short iv", &error));
    // Bytes forms: the Base64 text's bytes out, plain bytes back.
    const sec::Bytes plain{1, 2, 3, 0, 5};
    // The explicit span selects the overload for bytes. Its result is still Base64, held as bytes,
    // so it is turned into a string to be compared.
    std::optional<sec::Bytes> b64 = sec::AESUtil::Encrypt(std::span<const uint8_t>(plain), key, iv);
    ASSERT_TRUE(b64);
    EXPECT_EQ(std::string(b64->begin(), b64->end()), OpensslAes(scratch, sec::AsText(plain), key, iv));
    // The zero at index 3 survives because a 5 follows it. Only zeros at the very end are dropped.
    EXPECT_EQ(sec::AESUtil::Decrypt(std::span<const uint8_t>(*b64), key, iv), plain);
}

TEST_F(CipherFormat, DesMatchesOpensslWithPkcs7) {
    const std::string key = "k3y-8chr", iv = "iv-8char";
    // PKCS#7 records its own length, so every text comes back exactly. The empty text is no
    // special case here: it is encrypted as one full block of padding.
    for (const std::string& text : kTexts) {
        SCOPED_TRACE(text);
        std::optional<std::string> ours = sec::DESUtil::Encrypt(text, key, iv);
        ASSERT_TRUE(ours);
        EXPECT_EQ(*ours, OpensslDes(scratch, text, key, iv));
        EXPECT_EQ(sec::DESUtil::Decrypt(*ours, key, iv), text);
    }
    // Eight bytes already fill a block, so eight padding bytes follow. The 16 bytes of ciphertext
    // make 24 Base64 characters.
    EXPECT_EQ(sec::DESUtil::Encrypt("8 bytes!", key, iv)->size(), 24u);  // a full padding block
    std::string error;
    // The wrong key has the right length, so the failure comes from deciphering. Padding alone
    // would let roughly one wrong key in 256 pass, so other values chosen here might not fail;
    // these are fixed and give the same outcome on each run.
    EXPECT_FALSE(sec::DESUtil::Decrypt(*sec::DESUtil::Encrypt("secret", key, iv), "other-ky", iv, &error));
    EXPECT_FALSE(sec::DESUtil::Decrypt("@@@", key, iv, &error));
    EXPECT_FALSE(sec::DESUtil::Encrypt("x", "7 chars", iv, &error));
    // Raw byte forms.
    std::optional<sec::Bytes> raw = sec::DESUtil::Encrypt(sec::AsBytes("raw"), key, iv);
    ASSERT_TRUE(raw);
    // The byte form of DES returns raw ciphertext, where the byte form of AES returns Base64. It
    // is encoded here only for the comparison with openssl.
    EXPECT_EQ(sec::Base64::Encode(*raw), OpensslDes(scratch, "raw", key, iv));
    EXPECT_EQ(sec::DESUtil::Decrypt(std::span<const uint8_t>(*raw), key, iv), sec::Bytes({'r', 'a', 'w'}));
}

TEST_F(CipherFormat, Md5IsLowerCaseHexOfTheUtf8Bytes) {
    for (const std::string& text : kTexts) {
        const std::string ours = sec::MD5Util::GetMD5(text);
        EXPECT_EQ(ours, OpensslMd5(scratch, text));
        EXPECT_EQ(ours.size(), 32u);
        EXPECT_EQ(ours.find_first_not_of("0123456789abcdef"), std::string::npos);
    }
    EXPECT_EQ(sec::MD5Util::GetMD5("lang"), "7547bc8b6c29fb91a182a0351cb57ea4");
    // The digest covers the file's content alone; the reference is computed from the same bytes in
    // a file of another name.
    EXPECT_EQ(sec::MD5Util::GetMD5ForFile(scratch.Write("file", "file body")), OpensslMd5(scratch, "file body"));
    EXPECT_TRUE(sec::MD5Util::EqualIgnoreCase("7572559CA86E781BA8FE8073A0B725C6", "7547bc8b6c29fb91a182a0351cb57ea4"));
    // A common start is not enough: texts of different length are unequal.
    EXPECT_FALSE(sec::MD5Util::EqualIgnoreCase("ab", "abc"));
    testing_support::ExpectErrors guard;
    EXPECT_FALSE(sec::MD5Util::GetMD5ForFile(scratch.Path("missing")));
}

TEST_F(CipherFormat, FilesHoldBase64OrRawCiphertext) {
    const std::string key = "0123456789ABCDEF", iv = "IV-of-16-bytes!!";
    const std::string aesPath = scratch.Path("a.aes");
    ASSERT_TRUE(sec::AESFileUtil::WriteAllText(aesPath, "file text", key, iv));
    // ReadFile returns the file's bytes without deciphering them, so the DES helper can also show
    // what the AES helper wrote.
    EXPECT_EQ(*sec::DESFileUtil::ReadFile(aesPath), OpensslAes(scratch, "file text", key, iv));
    EXPECT_EQ(sec::AESFileUtil::ReadAllText(aesPath, key, iv), "file text");
    // A trailing line break (an edited file) is tolerated.
    scratch.Write("nl.aes", OpensslAes(scratch, "edited", key, iv) + "\n");
    EXPECT_EQ(sec::AESFileUtil::ReadAllText(scratch.Path("nl.aes"), key, iv), "edited");

    const std::string dk = "k3y-8chr", div = "iv-8char";
    const std::string desText = scratch.Path("d.txt"), desRaw = scratch.Path("d.bin");
    ASSERT_TRUE(sec::DESFileUtil::WriteAllText(desText, "config", dk, div));
    EXPECT_EQ(*sec::DESFileUtil::ReadFile(desText), OpensslDes(scratch, "config", dk, div));
    // WriteAllText stores Base64 and WriteAllBytes stores the bare ciphertext. That is why the raw
    // file is encoded below before it is compared, while the text file is compared as it is.
    ASSERT_TRUE(sec::DESFileUtil::WriteAllBytes(desRaw, sec::AsBytes("index"), dk, div));
    EXPECT_EQ(sec::Base64::Encode(sec::AsBytes(*sec::DESFileUtil::ReadFile(desRaw))),
              OpensslDes(scratch, "index", dk, div));
    EXPECT_EQ(sec::DESFileUtil::ReadAllBytes(desRaw, dk, div), sec::Bytes({'i', 'n', 'd', 'e', 'x'}));

    testing_support::ExpectErrors guard;
    // This key is 8 bytes long like the right one, so the size check passes and the failure is one
    // of deciphering.
    EXPECT_FALSE(sec::DESFileUtil::ReadAllText(desText, "wrong-ky", div));
    EXPECT_EQ(testing_support::CountLogs("cannot be deciphered", engine::LogLevel::Error), 1);
}

// The store over the engine's preference store, with the deployed key asset.
class PrefsFormat : public CipherFormat {
protected:
    // The base class part is built first and destroyed last, so the scratch folder outlives this
    // world.
    testing_support::TestWorld tw;
    std::string key, iv;
    void SetUp() override {
        CipherFormat::SetUp();
        // A skip in the base SetUp does not end this function, so without this check the key asset
        // would be loaded for a test that will not run.
        if (IsSkipped()) return;
        std::optional<sec::CipherKeyPair> pair = sec::AESKey::Load(sec::AESKey::DEFAULT_NAME);
        // A fatal failure in SetUp also keeps the test body from running, so the tests can rely on
        // key and iv being filled.
        ASSERT_TRUE(pair) << "resources/AESKey.json";
        key = pair->key;
        iv = pair->iv;
    }
    // Reads the engine's store directly under the hashed name, so the result is the ciphertext as
    // stored, not the value PlayerPrefsAES would return.
    std::string Stored(std::string_view name) {
        return engine::PlayerPrefs::GetString(sec::MD5Util::GetMD5(name));
    }
};

TEST_F(PrefsFormat, KeyAssetsHoldKeysOfTheRightSizes) {
    EXPECT_EQ(key.size(), 16u);
    EXPECT_EQ(iv.size(), 16u);
    EXPECT_EQ(sec::DESKey::DefaultKey()->size(), 8u);
    EXPECT_EQ(sec::DESKey::DefaultIV()->size(), 8u);
}

TEST_F(PrefsFormat, EntriesAreMd5NamesAndAesBase64Values) {
    PlayerPrefsAES::SetString("DataJson", "{\"Level\":3}");
    EXPECT_EQ(PlayerPrefsAES::StoredName("DataJson"), OpensslMd5(scratch, "DataJson"));
    // The written-out digest pins the entry name itself. Values saved under it would no longer be
    // found if the naming changed.
    EXPECT_EQ(PlayerPrefsAES::StoredName("DataJson"), "a8965bda7ceb91880873e0cb35a9c173");
    EXPECT_EQ(engine::PlayerPrefs::GetString("a8965bda7ceb91880873e0cb35a9c173"),
              OpensslAes(scratch, "{\"Level\":3}", key, iv));
    // The plain name must not appear in the engine's store beside the hashed one.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("DataJson"));
    EXPECT_EQ(PlayerPrefsAES::GetString("DataJson", "none"), "{\"Level\":3}");
}

TEST_F(PrefsFormat, TypedTexts) {
    PlayerPrefsAES::SetInt("i", -42);
    PlayerPrefsAES::SetInt("zero", 0);
    PlayerPrefsAES::SetLong("l", 9000000000LL);
    PlayerPrefsAES::SetBool("b", true);
    PlayerPrefsAES::SetFloat("f", 0.1f);
    PlayerPrefsAES::SetDouble("d", 1.0 / 3.0);
    EXPECT_EQ(Stored("i"), OpensslAes(scratch, "-42", key, iv));
    EXPECT_EQ(Stored("zero"), OpensslAes(scratch, "0", key, iv));
    EXPECT_EQ(Stored("l"), OpensslAes(scratch, "9000000000", key, iv));
    // The stored word has a capital T. Ciphertexts are compared here, so even a change of letter
    // case fails.
    EXPECT_EQ(Stored("b"), OpensslAes(scratch, "True", key, iv));
    // A float is written with the shortest digits that read back as the same float. Widened to
    // double first, 0.1f would be stored as 0.10000000149011612.
    EXPECT_EQ(Stored("f"), OpensslAes(scratch, "0.1", key, iv));
    // Sixteen digits are enough to read back the very same double, which the exact comparison of
    // GetDouble below confirms.
    EXPECT_EQ(Stored("d"), OpensslAes(scratch, "0.3333333333333333", key, iv));
    // An entry written as a number can be read as text. "d" is the default, so a result of "0"
    // shows that the entry was found.
    EXPECT_EQ(PlayerPrefsAES::GetString("zero", "d"), "0");
    EXPECT_EQ(PlayerPrefsAES::GetInt("i", 7), -42);
    EXPECT_EQ(PlayerPrefsAES::GetLong("l", 7), 9000000000LL);
    // 9000000000 is above the int limit of 2147483647. The default is returned, not the low 32
    // bits of the number.
    EXPECT_EQ(PlayerPrefsAES::GetInt("l", 7), 7);  // out of range
    EXPECT_TRUE(PlayerPrefsAES::GetBool("b", false));
    EXPECT_EQ(PlayerPrefsAES::GetFloat("f", 0), 0.1f);
    EXPECT_EQ(PlayerPrefsAES::GetDouble("d", 0), 1.0 / 3.0);
    {
        // The separator applies to writing and reading alike, so both happen inside this block.
        // The texts after it do not depend on the comma.
        QuibPlugin::ScopedDecimalSeparator comma(',');
        PlayerPrefsAES::SetDouble("dc", -2.5);
        EXPECT_EQ(Stored("dc"), OpensslAes(scratch, "-2,5", key, iv));
        EXPECT_EQ(PlayerPrefsAES::GetDouble("dc", 0), -2.5);
    }
    // Texts stored by hand, as another writer may have stored them.
    engine::PlayerPrefs::SetString(sec::MD5Util::GetMD5("T"), OpensslAes(scratch, " TRUE ", key, iv));
    engine::PlayerPrefs::SetString(sec::MD5Util::GetMD5("one"), OpensslAes(scratch, "1", key, iv));
    engine::PlayerPrefs::SetString(sec::MD5Util::GetMD5("abc"), OpensslAes(scratch, "abc", key, iv));
    engine::PlayerPrefs::SetString(sec::MD5Util::GetMD5("sp"), OpensslAes(scratch, " +12 ", key, iv));
    // The stored " TRUE " is accepted with its spaces and capitals, although SetBool itself writes
    // "True".
    EXPECT_TRUE(PlayerPrefsAES::GetBool("T", false));
    EXPECT_FALSE(PlayerPrefsAES::GetBool("one", false));
    EXPECT_EQ(PlayerPrefsAES::GetInt("abc", 7), 7);
    // Surrounding spaces and a leading plus sign are allowed in a whole number. "abc" on the line
    // above is no number and gives the default.
    EXPECT_EQ(PlayerPrefsAES::GetInt("sp", 7), 12);
    EXPECT_EQ(PlayerPrefsAES::GetInt("never", 7), 7);
}

TEST_F(PrefsFormat, EmptyTextIsStoredEmptyAndReadsAsAbsent) {
    PlayerPrefsAES::SetString("k", "");
    // The entry does exist in the engine's store. Only the reading functions treat its empty value
    // as absent, giving the default or, without one, no value.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(sec::MD5Util::GetMD5("k")));
    EXPECT_EQ(Stored("k"), "");
    EXPECT_EQ(PlayerPrefsAES::GetString("k", "d"), "d");
    EXPECT_EQ(PlayerPrefsAES::GetString("k"), std::nullopt);
}

// A value that does not decipher (damaged, or written with another key: its bytes are no text)
// reads as absent with one error line, and stays as it was stored: a later write is refused.
TEST_F(PrefsFormat, UndecipherableValueReadsAsAbsentAndIsKept) {
    // The cases fail at different steps: no Base64 at all, 3 and 4 decoded bytes where 16 are
    // needed, and a whole ciphertext made with another 16-byte key.
    const std::string damagedCases[] = {"%%% not base64 %%%", "QUJD", "QUJDRA==",
                                        OpensslAes(scratch, "{\"Level\":3}", "another key 16 b", iv)};
    int n = 0;
    for (const std::string& damaged : damagedCases) {
        SCOPED_TRACE(damaged);
        // Each case gets its own entry, DataJson0 to DataJson3, so what happened to one cannot
        // affect the next. This local key hides the fixture's cipher key, which the cases above no
        // longer need here.
        const std::string key = "DataJson" + std::to_string(n++);
        const std::string name = sec::MD5Util::GetMD5(key);
        // Cleared for each case, so that the count below covers only the errors of this entry.
        testing_support::ClearCapturedLogs();
        testing_support::ExpectErrors guard;
        engine::PlayerPrefs::SetString(name, damaged);
        EXPECT_EQ(PlayerPrefsAES::GetString(key, "fallback"), "fallback");
        // This second read fails as well, yet the count below stays at one: the entry is reported
        // once, not at each read.
        EXPECT_EQ(PlayerPrefsAES::GetInt(key, 5), 5);
        EXPECT_EQ(testing_support::CountLogs("", engine::LogLevel::Error), 1);
        EXPECT_TRUE(testing_support::LogContains("\"" + key + "\" cannot be read", engine::LogLevel::Error));
        // The message names the entry but must not carry the stored text into the log.
        EXPECT_FALSE(testing_support::LogContains(damaged));
        // The write is refused because the entry could not be read. Overwriting it would destroy a
        // value that may still be readable with the right key.
        PlayerPrefsAES::SetString(key, "{}");
        EXPECT_EQ(engine::PlayerPrefs::GetString(name), damaged);
    }
}

TEST_F(PrefsFormat, MissingKeyAssetFailsWithAnError) {
    // This provider answers every request with an empty optional, which stands for an asset that
    // is not there.
    sec::AESKey::SetProvider([](std::string_view) { return std::optional<sec::CipherKeyPair>(); });
    testing_support::ExpectErrors guard;
    PlayerPrefsAES::SetString("k", "v");
    // Without a key nothing is stored, not even the plain text.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(sec::MD5Util::GetMD5("k")));
    EXPECT_TRUE(testing_support::LogContains("AES key asset is missing", engine::LogLevel::Error));
    // The provider is set through a static call and would outlast this test, leaving later tests
    // in the same process without a key.
    sec::AESKey::SetProvider(nullptr);
}

}  // namespace
