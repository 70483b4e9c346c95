/*
 * Pins down the JSON parser through tables of texts and expected results: values, errors, nesting
 * limits, repeated keys, tokens, number views and the optional extensions. Many accepted texts are
 * parsed and written back, so that one compact string shows both structure and spelling, while
 * refused texts are checked by reason and position. The token reader is stepped one Read at a
 * time, on its own and, for numbers, beside Parse. The tests share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/json/Json.h"

namespace json = engine::json;

namespace {

// Gives the rewritten text of a valid document, or ERROR with the described position and reason,
// so a table can hold both outcomes in one column.
std::string Compact(std::string_view text) {
    json::ParseError err;
    auto v = json::Parse(text, &err);
    if (!v) return "ERROR " + err.Describe();
    return json::Write(*v);
}

}  // namespace

TEST(JsonParse, ValidTextsReadAsExpected) {
    struct Case {
        std::string text;
        std::string compact;
    };
    const Case cases[] = {
        {" \t\r\n{\"a\" : [1, 2.5, -0, true, false, null, \"x\"]} \n", R"({"a":[1,2.5,-0,true,false,null,"x"]})"},
        {"[]", "[]"},
        {"{}", "{}"},
        {"[[],{},[{}]]", "[[],{},[{}]]"},
        {"0", "0"},
        {"-1.5E-3", "-1.5E-3"},
        {"1.10", "1.10"},
        {"1e+2", "1e+2"},
        {"\"\"", "\"\""},
        {R"("\"\\\/\b\f\n\r\t")", R"("\"\\/\b\f\n\r\t")"},
        {R"("\u00e9\u00E9")", "\"\xC3\xA9\xC3\xA9\""},
        {R"("\u4e2d\u6587")", "\"\xE4\xB8\xAD\xE6\x96\x87\""},
        {R"("\ud83d\ude00")", "\"\xF0\x9F\x98\x80\""},
        {R"("\u0000")", R"("\u0000")"},
        // Lone surrogates become U+FFFD; a following escape is read on its own.
        {R"("\ud800")", "\"\xEF\xBF\xBD\""},
        {R"("\udc00x")", "\"\xEF\xBF\xBDx\""},
        {R"("\ud800\u0041")", "\"\xEF\xBF\xBD" "A\""},
        {R"("\ud800\ud800\udc00")", "\"\xEF\xBF\xBD\xF0\x90\x80\x80\""},
        // Raw UTF-8 passes through untouched, up to the largest code point.
        {"\"\xC3\xA9\xE2\x82\xAC\xF4\x8F\xBF\xBF\"", "\"\xC3\xA9\xE2\x82\xAC\xF4\x8F\xBF\xBF\""},
        {"\x7F", "ERROR line 1, column 1: unexpected byte 0x7f: expected a value"},
        {"\"\x7F\"", "\"\x7F\""},
        // A leading byte order mark is ignored.
        {"\xEF\xBB\xBF[1]", "[1]"},
        {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Compact(c.text), c.compact) << "text: " << c.text;
    }
}

TEST(JsonParse, InvalidTextsFailWithPositionAndReason) {
    struct Case {
        std::string text;
        std::string message;  // a part of the message
        // Lines and columns count from 1. In [1,] the closing bracket is the fourth character, so
        // the trailing comma is reported at column 4, not at the comma itself.
        int line;
        int column;
    };
    // A text that stops early fails one past its end, so "abc without its closing quote gives
    // column 5. A misspelt literal is reported at its first letter, a bad escape at the character
    // after the backslash, and bad UTF-8 at the first byte of the sequence. The row with a zero
    // byte passes its length, because a std::string made from the literal alone would stop before
    // that byte.
    const Case cases[] = {
        {"", "empty text", 1, 1},
        {"  \n ", "empty text", 2, 2},
        {"[1,]", "trailing comma", 1, 4},
        {R"({"a":1,})", "trailing comma", 1, 8},
        {"01", "leading zeros", 1, 2},
        {"-01", "leading zeros", 1, 3},
        {"1.", "digit after '.'", 1, 3},
        {"1.e5", "digit after '.'", 1, 3},
        {"-", "digit after '-'", 1, 2},
        {"1e", "exponent", 1, 3},
        {"1e+", "exponent", 1, 4},
        {".5", "unexpected '.'", 1, 1},
        {"+1", "unexpected '+'", 1, 1},
        {"NaN", "unexpected 'N'", 1, 1},
        {"-Infinity", "digit after '-'", 1, 2},
        {"0x10", "after the JSON value", 1, 2},
        {"[1 2]", "expected ',' or ']'", 1, 4},
        {R"({"a":1 "b":2})", "expected ',' or '}'", 1, 8},
        {"{a:1}", "property name in double quotes", 1, 2},
        {R"({"a" 1})", "expected ':'", 1, 6},
        {R"({1:2})", "property name in double quotes", 1, 2},
        {"'x'", "unexpected '''", 1, 1},
        {"\"abc", "unterminated string", 1, 5},
        {"\"a\\", "unterminated string", 1, 4},
        {"\"a\tb\"", "control character", 1, 3},
        {"\"a\nb\"", "control character", 1, 3},
        {R"("\x")", "invalid escape", 1, 3},
        {R"("\u12G4")", "four hexadecimal digits", 1, 3},
        {R"("\u12")", "four hexadecimal digits", 1, 3},
        {"\"\xC3\x28\"", "invalid UTF-8", 1, 2},
        {"\"\xC3\"", "invalid UTF-8", 1, 2},
        {"\"\xED\xA0\x80\"", "invalid UTF-8", 1, 2},      // an encoded surrogate
        {"\"\xC0\xAF\"", "invalid UTF-8", 1, 2},          // overlong
        {"\"\xE0\x80\xAF\"", "invalid UTF-8", 1, 2},      // overlong
        {"\"\xF4\x90\x80\x80\"", "invalid UTF-8", 1, 2},  // above U+10FFFF
        {"\"\xFF\"", "invalid UTF-8", 1, 2},
        {"\"\x80\"", "invalid UTF-8", 1, 2},
        {"tru", "expected 'true'", 1, 1},
        {"nul", "expected 'null'", 1, 1},
        {"True", "unexpected 'T'", 1, 1},
        {"[1]x", "after the JSON value", 1, 4},
        {"[1][2]", "after the JSON value", 1, 4},
        {"1 2", "after the JSON value", 1, 3},
        {R"({"a":1)", "unterminated object", 1, 7},
        {R"({"a")", "unterminated object", 1, 5},
        {"[", "unexpected end of text", 1, 2},
        {"[1,", "unexpected end of text", 1, 4},
        {"]", "unexpected ']'", 1, 1},
        {"[\n1,\n  @]", "unexpected '@'", 3, 3},
        {"/* c */ 1", "unexpected '/'", 1, 1},
        {"[1] // c", "after the JSON value", 1, 5},
        // Columns count characters, not bytes.
        {"[\"\xC3\xA9\xE4\xB8\xAD\" x]", "expected ',' or ']'", 1, 7},
        {std::string("[1,\0]", 5), "byte 0x00", 1, 4},
    };
    for (const auto& c : cases) {
        // A fresh error for each row, so that values left by the row before cannot satisfy the
        // checks.
        json::ParseError err;
        EXPECT_FALSE(json::Parse(c.text, &err).has_value()) << "text: " << c.text;
        // Only a fragment is compared, so the wording around it may change without touching the
        // table.
        EXPECT_NE(err.message.find(c.message), std::string::npos) << "text: " << c.text << "\nmessage: " << err.message;
        EXPECT_EQ(err.line, c.line) << "text: " << c.text;
        EXPECT_EQ(err.column, c.column) << "text: " << c.text;
    }
}

TEST(JsonParse, DescribeNamesLineAndColumn) {
    json::ParseError err;
    ASSERT_FALSE(json::Parse("{\n  \"a\": tru\n}", &err));
    EXPECT_EQ(err.Describe(), "line 2, column 8: invalid literal: expected 'true'");
    EXPECT_EQ(err.offset, 9u);
}

TEST(JsonParse, NestingBeyondTheLimitFailsCleanly) {
    // Gives a number of opening brackets and as many closing ones: nested(2) is [[]].
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // 512 is the limit when the caller passes none, and it is inclusive.
    EXPECT_TRUE(json::Parse(nested(512)).has_value());
    json::ParseError err;
    EXPECT_FALSE(json::Parse(nested(513), &err).has_value());
    EXPECT_NE(err.message.find("nesting deeper than 512"), std::string::npos) << err.message;
    // The error points at the bracket that goes one level too deep, the 513th character.
    EXPECT_EQ(err.column, 513);

    // Far deeper than any stack could recurse: still an ordinary error.
    const std::string deep = std::string(1'000'000, '[');
    EXPECT_FALSE(json::Parse(deep, &err).has_value());
    // The limit is met at the 513th bracket, long before the missing closing brackets could
    // matter.
    EXPECT_NE(err.message.find("nesting deeper"), std::string::npos);
    std::string deepObjects;
    // Objects nest through a name and a value, five bytes a level, so the 513th brace stands at
    // byte 2560.
    for (int i = 0; i < 100'000; ++i) deepObjects += "{\"a\":";
    EXPECT_FALSE(json::Parse(deepObjects, &err).has_value());

    // A null error pointer is accepted, and the last argument replaces the default limit: two
    // nested arrays fit in 2, three do not.
    EXPECT_TRUE(json::Parse("[[1]]", nullptr, 2).has_value());
    EXPECT_FALSE(json::Parse("[[[1]]]", nullptr, 2).has_value());
    // Depth counts containers only, so a limit of 0 still admits a bare number but refuses even an
    // empty object.
    EXPECT_TRUE(json::Parse("7", nullptr, 0).has_value());
    EXPECT_FALSE(json::Parse("{}", nullptr, 0).has_value());
}

TEST(JsonParse, RepeatedKeyKeepsLastValueInFirstPlace) {
    // Five members with three names leave three entries. The later a is an object where the first
    // was a number: the whole value is replaced, type included, while its place before b stays.
    auto small = json::Parse(R"({"a":1,"b":2,"a":{"x":1},"c":3,"b":"B"})");
    ASSERT_TRUE(small);
    ASSERT_EQ(small->size(), 3u);
    EXPECT_EQ(small->Members()[0].first, "a");
    EXPECT_EQ(small->Members()[1].first, "b");
    EXPECT_EQ(small->Members()[2].first, "c");
    EXPECT_EQ((*small)["a"]["x"].AsInt(), 1);
    EXPECT_EQ((*small)["b"].AsString(), "B");

    // Large objects find repeats through an index: same behaviour.
    std::string text = "{";
    for (int i = 0; i < 40; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // Three of these names repeat ones from the loop and one is new, which makes 40 + 1 = 41
    // entries with "new" at index 40.
    text += R"("k5":"five","k30":"thirty","k0":0.5,"new":1})";
    auto big = json::Parse(text);
    ASSERT_TRUE(big);
    ASSERT_EQ(big->size(), 41u);
    // The replaced members must not have moved: k0, k5 and k30 are still at 0, 5 and 30.
    for (int i = 0; i < 40; ++i) EXPECT_EQ(big->Members()[i].first, "k" + std::to_string(i));
    EXPECT_EQ((*big)["k5"].AsString(), "five");
    EXPECT_EQ((*big)["k30"].AsString(), "thirty");
    EXPECT_EQ((*big)["k0"].NumberText(), "0.5");
    EXPECT_EQ((*big)["k39"].AsInt(), 39);
    EXPECT_EQ(big->Members()[40].first, "new");
}

TEST(JsonReader, ReportsTokensDepthAndStaysFailed) {
    json::JsonReader r(R"({"name":"x","list":[1,-2.5,true,null],"o":{}})");
    struct Step {
        json::Token token;
        std::string text;
        // The depth once the token has been read: a start already counts its own container and an
        // end no longer does, so the outer object opens at 1 and closes at 0.
        int depth;
    };
    // End is listed twice because reading on after the end must keep giving End.
    const Step steps[] = {
        {json::Token::ObjectStart, "", 1}, {json::Token::PropertyName, "name", 1},
        {json::Token::String, "x", 1},     {json::Token::PropertyName, "list", 1},
        {json::Token::ArrayStart, "", 2},  {json::Token::Int, "1", 2},
        {json::Token::Double, "-2.5", 2},  {json::Token::Boolean, "", 2},
        {json::Token::Null, "", 2},        {json::Token::ArrayEnd, "", 1},
        {json::Token::PropertyName, "o", 1}, {json::Token::ObjectStart, "", 2},
        {json::Token::ObjectEnd, "", 1},   {json::Token::ObjectEnd, "", 0},
        {json::Token::End, "", 0},         {json::Token::End, "", 0},
    };
    for (const auto& s : steps) {
        ASSERT_EQ(r.Read(), s.token) << "at text " << s.text;
        EXPECT_EQ(r.depth(), s.depth);
        // An empty text in the table means that the reader's text is not checked for that token.
        if (!s.text.empty()) {
            EXPECT_EQ(r.text(), s.text);
        }
        // The table has one token each of Int, Double and Boolean, so their expected values can be
        // written here instead of in the rows.
        if (s.token == json::Token::Int) {
            EXPECT_EQ(r.intValue(), 1);
        }
        if (s.token == json::Token::Double) {
            EXPECT_EQ(r.doubleValue(), -2.5);
        }
        if (s.token == json::Token::Boolean) {
            EXPECT_TRUE(r.boolValue());
        }
    }

    // The comma is consumed by the Read that looks for the next element, so the brace at column 4
    // makes the third call fail.
    json::JsonReader bad("[1,}");
    EXPECT_EQ(bad.Read(), json::Token::ArrayStart);
    EXPECT_EQ(bad.Read(), json::Token::Int);
    EXPECT_EQ(bad.Read(), json::Token::Error);
    EXPECT_EQ(bad.error().column, 4);
    // An error is final: reading again repeats it and does not resume behind the bad character.
    EXPECT_EQ(bad.Read(), json::Token::Error);
    EXPECT_EQ(bad.token(), json::Token::Error);
}

TEST(JsonNumbers, ClassificationAndViewsFollowTheText) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        std::string text;
        // The token and IsInteger draw the line in different places. Int ends at the int64 range,
        // while IsInteger also holds for whole numbers up to 18446744073709551615, the largest
        // unsigned 64-bit value. One below the int64 minimum is neither.
        json::Token token;
        bool isInteger;  // JsonValue::IsInteger
        // Fractions are cut toward zero, so -2.75 gives -2; values out of range, infinities
        // included, stop at INT64_MAX or INT64_MIN.
        int64_t asInt64;
        double asDouble;
    };
    // A magnitude too large for a double reads as infinity and one too small as 0, without an
    // error. A 1 with 400 zeros and e-395 must still give 100000, so the digits alone cannot
    // decide that a number overflows.
    const Case cases[] = {
        {"0", json::Token::Int, true, 0, 0.0},
        {"-0", json::Token::Int, true, 0, 0.0},
        {"42", json::Token::Int, true, 42, 42.0},
        {"9223372036854775807", json::Token::Int, true, INT64_MAX, 9223372036854775807.0},
        {"-9223372036854775808", json::Token::Int, true, INT64_MIN, -9223372036854775808.0},
        // Integer text beyond int64 is a Double token; it still fits 64 unsigned bits.
        {"9223372036854775808", json::Token::Double, true, INT64_MAX, 9223372036854775808.0},
        {"18446744073709551615", json::Token::Double, true, INT64_MAX, 18446744073709551615.0},
        {"18446744073709551616", json::Token::Double, false, INT64_MAX, 18446744073709551616.0},
        {"-9223372036854775809", json::Token::Double, false, INT64_MIN, -9223372036854775809.0},
        {"1.0", json::Token::Double, false, 1, 1.0},
        {"1e2", json::Token::Double, false, 100, 100.0},
        {"-2.75", json::Token::Double, false, -2, -2.75},
        {"0.1", json::Token::Double, false, 0, 0.1},
        {"1e400", json::Token::Double, false, INT64_MAX, inf},
        {"-1e400", json::Token::Double, false, INT64_MIN, -inf},
        {"1e-400", json::Token::Double, false, 0, 0.0},
        {"0.000001e-400", json::Token::Double, false, 0, 0.0},
        {"1" + std::string(400, '0') + "e-395", json::Token::Double, false, 100000, 1e5},
        {"1" + std::string(400, '0'), json::Token::Double, false, INT64_MAX, inf},
        {"4.9e-324", json::Token::Double, false, 0, 4.9e-324},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        json::JsonReader r(c.text);
        EXPECT_EQ(r.Read(), c.token);
        EXPECT_EQ(r.text(), c.text);
        // doubleValue is read after both kinds of number token, intValue only after Int.
        EXPECT_EQ(r.doubleValue(), c.asDouble);
        if (c.token == json::Token::Int) {
            EXPECT_EQ(r.intValue(), c.asInt64);
        }
        EXPECT_EQ(r.Read(), json::Token::End);

        auto v = json::Parse(c.text);
        ASSERT_TRUE(v);
        EXPECT_TRUE(v->IsNumber());
        EXPECT_EQ(v->NumberText(), c.text);
        EXPECT_EQ(v->IsInteger(), c.isInteger);
        // No row expects -7, so an accessor that merely handed back its argument would fail here.
        EXPECT_EQ(v->AsInt64(-7), c.asInt64);
        EXPECT_EQ(v->AsDouble(-7), c.asDouble);
        // The source text is written back, not the double, so 1e400 survives although its double
        // is infinite.
        EXPECT_EQ(json::Write(*v), c.text);
    }
    // AsInt saturates at the int range.
    EXPECT_EQ(json::Parse("3000000000")->AsInt(), INT32_MAX);
    EXPECT_EQ(json::Parse("-3000000000")->AsInt(), INT32_MIN);
    // Cut toward zero, not rounded to -8.
    EXPECT_EQ(json::Parse("-7.9")->AsInt(), -7);
}

TEST(JsonParse, OptionalCommentsAndSingleQuotes) {
    const json::ReadOptions lenient{.comments = true, .singleQuotes = true};
    struct Case {
        std::string text;
        std::string compact;  // with both extensions on; strict parsing must refuse every text
    };
    // An unterminated comment is reported where it opens, column 4 in the row with "open", but an
    // unterminated string past its end, column 6 for 'open. A slash that starts no comment remains
    // an ordinary syntax error.
    const Case cases[] = {
        {"// head\n{\"a\": /* inline */ 1 // tail\n}", R"({"a":1})"},
        {"[1, /* a */ /* b */ 2]/**/", "[1,2]"},
        {"[1]//", "[1]"},
        {"{'a': 'it\\'s \"quoted\"'}", R"({"a":"it's \"quoted\""})"},
        {"['\\u00e9', \"'\"]", "[\"\xC3\xA9\",\"'\"]"},
        {"/* only */", "ERROR line 1, column 11: empty text: expected a JSON value"},
        {"[1 /* open", "ERROR line 1, column 4: unterminated comment"},
        {"[1 / 2]", "ERROR line 1, column 4: expected ',' or ']', found '/'"},
        {"'open", "ERROR line 1, column 6: unterminated string"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        json::ParseError err;
        auto v = json::Parse(c.text, lenient, &err);
        EXPECT_EQ(v ? json::Write(*v) : "ERROR " + err.Describe(), c.compact);
        // Without options both extensions are off, so the same text must be refused.
        EXPECT_FALSE(json::Parse(c.text).has_value());
    }
    // Each extension alone.
    EXPECT_TRUE(json::Parse("[1 /* c */]", json::ReadOptions{.comments = true}));
    EXPECT_FALSE(json::Parse("['x']", json::ReadOptions{.comments = true}));
    EXPECT_TRUE(json::Parse("['x']", json::ReadOptions{.singleQuotes = true}));
    EXPECT_FALSE(json::Parse("[1 /* c */]", json::ReadOptions{.singleQuotes = true}));
    // An escaped single quote goes with the single-quote extension: with only comments enabled it
    // is refused, even inside double quotes.
    EXPECT_FALSE(json::Parse(R"(["\'"])", json::ReadOptions{.comments = true}));
}
