/*
 * Exercises the key-value preference store against real files in a scratch folder. Many tests
 * follow one cycle: change entries in memory, Save, then Load the same path through a second
 * PrefStore, so that the values checked came from disk and not from the first object. Others feed
 * Load damaged or unreadable files, or block writing, and check the return value together with the
 * captured log lines. A damaged file is moved aside and the store starts empty but usable; a file
 * that cannot be opened locks the store, which then works in memory while Save returns false.
 */
#include "engine/storage/PrefStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "engine/json/Json.h"
#include "tests/engine/storage/StorageTestFolder.h"
#include "tests/support/LogCapture.h"

using engine::PrefStore;
namespace fs = std::filesystem;

namespace {

class PrefStoreFile : public storage_test::ScratchFolder {
protected:
    std::string StorePath() const { return PrefStore::PathIn(folder_); }

    // Finds the files that Load has moved aside, by the start of their names. The paths come in
    // directory order, which is unspecified, so a test that compares several of them has to sort
    // first.
    std::vector<std::string> CorruptCopies() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            // Searching backwards from position 0 can only match at the very start, so this is a
            // prefix test.
            if (name.rfind("prefs.json.corrupt-", 0) == 0) found.push_back(entry.path().string());
        }
        return found;
    }
};

}  // namespace

TEST_F(PrefStoreFile, RoundTripsStringsIntsFloatsAndUnicodeKeys) {
    PrefStore store(StorePath());
    ASSERT_TRUE(store.Load());  // no file yet: an empty store, no error
    EXPECT_EQ(store.size(), 0u);
    // Each pair strains the JSON text in its own way: quotes, backslashes and control characters
    // need escaping, the empty name must survive as a key, and the last value is itself JSON but
    // must come back as plain text, not as a nested object.
    const std::pair<std::string, std::string> texts[] = {
        {"plain", "value"},
        {"empty", ""},
        {"quotes \"and\" \\slashes\\", "line\nbreak\ttab\r\x01\x1f"},
        {"\xE8\xAF\xAD\xE8\xA8\x80", "\xE7\xAE\x80\xE4\xBD\x93\xE4\xB8\xAD\xE6\x96\x87"},  // Chinese key and value
        {"emoji \xF0\x9F\x98\x80", "caf\xC3\xA9"},
        {"", "the empty name is a name too"},
        {"json", R"({"nested":[1,2,{"x":"y"}]})"},
    };
    for (const auto& [k, v] : texts) store.SetString(k, v);
    store.SetInt("int.max", INT_MAX);
    store.SetInt("int.min", INT_MIN);
    store.SetInt("int.zero", 0);
    // The floats are compared without a tolerance after loading. 0.1f has no exact binary form, so
    // equality holds only if the stored text has enough digits to parse back to the very same
    // float.
    store.SetFloat("f.tenth", 0.1f);
    store.SetFloat("f.tiny", -2.5e-8f);
    store.SetFloat("f.big", 3.4e38f);
    EXPECT_TRUE(store.dirty());
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.dirty());
    // The temporary file beside the store must be gone once Save has succeeded.
    EXPECT_FALSE(fs::exists(StorePath() + ".tmp"));

    PrefStore back(StorePath());
    ASSERT_TRUE(back.Load());
    EXPECT_EQ(back.Keys(), store.Keys());
    for (const auto& [k, v] : texts) EXPECT_EQ(back.GetString(k, "<missing>"), v) << k;
    EXPECT_EQ(back.GetInt("int.max"), INT_MAX);
    EXPECT_EQ(back.GetInt("int.min"), INT_MIN);
    // The fallback of 5 tells a stored zero from a missing or unparsable entry, which would give
    // 5.
    EXPECT_EQ(back.GetInt("int.zero", 5), 0);
    EXPECT_EQ(back.GetFloat("f.tenth"), 0.1f);
    EXPECT_EQ(back.GetFloat("f.tiny"), -2.5e-8f);
    EXPECT_EQ(back.GetFloat("f.big"), 3.4e38f);
    // Values are stored as text a person can read: the shortest float text, "." as the point.
    EXPECT_EQ(back.GetString("f.tenth"), "0.1");
    EXPECT_EQ(back.GetString("int.min"), "-2147483648");
    EXPECT_FALSE(back.dirty());

    // The file is one JSON object of strings, in name order.
    auto doc = engine::json::Parse(ReadFile(StorePath()));
    ASSERT_TRUE(doc && doc->IsObject());
    EXPECT_EQ(doc->size(), store.size());
    // The empty name sorts before every other name, so it must be the first member.
    EXPECT_EQ(doc->Members().front().first, "");
    EXPECT_EQ((*doc)["plain"].AsString(), "value");
}

// Save after save (more entries, then fewer, then none), the file holds exactly what the pretty
// JSON writer gives for the entries in name order, and a final line break.
TEST_F(PrefStoreFile, TheFileIsExactlyThePrettyTextOfItsEntriesSaveAfterSave) {
    // The entries are set out of name order, and one value is not valid UTF-8. That literal is
    // split after \xFF because a hex escape takes every hex digit that follows, and "b" is one.
    // Going from seven entries to one and then none also shows that a shorter text leaves no tail
    // of the longer one.
    const std::vector<std::vector<std::pair<std::string, std::string>>> stores = {
        {{"b", "two"}, {"a", "one"}, {"quote\"back\\slash", "tab\tline\nctl\x01"}, {"\xE8\xAF\xAD", "caf\xC3\xA9 \xF0\x9F\x98\x80"},
         {"", ""}, {"not utf-8", "a\xFF" "b"}, {"long", std::string(300, 'x')}},
        {{"only", "value"}},
        {},
    };
    PrefStore store(StorePath());
    ASSERT_TRUE(store.Load());
    for (const auto& entries : stores) {
        // For the last, empty set this removes the entry of the set before, which is a change, so
        // Save has an empty object to write.
        store.DeleteAll();
        for (const auto& [k, v] : entries) store.SetString(k, v);
        ASSERT_TRUE(store.Save());
        engine::json::JsonWriter w({.pretty = true});
        w.ObjectStart();
        // The expected text uses the store's own Keys() order and values, so this checks layout
        // and escaping; that the order and values are right is checked by the round trip test.
        for (const std::string& key : store.Keys()) w.PropertyName(key).String(store.GetString(key));
        w.ObjectEnd();
        const std::string expected = w.Take() + "\n";
        EXPECT_EQ(ReadFile(StorePath()), expected) << entries.size() << " entries";
        EXPECT_EQ(store.ToJson(), expected);
    }
}

TEST_F(PrefStoreFile, NumberAccessorsParseStoredText) {
    PrefStore store(StorePath());
    struct Case {
        const char* text;
        int asInt;      // with fallback -1
        float asFloat;  // with fallback -1
    };
    // No row holds the number -1, so -1 always means the text was refused. Spaces around a number
    // and a single "+" are accepted, but the whole text must parse: "12abc" does not give 12.
    // GetInt refuses "4.5" and "1e3" instead of cutting them to an int. 2147483648 is one above
    // INT_MAX, so it gives the fallback and does not wrap, while GetFloat still reads it.
    const Case cases[] = {
        {"42", 42, 42.0f},
        {" 42 \n", 42, 42.0f},
        {"+7", 7, 7.0f},
        {"-3", -3, -3.0f},
        {"4.5", -1, 4.5f},
        {"1e3", -1, 1000.0f},
        {"1,5", -1, -1.0f},  // never the locale's decimal comma
        {"abc", -1, -1.0f},
        {"", -1, -1.0f},
        {"12abc", -1, -1.0f},
        {"+-1", -1, -1.0f},
        {"2147483648", -1, 2147483648.0f},
        {"-2147483649", -1, -2147483649.0f},
    };
    for (const auto& c : cases) {
        store.SetString("k", c.text);
        EXPECT_EQ(store.GetInt("k", -1), c.asInt) << "'" << c.text << "'";
        EXPECT_EQ(store.GetFloat("k", -1.0f), c.asFloat) << "'" << c.text << "'";
    }
    EXPECT_EQ(store.GetInt("absent", 9), 9);
    EXPECT_EQ(store.GetFloat("absent", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("absent", "fb"), "fb");
    EXPECT_EQ(store.GetString("absent"), "");
}

TEST_F(PrefStoreFile, KeysDeleteAndDirtyFlag) {
    PrefStore store(StorePath());
    store.SetString("b", "2");
    store.SetString("a", "1");
    store.SetInt("c", 3);
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(store.HasKey("a"));
    ASSERT_TRUE(store.Save());

    // Unchanged stores are not written: remove the file behind the store's back and Save again.
    ASSERT_TRUE(fs::remove(StorePath()));
    store.SetString("a", "1");  // same value
    store.SetInt("c", 3);
    store.DeleteKey("absent");
    EXPECT_FALSE(store.dirty());
    // True means that nothing is left unsaved, not that a file was written: with no change since
    // the last Save, the removed file stays missing.
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(fs::exists(StorePath()));

    store.DeleteKey("b");
    EXPECT_TRUE(store.dirty());
    EXPECT_FALSE(store.HasKey("b"));
    ASSERT_TRUE(store.Save());
    PrefStore back(StorePath());
    ASSERT_TRUE(back.Load());
    EXPECT_EQ(back.Keys(), (std::vector<std::string>{"a", "c"}));

    back.DeleteAll();
    EXPECT_TRUE(back.dirty());
    EXPECT_EQ(back.size(), 0u);
    ASSERT_TRUE(back.Save());
    EXPECT_EQ(engine::json::Parse(ReadFile(StorePath()))->size(), 0u);
    // This store was never loaded, so it has no entries. Deleting all of nothing is no change and
    // must not mark it dirty.
    PrefStore empty(StorePath());
    empty.DeleteAll();
    EXPECT_FALSE(empty.dirty());

    // Load replaces unsaved changes with the file's contents.
    back.SetString("unsaved", "x");
    ASSERT_TRUE(back.Load());
    EXPECT_FALSE(back.HasKey("unsaved"));
    EXPECT_FALSE(back.dirty());
}

TEST_F(PrefStoreFile, ReadsEscapesAndRepeatedNamesWrittenByOthers) {
    WriteFile(StorePath(), "\xEF\xBB\xBF{\"\\u00e9\": \"\\ud83d\\ude00\", \"k\": \"1\", \"k\": \"2\"}");
    PrefStore store(StorePath());
    ASSERT_TRUE(store.Load());
    EXPECT_EQ(store.GetString("\xC3\xA9"), "\xF0\x9F\x98\x80");
    EXPECT_EQ(store.GetInt("k"), 2);
    EXPECT_EQ(store.size(), 2u);
}

TEST_F(PrefStoreFile, DamagedFilesAreMovedAsideAndTheStoreStartsEmpty) {
    struct Case {
        std::string bytes;
        const char* reason;  // a part of the log line
    };
    // The rows fall into three groups: text that does not parse, valid JSON whose top level is not
    // an object, and an object with a value that is not a string. A single bad value condemns the
    // whole file, even when "a" before it is fine. The row with a zero byte passes its length, 10,
    // because a plain literal would end at that byte.
    const Case cases[] = {
        {"", "not JSON"},
        {"   \n", "not JSON"},
        {"not json", "not JSON"},
        {"{", "not JSON"},
        {R"({"a":"b")", "not JSON"},  // cut short
        {R"({"a":"b"} trailing)", "not JSON"},
        {std::string("{\"a\":\"b\0\"}", 10), "not JSON"},
        {"{\"a\":\"\xFF\"}", "not JSON"},  // not UTF-8
        {"[]", "not a JSON object"},
        {R"(["a","b"])", "not a JSON object"},
        {R"("text")", "not a JSON object"},
        {"null", "not a JSON object"},
        {R"({"a":1})", "\"a\" is not a string"},
        {R"({"a":"x","b":null})", "\"b\" is not a string"},
        {R"({"a":{"b":"c"}})", "\"a\" is not a string"},
        {R"({"a":["c"]})", "\"a\" is not a string"},
        {R"({"a":true})", "\"a\" is not a string"},
        {std::string(3000, '['), "not JSON"},  // deeper than the parser's limit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.substr(0, 40));
        WriteFile(StorePath(), c.bytes);
        PrefStore store(StorePath());
        // An entry set before the failed Load must be gone afterwards: the size checked below is
        // 0, not 1.
        store.SetString("stale", "x");
        {
            testing_support::ExpectErrors guard;
            // The log lines of the row before contain the same words and path, so they are dropped
            // to make each row prove its own.
            testing_support::ClearCapturedLogs();
            EXPECT_FALSE(store.Load());
            EXPECT_TRUE(testing_support::LogContains(StorePath(), engine::LogLevel::Error));
            EXPECT_TRUE(testing_support::LogContains("damaged", engine::LogLevel::Error));
            EXPECT_TRUE(testing_support::LogContains(c.reason, engine::LogLevel::Error));
        }
        EXPECT_EQ(store.size(), 0u);
        EXPECT_FALSE(store.dirty());
        EXPECT_FALSE(fs::exists(StorePath()));
        const auto copies = CorruptCopies();
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(ReadFile(copies[0]), c.bytes);  // kept as it was, for a person to look at
        // The error names the copy, so a person reading the log can find the moved file.
        EXPECT_TRUE(testing_support::LogContains(copies[0], engine::LogLevel::Error));

        // The store goes on working.
        store.SetString("fresh", "1");
        ASSERT_TRUE(store.Save());
        PrefStore back(StorePath());
        ASSERT_TRUE(back.Load());
        EXPECT_EQ(back.Keys(), std::vector<std::string>{"fresh"});
        // The copy is removed so that the next row again finds exactly one.
        fs::remove(copies[0]);
    }
}

// Each round writes a new damaged file at the same path, and each Load has to pick a name not yet
// taken. Three copies with three different contents show that none replaced another, even when the
// rounds follow at once.
TEST_F(PrefStoreFile, SecondDamagedFileDoesNotOverwriteTheFirstCopy) {
    testing_support::ExpectErrors guard;
    for (const char* bytes : {"first", "second", "third"}) {
        WriteFile(StorePath(), bytes);
        PrefStore store(StorePath());
        EXPECT_FALSE(store.Load());
    }
    auto copies = CorruptCopies();
    ASSERT_EQ(copies.size(), 3u);
    std::vector<std::string> contents;
    for (const auto& c : copies) contents.push_back(ReadFile(c));
    // Directory order is unspecified, so the contents are sorted before they are compared.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(PrefStoreFile, IoFailuresLogAndReturnFalse) {
    // A regular file where the folder should be: nothing can be created below it.
    WriteFile(Path("blocker"), "x");
    PrefStore blocked(PrefStore::PathIn(Path("blocker")));
    blocked.SetString("k", "v");
    {
        testing_support::ExpectErrors guard;
        EXPECT_FALSE(blocked.Save());
        EXPECT_TRUE(testing_support::LogContains("blocker", engine::LogLevel::Error));
    }
    EXPECT_TRUE(blocked.dirty());  // still unsaved, a later Save may succeed

    // A failed write is not damage, so nothing may be moved aside.
    EXPECT_TRUE(CorruptCopies().empty());
}

// A file that is there but cannot be read is never replaced by a fresh store: the game plays on
// in memory, and neither Save nor a later Save writes over it.
TEST_F(PrefStoreFile, AnUnreadableFileIsNeverReplaced) {
    struct Case {
        const char* name;
        void (*make)(const std::string& path);
        bool (*stillThere)(const std::string& path);
    };
    // Both kinds of path exist but cannot be read as a file. The link check uses symlink_status,
    // which looks at the link itself; following a link that points to itself would fail.
    const Case cases[] = {
        {"a folder", [](const std::string& p) { fs::create_directory(p); },
         [](const std::string& p) { return fs::is_directory(p); }},
        // A link to itself cannot be opened (as a file the user may not read), yet a rename would
        // replace it.
        {"a link loop", [](const std::string& p) { fs::create_symlink(p, p); },
         [](const std::string& p) { return fs::is_symlink(fs::symlink_status(p)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the row before left at the path. For a link this removes the link itself and
        // does not follow it.
        fs::remove_all(StorePath());
        c.make(StorePath());
        PrefStore store(StorePath());
        testing_support::ClearCapturedLogs();
        testing_support::ExpectErrors guard;
        EXPECT_FALSE(store.Load());
        EXPECT_TRUE(store.locked());
        EXPECT_TRUE(testing_support::LogContains("playing on without saving", engine::LogLevel::Error));
        store.SetString("k", "v");
        EXPECT_EQ(store.GetString("k"), "v");  // the run goes on in memory
        EXPECT_FALSE(store.Save());
        EXPECT_FALSE(store.Save());
        // Both Saves fail, but the reason is logged only once, so repeated saving does not fill
        // the log.
        EXPECT_EQ(testing_support::CountLogs("is not written", engine::LogLevel::Error), 1);
        EXPECT_TRUE(c.stillThere(StorePath()));
        EXPECT_TRUE(CorruptCopies().empty());
        EXPECT_FALSE(fs::exists(StorePath() + ".tmp"));
    }
}

// An entry the game could not make sense of: the file as read is copied aside byte for byte
// before anything is written, and the entry itself is written back unchanged.
TEST_F(PrefStoreFile, KeptValuesAndTheKeptCopy) {
    // The spacing differs from what Save writes, so a copy made by writing the entries out again
    // would not match these bytes.
    const std::string original = "{\n\"a\": \"1\",\n  \"bad\": \"noise\"\n}";
    WriteFile(StorePath(), original);
    PrefStore store(StorePath());
    ASSERT_TRUE(store.Load());
    {
        testing_support::ExpectErrors guard;
        store.KeepValue("bad");
        store.KeepCopy("test");
        store.KeepCopy("again");  // once per store
        EXPECT_EQ(testing_support::CountLogs("a copy of it is kept", engine::LogLevel::Error), 1);
    }
    std::vector<std::string> copies;
    for (const auto& entry : fs::directory_iterator(folder_))
        if (entry.path().filename().string().rfind("prefs.json.kept-", 0) == 0) copies.push_back(entry.path().string());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadFile(copies[0]), original);

    // A kept value refuses changes: SetString returns false, and neither DeleteKey nor DeleteAll
    // removes it. The three attempts together give one warning. DeleteAll does remove "a", which
    // is then set again.
    EXPECT_FALSE(store.SetString("bad", "fresh"));
    store.DeleteKey("bad");
    store.DeleteAll();
    EXPECT_EQ(testing_support::CountLogs("kept as it was read", engine::LogLevel::Warning), 1);
    EXPECT_TRUE(store.SetString("a", "2"));
    ASSERT_TRUE(store.Save());
    PrefStore back(StorePath());
    ASSERT_TRUE(back.Load());
    EXPECT_EQ(back.GetString("bad"), "noise");
    EXPECT_EQ(back.GetString("a"), "2");

    // No copy can be written: the store locks rather than write over the only copy.
    fs::create_directory(folder_ + "/sub");
    PrefStore elsewhere(folder_ + "/sub/prefs.json");
    WriteFile(folder_ + "/sub/prefs.json", original);
    ASSERT_TRUE(elsewhere.Load());
    // The store has already loaded its entries, so its folder can be swapped for a regular file.
    // KeepCopy then has nowhere to put the copy and must lock the store.
    fs::remove(folder_ + "/sub/prefs.json");
    fs::remove(folder_ + "/sub");
    WriteFile(folder_ + "/sub", "a file now: nothing can be made below it");
    {
        testing_support::ExpectErrors guard;
        elsewhere.KeepCopy("test");
        EXPECT_TRUE(elsewhere.locked());
        elsewhere.SetString("a", "3");
        EXPECT_FALSE(elsewhere.Save());
    }
}

TEST_F(PrefStoreFile, CheckWritableFindsAFolderThatTakesNoFile) {
    PrefStore ok(StorePath());
    EXPECT_TRUE(ok.CheckWritable());
    // The check may create a probe file beside the store, but must not leave it there.
    EXPECT_FALSE(fs::exists(StorePath() + ".probe"));
    EXPECT_TRUE(PrefStore("").CheckWritable());  // in memory
    WriteFile(Path("blocker"), "x");
    testing_support::ExpectErrors guard;
    EXPECT_FALSE(PrefStore(PrefStore::PathIn(Path("blocker"))).CheckWritable());
    EXPECT_TRUE(testing_support::LogContains("cannot be written", engine::LogLevel::Error));
}

TEST_F(PrefStoreFile, SaveCreatesMissingFolders) {
    // None of the three nested folders exists yet; Save has to create them all before it can
    // write.
    PrefStore store(PrefStore::PathIn(Path("a/b/c")));
    store.SetString("k", "v");
    ASSERT_TRUE(store.Save());
    PrefStore back(Path("a/b/c/prefs.json"));
    ASSERT_TRUE(back.Load());
    EXPECT_EQ(back.GetString("k"), "v");
}
