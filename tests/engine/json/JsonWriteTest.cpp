/*
 * Checks the text that FormatDouble, AppendQuoted, Write and JsonWriter produce, mostly by
 * comparing it with exact strings and then parsing it again. Numbers must be short, read back to
 * the same bits and stay the same under any global locale. Strings are written both as UTF-8 and
 * as pure ASCII. The fixture swaps the process-wide locale for the length of one test, and the
 * other tests keep no shared state.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <locale>
#include <random>
#include <sstream>

#include "engine/json/Json.h"

namespace json = engine::json;

namespace {

// A numeric facet with a decimal comma and digit grouping, as some languages use.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The string is one char of value 3, meaning groups of three digits: 1000000 would print as
    // 1.000.000 through a stream.
    std::string do_grouping() const override { return "\3"; }
};

class JsonCommaLocale : public ::testing::Test {
protected:
    // std::locale::global returns the locale it replaces, which is kept for TearDown. The new
    // locale owns the facet and deletes it, so there is no matching delete here.
    void SetUp() override { previous_ = std::locale::global(std::locale(std::locale::classic(), new CommaPunct)); }
    // Without this, streams created by later tests in the same process would also print decimal
    // commas.
    void TearDown() override { std::locale::global(previous_); }
    std::locale previous_;
};

}  // namespace

TEST(JsonFormatDouble, ShortestRoundTripText) {
    struct Case {
        double value;
        const char* text;
    };
    // The shortest digits that still identify the double are expected. 0.1f widened to double is a
    // different number from 0.1, so it needs 0.10000000149011612. Negative zero keeps its sign,
    // and exponents carry a sign and at least two digits.
    const Case cases[] = {
        {1.0, "1"},
        {0.1, "0.1"},
        {-0.0, "-0"},
        {1e300, "1e+300"},
        {1e21, "1e+21"},
        {1e-7, "1e-07"},
        {0.30000000000000004, "0.30000000000000004"},
        {123456789.125, "123456789.125"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {-2.5, "-2.5"},
        {static_cast<double>(0.1f), "0.10000000149011612"},
        {std::nan(""), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
        {-std::numeric_limits<double>::infinity(), "null"},
    };
    for (const auto& c : cases) EXPECT_EQ(json::FormatDouble(c.value), c.text);
}

TEST(JsonFormatDouble, EveryFiniteDoubleReadsBackBitForBit) {
    // The fixed seed gives the same sequence on every run, so a failure can be repeated.
    std::mt19937_64 rng(12345);
    int checked = 0;
    for (int i = 0; i < 20000; ++i) {
        // Random bits rather than random values reach all magnitudes, subnormals included.
        const uint64_t bits = rng();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        // NaN and infinity have all eleven exponent bits set, about 1 pattern in 2048, so roughly
        // 10 of the 20000 are skipped.
        if (!std::isfinite(d)) continue;
        const std::string text = json::FormatDouble(d);
        auto v = json::Parse(text);
        ASSERT_TRUE(v) << text;
        const double back = v->AsDouble();
        // Bytes are compared because == would accept 0 for -0.
        EXPECT_EQ(std::memcmp(&back, &d, sizeof d), 0) << text;
        ++checked;
    }
    EXPECT_GT(checked, 19000);
}

TEST_F(JsonCommaLocale, NumbersIgnoreTheGlobalLocale) {
    // A stream takes the global locale when it is constructed, so this one picks up the facet that
    // SetUp installed.
    std::ostringstream probe;
    probe << 1.5;
    ASSERT_EQ(probe.str(), "1,5");  // the locale is really in force
    EXPECT_EQ(json::FormatDouble(1234.5), "1234.5");
    EXPECT_EQ(json::Write(json::JsonValue(1234567.25)), "1234567.25");
    EXPECT_EQ(json::Parse("1234.5")->AsDouble(), 1234.5);
    json::JsonWriter w;
    w.ArrayStart().Double(0.5).Int(1000000).ArrayEnd();
    EXPECT_EQ(w.str(), "[0.5,1000000]");
}

TEST(JsonWrite, StringEscapes) {
    // The input is a std::string because one case contains a NUL byte, which would end a C string
    // early.
    struct Case {
        std::string in;
        std::string out;
        std::string asciiOut;
    };
    // Characters above U+FFFF need a surrogate pair in ASCII form: U+1F600 less 0x10000 is 0xF600,
    // whose upper ten bits give d83d and lower ten de00. The last case is a surrogate encoded as
    // UTF-8, which is invalid, so each of its three bytes becomes its own U+FFFD.
    const Case cases[] = {
        {"plain", R"("plain")", R"("plain")"},
        {"q\"b\\s/", R"("q\"b\\s/")", R"("q\"b\\s/")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")", R"("\b\f\n\r\t")"},
        {std::string("\0\x01\x1f\x7f", 4), "\"\\u0000\\u0001\\u001f\x7f\"", "\"\\u0000\\u0001\\u001f\x7f\""},
        {"\xC3\xA9", "\"\xC3\xA9\"", R"("\u00e9")"},
        {"\xE4\xB8\xAD", "\"\xE4\xB8\xAD\"", R"("\u4e2d")"},
        {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\"", R"("\ud83d\ude00")"},
        // Bytes that are not UTF-8 are written as U+FFFD, so the output always parses.
        {"a\xFF" "b", "\"a\xEF\xBF\xBD" "b\"", R"("a\ufffdb")"},
        {"\xC3", "\"\xEF\xBF\xBD\"", R"("\ufffd")"},
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"", R"("\ufffd\ufffd\ufffd")"},
    };
    for (const auto& c : cases) {
        std::string out;
        json::AppendQuoted(out, c.in);
        EXPECT_EQ(out, c.out);
        std::string ascii;
        json::AppendQuoted(ascii, c.in, true);
        EXPECT_EQ(ascii, c.asciiOut);
        for (const std::string* text : {&out, &ascii}) {
            auto back = json::Parse(*text);
            ASSERT_TRUE(back) << *text;
            // Inputs with invalid bytes were changed to U+FFFD on writing, so only the intact ones
            // can read back equal.
            if (c.in.find('\xFF') == std::string::npos && c.in != "\xC3" && c.in.find('\xED') == std::string::npos) {
                EXPECT_EQ(back->AsString(), c.in);
            }
        }
    }
}

TEST(JsonWrite, PrettyAndCompactForms) {
    auto doc = json::Parse(R"({"name":"a","list":[1,[],{},{"x":null}],"empty":{},"flag":true})");
    ASSERT_TRUE(doc);
    EXPECT_EQ(json::Write(*doc), R"({"name":"a","list":[1,[],{},{"x":null}],"empty":{},"flag":true})");
    // Nesting adds two spaces a level, while empty arrays and objects stay on one line.
    EXPECT_EQ(json::Write(*doc, {.pretty = true}),
              "{\n"
              "  \"name\": \"a\",\n"
              "  \"list\": [\n"
              "    1,\n"
              "    [],\n"
              "    {},\n"
              "    {\n"
              "      \"x\": null\n"
              "    }\n"
              "  ],\n"
              "  \"empty\": {},\n"
              "  \"flag\": true\n"
              "}");
    EXPECT_EQ(json::Write(json::JsonValue(3), {.pretty = true}), "3");
}

TEST(JsonWriter, BuildsTextFromCalls) {
    // The calls name only keys and values; the writer places the commas and colons itself. Value
    // inserts a whole parsed document, and NumberText keeps the trailing zero of 1.50.
    json::JsonWriter w;
    w.ObjectStart()
        .PropertyName("i").Int(-5)
        .PropertyName("u").UInt(18446744073709551615u)
        .PropertyName("d").Double(0.25)
        .PropertyName("nan").Double(std::nan(""))
        .PropertyName("t").NumberText("1.50")
        .PropertyName("s").String("x\"y")
        .PropertyName("a").ArrayStart().Bool(false).Null().Value(json::Parse("[1,{}]").value()).ArrayEnd()
        .ObjectEnd();
    EXPECT_EQ(w.str(), R"({"i":-5,"u":18446744073709551615,"d":0.25,"nan":null,"t":1.50,"s":"x\"y","a":[false,null,[1,{}]]})");
    const std::string taken = w.Take();
    EXPECT_TRUE(json::Parse(taken).has_value());
}

TEST(JsonRoundTrip, ParseWriteParseKeepsTheDocument) {
    const char* texts[] = {
        R"({"price":"9.90","amount":19.90,"big":123456789012345678901234567890,"e":1E-2})",
        R"([true,false,null,"\u0001\u001f\"\\",-0.0,0,[[[{"deep":[]}]]]])",
        "{\"\xE4\xB8\xAD\xE6\x96\x87\":\"\xF0\x9F\x98\x80\",\"\\ud83d\\ude00\":\"\\u00e9\"}",
        R"({"a":{"b":{"c":[1,2,{"d":"e"}]}},"z":[{},[],""]})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        auto first = json::Parse(text);
        ASSERT_TRUE(first);
        // Covers the four combinations of pretty and asciiOnly.
        for (const json::WriteOptions opts :
             {json::WriteOptions{}, json::WriteOptions{.pretty = true}, json::WriteOptions{.asciiOnly = true},
              json::WriteOptions{.pretty = true, .asciiOnly = true}}) {
            const std::string written = json::Write(*first, opts);
            auto second = json::Parse(written);
            ASSERT_TRUE(second) << written;
            EXPECT_EQ(*second, *first);
            // Stricter than the equality above, which ignores spelling: writing the reparsed
            // document must give the same text again.
            EXPECT_EQ(json::Write(*second, opts), written);
        }
    }
    // Literal number text survives exactly.
    auto doc = json::Parse(R"([1.10,1E+2,-0.0,100000000000000000000001])");
    // Going through a double would turn 1.10 into 1.1 and lose the last digit of the long integer.
    EXPECT_EQ(json::Write(*doc), "[1.10,1E+2,-0.0,100000000000000000000001]");
}
