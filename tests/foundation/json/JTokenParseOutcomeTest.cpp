// What the model's parser makes of tricky text, valid and not: the whole tree with each number's
// class and exact value, or the error message with its line and column. The expectations were taken
// from the reader-based parser the model had first, so any faster parser must give the same answers.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <typeinfo>
#include <vector>

#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"
#include "foundation/json/JValue.h"
#include "foundation/json/JsonTextWriter.h"

namespace qj = QuibPlugin::Data::Json;

namespace {

// A canonical text of a tree: i: int, l: long, f: float (9 digits), d: double (17 digits), strings
// and names quoted with every non-ASCII unit escaped; a member whose token names itself otherwise
// shows that name after '@'.
void Describe(const qj::JToken& t, std::string& out) {
    // 48 bytes hold the longest text written here: a double at 17 digits, such as
    // "d:-2.2250738585072014e-308", takes 26 characters and the closing zero.
    char buf[48];
    if (const auto* i = dynamic_cast<const qj::JInt*>(&t)) {
        std::snprintf(buf, sizeof buf, "i:%d", i->value);
        out += buf;
    } else if (const auto* l = dynamic_cast<const qj::JLong*>(&t)) {
        // The cast makes the argument match %lld whichever built-in type the 64-bit value has.
        std::snprintf(buf, sizeof buf, "l:%lld", static_cast<long long>(l->value));
        out += buf;
    } else if (const auto* f = dynamic_cast<const qj::JFloat*>(&t)) {
        // Nine significant digits tell any two floats apart, and 17 do the same for doubles in the
        // branch below. So 0.1 read as a float shows as f:0.100000001, and a value one step away
        // gives another text. The sign of zero shows too: -0.0 becomes f:-0.
        std::snprintf(buf, sizeof buf, "f:%.9g", static_cast<double>(f->value));
        out += buf;
    } else if (const auto* d = dynamic_cast<const qj::JDouble*>(&t)) {
        std::snprintf(buf, sizeof buf, "d:%.17g", d->value);
        out += buf;
    } else if (const auto* s = dynamic_cast<const qj::JString*>(&t)) {
        out += "s:";
        qj::JsonTextWriter::AppendQuoted(out, s->value);
    } else if (const auto* b = dynamic_cast<const qj::JBool*>(&t)) {
        // No prefix is needed for booleans and null: a string that reads "true" is shown as
        // s:"true", so the two can't be confused.
        out += b->value ? "true" : "false";
    } else if (t.Type() == qj::JType::Null) {
        // Chosen by the reported type and not by class, unlike the other branches.
        out += "null";
    } else if (const auto* o = dynamic_cast<const qj::JObject*>(&t)) {
        out += '{';
        bool first = true;
        // Members come out in the object's own order, so the expectations also fix that order. For
        // {'k':1,"a":1,"a":2,"b":2,"a":3} the outcome is k, a, b with a at 3: a repeated name
        // keeps its first place and takes the last value.
        for (const auto& [name, value] : *o) {
            if (!first) out += ',';
            first = false;
            qj::JsonTextWriter::AppendQuoted(out, name);
            // The key and the name stored in the value are kept separately, so a parser could fill
            // one and forget the other. As no expected text has an '@' mark, a mismatch fails the
            // row that shows it.
            if (value->Name() != name) {
                out += '@';
                qj::JsonTextWriter::AppendQuoted(out, value->Name());
            }
            out += '=';
            Describe(*value, out);
        }
        out += '}';
    } else if (const auto* a = dynamic_cast<const qj::JArray*>(&t)) {
        out += '[';
        bool first = true;
        for (const qj::JTokenPtr& item : *a) {
            if (!first) out += ',';
            first = false;
            // An array element is expected to have an empty name. One left over from an earlier
            // member would appear as "@name" before the element.
            if (!item->Name().empty()) out += "@" + item->Name();
            Describe(*item, out);
        }
        out += ']';
    } else {
        // Reached by a token of none of the classes above. No expected outcome has a '?', so such
        // a token makes its row fail.
        out += "?";
    }
}

std::string Outcome(const std::string& text) {
    try {
        qj::JTokenPtr root = qj::JToken::Parse(text);
        // A null pointer means that the text held no value, as for "" or "   ". It differs from
        // the JSON literal null, which as an array element is a token and as a root raises. The
        // check must come before the dereference below.
        if (!root) return "<none>";
        std::string out;
        Describe(*root, out);
        return out;
    } catch (const qj::JsonException& e) {
        return std::string("!") + e.what();
    }
}

// Both members are std::string and not const char* because some texts contain a zero byte, at
// which a C string would end.
struct Case {
    std::string text;
    // Written in the notation of Outcome, so a leading '!' marks an expected error.
    std::string outcome;
};

// Gives depth opening brackets followed by as many closing ones: Nested(2) is "[[]]". Describe
// prints such a tree exactly as it was written, so the same call serves as input and as expected
// outcome.
std::string Nested(int depth) { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); }

std::string WideObject() {
    // Past the size at which an object keeps a name index, with names repeated before and after it.
    std::string s = "{";
    // Adds k0 to k13, each with its own index as value. Each member ends in a comma, so the tail
    // below can follow directly.
    for (int i = 0; i < 14; ++i) s += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // The repeated names hit a middle, the last and the first member. Each must be replaced where
    // it stands, with a value of another class, while "new" goes to the end; a lookup that missed
    // an existing name would add a second member instead.
    s += "\"k3\":\"again\",\"k13\":true,\"k0\":null,\"new\":[]}";
    return s;
}

// Number rows follow one rule. Digits alone give an int if they fit, else a long, else a double:
// 2147483647 is i, 2147483648 is l, 9223372036854775808 is d. A fraction or exponent gives a
// float, unless the single would overflow or a nonzero value would become zero; then it is a
// double. So 16777217 stays exact as an int, 16777217.0 becomes f:16777216, and 1e-46 is kept as a
// double while 0.0 stays a float.
const std::vector<Case>& Cases() {
    // The last nesting rows check that depth is counted across arrays and objects and drops again
    // after a sibling closes. In the failing one the outer '[', 1022 brackets and the six
    // characters of ,{"a": fill columns 1 to 1029. The next 511 opening brackets start at column
    // 1030, and the last of them, at column 1540, is level 513: one array, one object and 511
    // arrays.
    static const std::vector<Case> cases = {
        {R"({})", "{}"},
        {R"([])", "[]"},
        {R"( [ ] )", "[]"},
        {R"({"a":1,"b":[true,false,null],"c":{"d":{}}})",
         "{\"a\"=i:1,\"b\"=[true,false,null],\"c\"={\"d\"={}}}"},
        {"\n[\n1\n]\n", "[i:1]"},
        {R"([0,-0,-0.0,0.0,1.5,0.1,1e5,1E+5,1e-5,0e0,0.000001])",
         "[i:0,i:0,f:-0,f:0,f:1.5,f:0.100000001,f:100000,f:100000,f:9.99999975e-06,f:0,f:9.99999997e-07]"},
        {R"([123456789,2147483647,2147483648,-2147483648,-2147483649])",
         "[i:123456789,i:2147483647,l:2147483648,i:-2147483648,l:-2147483649]"},
        {R"([9223372036854775807,9223372036854775808,-9223372036854775808,-9223372036854775809])",
         "[l:9223372036854775807,d:9.2233720368547758e+18,l:-9223372036854775808,d:-9.2233720368547758e+18]"},
        {R"([18446744073709551616,1234567890123456789012345678901234567890,12345678901234567890.5])",
         "[d:1.8446744073709552e+19,d:1.2345678901234568e+39,f:1.23456794e+19]"},
        {R"([3.4028235e38,3.4028236e38,3.5e38,1e39,-1e39,1e-38,1e-45,1.4e-45,7e-46,1e-46,1e-50])",
         "[f:3.40282347e+38,d:3.4028235999999999e+38,d:3.5e+38,d:9.9999999999999994e+38,d:-9.9999999999999994e+38,f:9.99999935e-39,f:1.40129846e-45,f:1.40129846e-45,d:7.0000000000000004e-46,d:1e-46,d:1e-50]"},
        {R"([1e308,1.7976931348623157e308,1e309,-1e400,1e-320,1e-400,-1e-400])",
         "[d:1e+308,d:1.7976931348623157e+308,d:inf,d:-inf,d:9.9998886718268301e-321,d:0,d:-0]"},
        {R"([0.30000000000000004,16777217,16777217.0,1.00000005960464477539062,123456.789e3])",
         "[f:0.300000012,i:16777217,f:16777216,f:1,f:123456792]"},
        {R"([3.14159265358979323846264338327950288,1e0000000000000000000001,100000000000000000000e-20])",
         "[f:3.14159274,f:10,f:1]"},
        {R"([12.345678,1234567.8,0.0000001,9999999,99999999.0,4.2949673e9,1e10,1e11,1e22,1e23])",
         "[f:12.3456783,f:1234567.75,f:1.00000001e-07,i:9999999,f:100000000,f:4.2949673e+09,f:1e+10,f:9.9999998e+10,f:9.99999978e+21,f:9.99999978e+22]"},
        {R"(["plain","\"\\\/\b\f\n\r\t","\u0041\u00e9\u98DE","\uD83D\uDE00"])",
         "[s:\"plain\",s:\"\\\"\\\\/\\b\\f\\n\\r\\t\",s:\"A\\u00E9\\u98DE\",s:\"\\uD83D\\uDE00\"]"},
        {R"(["\uD83Dx","\uD83D","\uDE00","\uD83D\u0041","\uD83D\uD83D\uDE00","\u0000"])",
         "[s:\"\\uFFFDx\",s:\"\\uFFFD\",s:\"\\uFFFD\",s:\"\\uFFFDA\",s:\"\\uFFFD\\uD83D\\uDE00\",s:\"\\u0000\"]"},
        {"[\"\xC3\xA9\xE9\xA3\x9E\xF0\x9F\x98\x80\",\"\x7F\"]",
         "[s:\"\\u00E9\\u98DE\\uD83D\\uDE00\",s:\"\\u007F\"]"},
        {R"(['a"b','it\'s',"it\'s",'x\/y'])", "[s:\"a\\\"b\",s:\"it's\",s:\"it's\",s:\"x/y\"]"},
        {R"({'k':1,"a":1,"a":2,"b":2,"a":3})", "{\"k\"=i:1,\"a\"=i:3,\"b\"=i:2}"},
        {R"({"":0,"\u00e9":1,"a\nb":2})", "{\"\"=i:0,\"\\u00E9\"=i:1,\"a\\nb\"=i:2}"},
        {WideObject(),
         "{\"k0\"=null,\"k1\"=i:1,\"k2\"=i:2,\"k3\"=s:\"again\",\"k4\"=i:4,\"k5\"=i:5,\"k6\"=i:6,\"k7\"=i:7,\"k8\"=i:8,\"k9\"=i:9,\"k10\"=i:10,\"k11\"=i:11,\"k12\"=i:12,\"k13\"=true,\"new\"=[]}"},
        {"// c\n[1]", "[i:1]"},
        {"/* c */[1]", "[i:1]"},
        {"[1/*x*/,2]", "[i:1,i:2]"},
        {"[1,//x\n2]", "[i:1,i:2]"},
        {R"({"a"/*x*/:/*y*/1})", "{\"a\"=i:1}"},
        {"[1]//x", "[i:1]"},
        {"[1]/*", "[i:1]"},
        {"\xEF\xBB\xBF[1]", "[i:1]"},
        {"\xEF\xBB\xBF", "!line 1, column 2: empty text: expected a JSON value"},
        {"\xEF\xBB\xBF  ", "!line 1, column 4: empty text: expected a JSON value"},
        {"[1]]x", "[i:1]"},
        {"{} {}", "{}"},
        {"[1] garbage", "[i:1]"},
        {"", "<none>"},
        {"   ", "<none>"},
        {"\t\r\n", "<none>"},
        {"[\f1]", "!line 1, column 2: unexpected byte 0x0c: expected a value"},
        {"5", "!Input doesn't evaluate to proper JSON text"},
        {R"("s")", "!Input doesn't evaluate to proper JSON text"},
        {"true", "!Input doesn't evaluate to proper JSON text"},
        {"null", "!Input doesn't evaluate to proper JSON text"},
        {"-", "!line 1, column 2: expected a digit after '-'"},
        {"tru", "!line 1, column 1: invalid literal: expected 'true'"},
        {"// only a comment", "!line 1, column 18: empty text: expected a JSON value"},
        {R"({"a":})", "!line 1, column 6: unexpected '}': expected a value"},
        {"[1,", "!line 1, column 4: unexpected end of text: expected a value"},
        {R"({"a" 1})", "!line 1, column 6: expected ':' after the property name, found '1'"},
        {"[1,]", "!line 1, column 4: trailing comma before ']'"},
        {R"({"a":1,})", "!line 1, column 8: trailing comma before '}'"},
        {"[,1]", "!line 1, column 2: unexpected ',': expected a value"},
        {"{,}", "!line 1, column 2: expected a property name in double quotes, found ','"},
        {R"({"a":1 "b":2})", "!line 1, column 8: expected ',' or '}', found '\"'"},
        {"[1 2]", "!line 1, column 4: expected ',' or ']', found '2'"},
        {"[01]", "!line 1, column 3: leading zeros are not allowed in numbers"},
        {"[-]", "!line 1, column 3: expected a digit after '-'"},
        {"[1.]", "!line 1, column 4: expected a digit after '.'"},
        {"[.5]", "!line 1, column 2: unexpected '.': expected a value"},
        {"[1e]", "!line 1, column 4: expected a digit in the exponent"},
        {"[1e+]", "!line 1, column 5: expected a digit in the exponent"},
        {"[+1]", "!line 1, column 2: unexpected '+': expected a value"},
        {"[0x10]", "!line 1, column 3: expected ',' or ']', found 'x'"},
        {"[NaN]", "!line 1, column 2: unexpected 'N': expected a value"},
        {"[Infinity]", "!line 1, column 2: unexpected 'I': expected a value"},
        {"[-Infinity]", "!line 1, column 3: expected a digit after '-'"},
        {"[nul]", "!line 1, column 2: invalid literal: expected 'null'"},
        {"[truex]", "!line 1, column 6: expected ',' or ']', found 'x'"},
        {"[True]", "!line 1, column 2: unexpected 'T': expected a value"},
        {R"(["abc)", "!line 1, column 6: unterminated string"},
        {R"(["abc\)", "!line 1, column 7: unterminated string"},
        {"[\"a\nb\"]", "!line 1, column 4: control character byte 0x0a in a string must be escaped"},
        {"[\"\t\"]", "!line 1, column 3: control character byte 0x09 in a string must be escaped"},
        {R"(["\x"])", "!line 1, column 4: invalid escape '\\x' in a string"},
        {R"(["\u12"])", "!line 1, column 4: '\\u' must be followed by four hexadecimal digits"},
        {R"(["\u12G4"])", "!line 1, column 4: '\\u' must be followed by four hexadecimal digits"},
        {R"(["\')", "!line 1, column 5: unterminated string"},
        {"[\"\xFF\"]", "!line 1, column 3: invalid UTF-8 in a string"},
        {"[\"\xC0\xAF\"]", "!line 1, column 3: invalid UTF-8 in a string"},
        {"[\"\xED\xA0\x80\"]", "!line 1, column 3: invalid UTF-8 in a string"},
        {"[\"\xE9\xA3\"]", "!line 1, column 3: invalid UTF-8 in a string"},
        {"[\x80]", "!line 1, column 2: unexpected byte 0x80: expected a value"},
        {"{a:1}", "!line 1, column 2: expected a property name in double quotes, found 'a'"},
        {"{1:1}", "!line 1, column 2: expected a property name in double quotes, found '1'"},
        {R"({"a"})", "!line 1, column 5: expected ':' after the property name, found '}'"},
        {R"({"a":1)", "!line 1, column 7: unterminated object: expected ',' or '}'"},
        {R"({"a")", "!line 1, column 5: unterminated object: expected ':'"},
        {"{", "!line 1, column 2: unterminated object: expected a property name"},
        {"[", "!line 1, column 2: unexpected end of text: expected a value"},
        {"[{]", "!line 1, column 3: expected a property name in double quotes, found ']'"},
        {"{]", "!line 1, column 2: expected a property name in double quotes, found ']'"},
        {"[}", "!line 1, column 2: unexpected '}': expected a value"},
        {"}", "!line 1, column 1: unexpected '}': expected a value"},
        {"]", "!line 1, column 1: unexpected ']': expected a value"},
        {"/* unterminated", "!line 1, column 1: unterminated comment"},
        {"[1 /* x", "!line 1, column 4: unterminated comment"},
        {"[/]", "!line 1, column 2: unexpected '/': expected a value"},
        {"/x[]", "!line 1, column 1: unexpected '/': expected a value"},
        {"{\n  \"a\": 1,\n  \"b\": x\n}", "!line 3, column 8: unexpected 'x': expected a value"},
        {"[\"\xC3\xA9\", x]", "!line 1, column 7: unexpected 'x': expected a value"},
        {std::string("[1,\0]", 5), "!line 1, column 4: unexpected byte 0x00: expected a value"},
        {std::string("[\"a\0b\"]", 7),
         "!line 1, column 4: control character byte 0x00 in a string must be escaped"},
        {Nested(512), Nested(512)},
        {Nested(513), "!line 1, column 513: nesting deeper than 512 levels"},
        {"[" + Nested(511) + ",{\"a\":" + Nested(510) + "}]",
         "[" + Nested(511) + ",{\"a\"=" + Nested(510) + "}]"},
        {"[" + Nested(511) + ",{\"a\":" + Nested(511) + "}]",
         "!line 1, column 1540: nesting deeper than 512 levels"},
    };
    // The table is a function-local static, built on the first call, so the reference stays valid
    // for the callers.
    return cases;
}

// Columns in the messages start at 1 and count characters, not bytes: in ["é", x] the x is at
// column 7 although é takes two bytes. A byte order mark counts as one column, so the error after
// a lone mark is at column 2.
TEST(JTokenParseOutcome, TrickyTextGivesTheSameTreeOrError) {
    // EXPECT and not ASSERT, so that one wrong row doesn't hide those after it; the text is added
    // to the message to tell which row failed.
    for (const Case& c : Cases()) EXPECT_EQ(Outcome(c.text), c.outcome) << "text: " << c.text;
}

// Decimal texts of every shape near the float's exact range: each reads as the correctly rounded
// single when that is finite and not flushed to zero, else as the correctly rounded double.
TEST(JTokenParseOutcome, DecimalTextsReadAsTheCorrectlyRoundedNumber) {
    // A fixed start value gives the same texts on each run, so a failure can be repeated.
    uint32_t seed = 2024;
    // Each call advances the captured seed and returns it; the unsigned arithmetic wraps at 32
    // bits, which is well defined. Adding, removing or reordering calls changes all the texts that
    // follow.
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    // Counts mismatches so that the loop ends after five, rather than flooding the log when the
    // parser is wrong throughout.
    int wrong = 0;
    for (int i = 0; i < 20000 && wrong < 5; ++i) {
        // Two rounds out of three stay below 16777300, just past 2^24 = 16777216, up to which a
        // single holds every whole number. Every third round goes up to 99999999, where rounding
        // is usually needed.
        std::string digits = std::to_string(next() % (i % 3 == 0 ? 100000000u : 16777300u));
        if (i % 7 == 0) digits += std::to_string(next() % 1000);  // past a float's exact mantissa
        // The point can fall anywhere from before the first digit (0) to after the last (the
        // size), hence the + 1.
        const size_t point = next() % (digits.size() + 1);
        std::string text = (next() % 2 ? "-" : "") + digits.substr(0, point);
        // JSON needs a digit before the point. With digits "345" and point 0 the text becomes
        // "0.345".
        if (point == 0) text += "0";
        // If digits remain, they form the fraction: "12345" with point 2 gives "12.345". If none
        // remain, the text gets either no point or ".0", since a bare "12345." is an error.
        text += (point < digits.size() || next() % 2) ? "." + digits.substr(point) + (point == digits.size() ? "0" : "") : "";
        // Exponents run from -15 to 14. The cast comes before the subtraction because the unsigned
        // remainder would wrap instead of going negative.
        if (next() % 2) text += "e" + std::to_string(static_cast<int>(next() % 30) - 15);
        // Without a point or an exponent the text would be read as an int or a long, which the
        // checks below don't cover, so it gets a fraction.
        if (text.find_first_of(".e") == std::string::npos) text += ".5";
        // The number is wrapped in an array because a bare scalar root raises.
        qj::JArrayPtr a = qj::JArray::Parse("[" + text + "]");
        ASSERT_TRUE(a) << text;
        const qj::JTokenPtr t = a->Item(0);
        // std::from_chars is the yardstick: it rounds correctly and doesn't depend on the locale.
        // For a value outside the type's range it reports an error and leaves f alone, so the code
        // must be looked at before f is used.
        float f = 0;
        auto [pf, ef] = std::from_chars(text.data(), text.data() + text.size(), f);
        if (ef == std::errc() && std::isfinite(f)) {
            // The cast gives null if the parser chose another class, so the class is tested along
            // with the value.
            const auto* got = dynamic_cast<const qj::JFloat*>(t.get());
            // Compares the bits, not the numbers: == would take -0.0 and 0.0 as equal and let a
            // lost sign pass.
            if (!got || std::memcmp(&got->value, &f, sizeof f) != 0) {
                ++wrong;
                ADD_FAILURE() << text << " should read as the single " << f;
            }
        } else {
            double d = 0;
            std::from_chars(text.data(), text.data() + text.size(), d);
            const auto* got = dynamic_cast<const qj::JDouble*>(t.get());
            if (!got || got->value != d) {
                ++wrong;
                ADD_FAILURE() << text << " should read as the double " << d;
            }
        }
    }
}

}  // namespace
