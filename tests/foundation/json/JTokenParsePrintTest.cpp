// The JSON model's text forms: how parsed numbers are classified, how every token prints, the pretty
// form, and round trips.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <typeindex>

#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"
#include "foundation/json/JValue.h"
#include "foundation/json/NumberFormat.h"
#include "tests/support/LogCapture.h"

namespace qj = QuibPlugin::Data::Json;
using QuibPlugin::ScopedDecimalSeparator;

namespace {

// One row of the table below: a bare number, the class it must become and its value.
struct NumberCase {
    const char* text;
    // A type_index because a type_info can't be copied into a struct.
    std::type_index cls;
    // Compared exactly. For a float row it must therefore be the widened single, as in
    // static_cast<double>(0.1f), which differs from the double 0.1.
    double value;
};

// Holds nothing; it only ties the row type to the parameterized test.
class NumberClassification : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberClassification, TextGivesTokenClassAndValue) {
    const NumberCase& c = GetParam();
    // Wrapped in brackets because a number isn't accepted as a root.
    qj::JArrayPtr a = qj::JArray::Parse(std::string("[") + c.text + "]");
    ASSERT_TRUE(a);
    ASSERT_EQ(a->Count(), 1);
    const qj::JTokenPtr t = a->Item(0);
    // typeid on the dereferenced token gives its real class. The type checked next is Number for
    // all four number classes, so it can't tell a JInt from a JLong.
    EXPECT_EQ(std::type_index(typeid(*t)), c.cls) << c.text;
    EXPECT_EQ(t->Type(), qj::JType::Number);
    EXPECT_EQ(t->AsDouble(), c.value) << c.text;
}

// Most rows sit in pairs on a limit: 2147483647 is the last JInt and 2147483648 the first JLong. A
// fraction or exponent makes even a whole number a JFloat, as "2e0" shows, until the single would
// overflow (1e39) or vanish (1e-50).
INSTANTIATE_TEST_SUITE_P(
    Table, NumberClassification,
    ::testing::Values(NumberCase{"7", typeid(qj::JInt), 7}, NumberCase{"-0", typeid(qj::JInt), 0},
                      NumberCase{"2147483647", typeid(qj::JInt), 2147483647.0},
                      NumberCase{"-2147483648", typeid(qj::JInt), -2147483648.0},
                      NumberCase{"2147483648", typeid(qj::JLong), 2147483648.0},
                      NumberCase{"-2147483649", typeid(qj::JLong), -2147483649.0},
                      NumberCase{"9223372036854775807", typeid(qj::JLong), 9223372036854775807.0},
                      // Beyond 64 bits: a double.
                      NumberCase{"18446744073709551616", typeid(qj::JDouble), 18446744073709551616.0},
                      NumberCase{"1.5", typeid(qj::JFloat), 1.5}, NumberCase{"1E5", typeid(qj::JFloat), 1e5},
                      NumberCase{"2e0", typeid(qj::JFloat), 2}, NumberCase{"-0.25", typeid(qj::JFloat), -0.25},
                      NumberCase{"0.1", typeid(qj::JFloat), static_cast<double>(0.1f)},
                      NumberCase{"3.4e38", typeid(qj::JFloat), static_cast<double>(3.4e38f)},
                      NumberCase{"1e39", typeid(qj::JDouble), 1e39},
                      NumberCase{"-1e39", typeid(qj::JDouble), -1e39},
                      NumberCase{"1e-50", typeid(qj::JDouble), 1e-50}));

TEST(JTokenParse, NumberTextIgnoresTheLanguagesDecimalComma) {
    // Has to stand before the parse and live to the end of the test, so that both reading and
    // printing run under the comma.
    ScopedDecimalSeparator comma(',');
    qj::JObjectPtr o = qj::JObject::Parse("{\"x\": 1.5}");
    ASSERT_TRUE(o);
    EXPECT_EQ(o->Item("x")->AsFloat(), 1.5f);
    // A comma here would break the JSON text; a value's own ToString does follow the separator, as
    // the test of value texts further down shows.
    EXPECT_EQ(o->ToString(), "{\"x\":1.5}");
}

// Parse gives null for blank text, and for a root of the wrong kind when called on JArray or
// JObject. OptParse on those classes gives an empty container instead, so its result is
// dereferenced here without a check.
TEST(JTokenParse, Outcomes) {
    EXPECT_EQ(qj::JToken::Parse(""), nullptr);
    EXPECT_EQ(qj::JToken::Parse(" \t\r\n "), nullptr);
    EXPECT_EQ(qj::JArray::Parse("{}"), nullptr);
    EXPECT_EQ(qj::JObject::Parse("[]"), nullptr);
    EXPECT_EQ(qj::JObject::OptParse("")->Count(), 0);
    EXPECT_EQ(qj::JObject::OptParse("[1]")->Count(), 0);
    // The cast gives the null a pointer type, so that the call is made with a C string.
    EXPECT_EQ(qj::JObject::OptParse(static_cast<const char*>(nullptr))->Count(), 0);
    EXPECT_EQ(qj::JArray::OptParse("[1,2]")->Count(), 2);
    auto def = std::make_shared<qj::JObject>();
    // Shared pointers compare by address, so this demands the very object passed in, not an equal
    // one. Both texts make Parse raise; OptParse turns that into the default.
    EXPECT_EQ(qj::JToken::OptParse("5", def), def);
    EXPECT_EQ(qj::JToken::OptParse("{\"a\":", def), def);
    EXPECT_EQ(qj::JToken::OptParse(static_cast<const char*>(nullptr), def), def);
}

TEST(JTokenParse, MalformedTextAndScalarRootsRaise) {
    for (const char* text : {"5", "\"text\"", "true", "null", "{\"a\":}", "[1,", "{\"a\" 1}", "[1]]x"}) {
        // Converted to std::string because == on two C strings would compare addresses.
        if (std::string(text) == "[1]]x") {
            // Text after the complete root is not examined.
            EXPECT_NO_THROW(qj::JToken::Parse(text));
            continue;
        }
        EXPECT_THROW(qj::JToken::Parse(text), qj::JsonException) << text;
    }
    // Checks the exact message, which for a scalar root has no line or column. FAIL is reached
    // only if nothing was thrown.
    try {
        qj::JToken::Parse("42");
        FAIL();
    } catch (const qj::JsonException& e) {
        EXPECT_STREQ(e.what(), "Input doesn't evaluate to proper JSON text");
    }
}

TEST(JTokenParse, CommentsSingleQuotesAndRepeatedNames) {
    // The line break ends the // comment; without it the rest of the object would be part of the
    // comment.
    qj::JObjectPtr o = qj::JObject::Parse("{ // line\n 'a': 1, /* block */ \"b\": 'x', \"a\": 2 }");
    ASSERT_TRUE(o);
    // "a" comes first although its final value is read last: a repeated name keeps its place and
    // only the value changes.
    EXPECT_EQ(o->Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(o->Item("a")->AsInt(), 2);
    EXPECT_EQ(o->Item("b")->AsString(), "x");
    EXPECT_EQ(o->Item("a")->Name(), "a");
}

TEST(JTokenParse, DeepNestingRaisesInsteadOfOverflowing) {
    // The brackets are never closed, but the depth must stop the parser first: one that recursed
    // for each of the 100000 levels could exhaust the stack, which no catch can handle.
    std::string deep(100000, '[');
    EXPECT_THROW(qj::JToken::Parse(deep), qj::JsonException);
    EXPECT_EQ(qj::JToken::OptParse(deep, nullptr), nullptr);
}

// A token has two texts: one as part of JSON, one as a plain value. The string say "hi" is quoted
// and escaped in the first and bare in the second; true is "true" and "True".
struct PrintCase {
    qj::JTokenPtr token;
    const char* json;  // what Write gives
    const char* text;  // what ToString gives
};

class TokenPrinting : public ::testing::TestWithParam<PrintCase> {};

TEST_P(TokenPrinting, WriteAndToString) {
    const PrintCase& c = GetParam();
    // The JSON form is checked through an array, since the token's own ToString gives the plain
    // text.
    auto a = std::make_shared<qj::JArray>();
    a->Add(c.token);
    EXPECT_EQ(a->ToString(), std::string("[") + c.json + "]");
    EXPECT_EQ(c.token->ToString(), c.text);
}

// These three shorten the rows below and fix the class by the parameter type: F(0.1f) prints as a
// single, D as a double.
qj::JTokenPtr F(float v) { return std::make_shared<qj::JFloat>(v); }
qj::JTokenPtr D(double v) { return std::make_shared<qj::JDouble>(v); }
qj::JTokenPtr S(const char* v) { return std::make_shared<qj::JString>(v); }

// Floats print with up to 7 significant digits and doubles with up to 15, so 12345678.0f gives
// 1.234568E+07 and 0.1 + 0.2 gives 0.3. In JSON a whole value without an exponent gets ".0", so
// 2.0f reads back as a JFloat and not a JInt. The last literal is split because "\xFFb" would be
// taken as one longer hex escape.
INSTANTIATE_TEST_SUITE_P(
    Table, TokenPrinting,
    ::testing::Values(
        PrintCase{F(2.0f), "2.0", "2"}, PrintCase{F(1.5f), "1.5", "1.5"}, PrintCase{F(-0.25f), "-0.25", "-0.25"},
        PrintCase{F(1e-5f), "1E-05", "1E-05"}, PrintCase{F(0.0001f), "0.0001", "0.0001"},
        PrintCase{F(12345678.0f), "1.234568E+07", "1.234568E+07"}, PrintCase{F(1234567.0f), "1234567.0", "1234567"},
        PrintCase{F(0.1f), "0.1", "0.1"}, PrintCase{D(1e15), "1E+15", "1E+15"}, PrintCase{D(1e39), "1E+39", "1E+39"},
        PrintCase{D(123456789012345.0), "123456789012345.0", "123456789012345"},
        PrintCase{D(1.0 / 3.0), "0.333333333333333", "0.333333333333333"},
        PrintCase{D(0.1 + 0.2), "0.3", "0.3"}, PrintCase{D(-1e-300), "-1E-300", "-1E-300"},
        PrintCase{std::make_shared<qj::JInt>(-5), "-5", "-5"},
        PrintCase{std::make_shared<qj::JLong>(-9223372036854775807LL - 1), "-9223372036854775808",
                  "-9223372036854775808"},
        PrintCase{std::make_shared<qj::JBool>(true), "true", "True"},
        PrintCase{std::make_shared<qj::JBool>(false), "false", "False"},
        PrintCase{std::make_shared<qj::JNull>(), "null", "null"},
        PrintCase{std::make_shared<qj::JNone>("gone"), "null", "null"},
        PrintCase{S("caf\xC3\xA9"), "\"caf\\u00E9\"", "caf\xC3\xA9"},
        PrintCase{S("say \"hi\" \\ /"), "\"say \\\"hi\\\" \\\\ /\"", "say \"hi\" \\ /"},
        PrintCase{S("\b\t\n\f\r"), "\"\\b\\t\\n\\f\\r\"", "\b\t\n\f\r"},
        PrintCase{S("\x01\x1F\x7F"), "\"\\u0001\\u001F\\u007F\"", "\x01\x1F\x7F"},
        PrintCase{S("\xE9\xA3\x9E"), "\"\\u98DE\"", "\xE9\xA3\x9E"},
        // Outside the basic plane: two UTF-16 units. Malformed UTF-8: the replacement character.
        PrintCase{S("\xF0\x9F\x98\x80"), "\"\\uD83D\\uDE00\"", "\xF0\x9F\x98\x80"},
        PrintCase{S("a\xFF" "b"), "\"a\\uFFFDb\"", "a\xFF" "b"}));

TEST(JTokenPrint, ValueTextsFollowTheLanguage) {
    ScopedDecimalSeparator comma(',');
    EXPECT_EQ(F(1.5f)->ToString(), "1,5");
    // OptString gives the value's text and not its argument, which is a fallback unused here.
    EXPECT_EQ(D(-2.25)->OptString("x"), "-2,25");
    EXPECT_EQ(std::make_shared<qj::JInt>(12)->OptString(""), "12");
    // JSON text does not.
    EXPECT_EQ(D(-2.25)->ToFormatString(), "-2.25");
}

TEST(JTokenPrint, NaNAndInfinityWriteNullWithAnErrorLine) {
    testing_support::ExpectErrors guard;
    auto a = std::make_shared<qj::JArray>();
    a->Add(std::numeric_limits<double>::quiet_NaN());
    a->Add(std::numeric_limits<float>::infinity());
    a->Add(-std::numeric_limits<double>::infinity());
    EXPECT_EQ(a->ToString(), "[null,null,null]");
    // One error for each of the three values. The count is taken before the next line prints the
    // array again.
    EXPECT_EQ(testing_support::CountLogs("NaN or infinity", engine::LogLevel::Error), 3);
    EXPECT_TRUE(qj::JArray::Parse(a->ToString()));
}

TEST(JTokenPrint, PrettyForm) {
    qj::JObjectPtr o = qj::JObject::Parse(R"({"a":1,"b":[true,{}],"c":{"d":"x"},"e":[]})");
    ASSERT_TRUE(o);
    EXPECT_EQ(o->ToString(), R"({"a":1,"b":[true,{}],"c":{"d":"x"},"e":[]})");
    // Tabs indent by depth and a space follows each colon, but empty containers stay closed up as
    // {} and [].
    EXPECT_EQ(o->ToFormatString(),
              "{\n\t\"a\": 1,\n\t\"b\": [\n\t\ttrue,\n\t\t{}\n\t],\n\t\"c\": {\n\t\t\"d\": \"x\"\n\t},\n\t\"e\": []\n}");
    EXPECT_EQ(qj::JObject::Parse(o->ToFormatString())->ToString(), o->ToString());
}

TEST(JTokenPrint, SharedTokenIsWrittenUnderEachOfItsKeys) {
    auto shared = std::make_shared<qj::JInt>(5);
    auto o = std::make_shared<qj::JObject>();
    o->Set("first", shared);
    o->Set("second", shared);
    auto other = std::make_shared<qj::JObject>();
    other->Set("elsewhere", shared);
    // A token holds a single name, and the latest Set overwrites it, even when done by another
    // object.
    EXPECT_EQ(shared->Name(), "elsewhere");
    // The writer must therefore take names from the object's keys; using the token's name would
    // give "elsewhere" twice.
    EXPECT_EQ(o->ToString(), "{\"first\":5,\"second\":5}");
}

TEST(JTokenRoundTrip, ParsePrintParseKeepsEverything) {
    // Written exactly as the printer writes, with uppercase hex digits and 1E+39, so that the
    // output can be compared with it directly.
    const std::string text =
        R"({"name":"\u98DE\u673A \"No.1\"\n","level":7,"coins":9007199254740993,"rate":1.5,"big":1E+39,)"
        R"("ok":true,"none":null,"list":[1,-2,0.25,"x",[],{}],"emoji":"\uD83D\uDE00","nested":{"a":{"b":[false]}}})";
    qj::JObjectPtr o = qj::JObject::Parse(text);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->ToString(), text);
    EXPECT_EQ(o->Item("name")->AsString(), "\xE9\xA3\x9E\xE6\x9C\xBA \"No.1\"\n");
    // 9007199254740993 is 2^53 + 1, which a double can't hold: a detour through one would give
    // 9007199254740992.
    EXPECT_EQ(o->Item("coins")->AsLong(), 9007199254740993LL);
    // The pretty form must read back to the same tree, shown by printing it in compact form again.
    qj::JObjectPtr again = qj::JObject::Parse(o->ToFormatString());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->ToString(), text);
}

}  // namespace
