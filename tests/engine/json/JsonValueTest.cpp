/*
 * Checks how a JsonValue is built, read, edited, assigned and compared. Each test makes its own
 * values, so no state passes between them. The first three call the value's own methods directly,
 * while the last two get their documents from json::Parse, and the assignment test reads its
 * results back through json::Write. Misuse such as a wrong type, a missing key or an index past
 * the end is expected to give a fallback, an empty view or null.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/json/Json.h"

namespace json = engine::json;
using json::JsonValue;

TEST(JsonValue, ConstructorsGiveTypesAndText) {
    EXPECT_TRUE(JsonValue().IsNull());
    EXPECT_TRUE(JsonValue(nullptr).IsNull());
    EXPECT_EQ(JsonValue(true).AsBool(), true);
    EXPECT_EQ(JsonValue(7).NumberText(), "7");
    EXPECT_EQ(JsonValue(int64_t{-9000000000}).NumberText(), "-9000000000");
    // The largest uint64_t, 2^64 - 1, would come out as -1 if it passed through a signed 64-bit
    // integer.
    EXPECT_EQ(JsonValue(uint64_t{18446744073709551615u}).NumberText(), "18446744073709551615");
    EXPECT_EQ(JsonValue(0.5).NumberText(), "0.5");
    EXPECT_EQ(JsonValue(0.1f).AsFloat(), 0.1f);
    // JSON has no spelling for NaN or the infinities, so they turn into null on construction.
    EXPECT_TRUE(JsonValue(std::nan("")).IsNull());
    EXPECT_TRUE(JsonValue(std::numeric_limits<double>::infinity()).IsNull());
    EXPECT_TRUE(JsonValue(-std::numeric_limits<float>::infinity()).IsNull());
    EXPECT_EQ(JsonValue("c").AsString(), "c");
    EXPECT_EQ(JsonValue(std::string("s")).AsString(), "s");
    EXPECT_EQ(JsonValue(std::string_view("v")).AsString(), "v");
    EXPECT_TRUE(JsonValue::MakeArray().IsArray());
    EXPECT_TRUE(JsonValue::MakeObject().IsObject());

    EXPECT_EQ(JsonValue::FromNumberText("-1.5e3").AsDouble(), -1500.0);
    // Each text breaks JSON's number grammar: "01" has a leading zero, "1." lacks a digit after
    // the point, and " 1" carries a space. The whole text must match, otherwise the result is
    // null.
    for (const char* bad : {"", "1.", "01", "+1", "1e", " 1", "1 ", "0x1", "NaN", "-"}) {
        EXPECT_TRUE(JsonValue::FromNumberText(bad).IsNull()) << bad;
    }
}

TEST(JsonValue, TypedViewsGiveFallbackForOtherTypes) {
    // The string holds digits on purpose: a typed view does not convert, so AsInt(5) gives 5 and
    // not 12.
    const JsonValue str("12");
    EXPECT_EQ(str.AsInt(5), 5);
    EXPECT_EQ(str.AsDouble(1.5), 1.5);
    EXPECT_EQ(str.AsBool(true), true);
    EXPECT_EQ(str.NumberText(), "");
    const JsonValue num(12);
    EXPECT_EQ(num.AsString(), "");
    EXPECT_EQ(num.AsBool(true), true);
    EXPECT_EQ(num.AsInt(5), 12);
    EXPECT_TRUE(num.IsInteger());
    EXPECT_FALSE(JsonValue(1.5).IsInteger());
    EXPECT_FALSE(str.IsInteger());
    EXPECT_EQ(JsonValue().AsInt64(-3), -3);
    EXPECT_EQ(num.size(), 0u);
    EXPECT_TRUE(num.Items().empty());
    EXPECT_TRUE(num.Members().empty());
}

TEST(JsonValue, ArraysAndObjectsEdit) {
    // A null value becomes an array on its first Append, just as obj below becomes an object on
    // its first Set.
    JsonValue arr;
    arr.Append(1);
    arr.Append(JsonValue::MakeArray()).Append(3);  // Append returns the new element
    ASSERT_TRUE(arr.IsArray());
    // The 3 went into the nested array, so the outer one holds only 1 and that array.
    EXPECT_EQ(arr.size(), 2u);
    EXPECT_TRUE(arr[1].IsArray());
    EXPECT_TRUE(arr[99].IsNull());
    arr.At(0) = JsonValue("one");
    EXPECT_EQ(arr[0].AsString(), "one");
    EXPECT_TRUE(JsonValue(5)[0].IsNull());

    JsonValue obj;
    obj.Set("a", 1);
    obj.Set("b", 2);
    obj.Set("a", "A");  // replaces in place
    ASSERT_TRUE(obj.IsObject());
    ASSERT_EQ(obj.size(), 2u);
    EXPECT_EQ(obj.Members()[0].first, "a");
    EXPECT_EQ(obj["a"].AsString(), "A");
    EXPECT_TRUE(obj["missing"].IsNull());
    EXPECT_TRUE(obj.Contains("b"));
    EXPECT_EQ(obj.Find("zz"), nullptr);
    obj.Set("n", nullptr);
    obj.Find("n")->Append("x");  // Find gives the member itself, editable in place
    EXPECT_EQ(obj["n"][0].AsString(), "x");
    EXPECT_TRUE(obj.Remove("n"));
    EXPECT_TRUE(obj.Remove("a"));
    EXPECT_FALSE(obj.Remove("a"));
    EXPECT_EQ(obj.size(), 1u);
    EXPECT_FALSE(JsonValue(1).Remove("a"));
}

TEST(JsonValue, AssigningAPartOfItselfIsSafe) {
    auto doc = json::Parse(R"({"child":{"x":[1,2,3]}})");
    ASSERT_TRUE(doc);
    *doc = (*doc)["child"];  // copy from inside
    EXPECT_EQ(json::Write(*doc), R"({"x":[1,2,3]})");
    *doc = std::move(*doc->Find("x"));  // move from inside
    EXPECT_EQ(json::Write(*doc), "[1,2,3]");
    JsonValue copy = *doc;
    doc->At(0) = JsonValue(9);
    EXPECT_EQ(json::Write(copy), "[1,2,3]");  // copies are deep
}

TEST(JsonValue, EqualityComparesValues) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    // Numbers compare by value and not by spelling, member order is ignored, and array order
    // counts.
    const Case cases[] = {
        {"1", "1.0", true},
        {"1", "1e0", true},
        {"100", "1E2", true},
        {"-0", "0", true},
        {"9007199254740993", "9007199254740992", false},  // exact for integers beyond 2^53
        {"18446744073709551615", "18446744073709551614", false},
        {"0.1", "0.10", true},
        {"1e400", "2e400", false},  // no value to compare: the texts differ
        {"1", "\"1\"", false},
        {"null", "false", false},
        {"[1,2]", "[2,1]", false},
        {"[1,2]", "[1,2,3]", false},
        {R"({"a":1,"b":[true]})", R"({"b":[true],"a":1.0})", true},
        {R"({"a":1})", R"({"a":1,"b":2})", false},
        {R"({"a":1,"b":2})", R"({"a":1,"c":2})", false},
        {R"({"a":{"x":""}})", R"({"a":{"x":null}})", false},
    };
    for (const auto& c : cases) {
        auto a = json::Parse(c.a);
        auto b = json::Parse(c.b);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(*a == *b, c.equal) << c.a << " vs " << c.b;
        // Checked both ways round, since a comparison that only looked up the left side's members
        // would find {"a":1} equal to {"a":1,"b":2}.
        EXPECT_EQ(*b == *a, c.equal) << c.b << " vs " << c.a;
    }
}
