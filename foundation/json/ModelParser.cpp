/*
 * Reads JSON text into the token model by recursive descent over one cursor, p_. Value looks at
 * the first character and calls the reader for that kind of value; Array and Object call Value
 * again for their contents with a depth one greater. Children are gathered on stacks shared by all
 * nesting levels and moved into their container when it closes. Syntax errors leave through Fail,
 * which throws, so no method hands back a half-read token. Readers expect p_ to stand on their
 * first character and leave it just past their last.
 */
#include "foundation/json/ModelParser.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/json/JsonDetail.h"
#include "foundation/json/JArray.h"
#include "foundation/json/JValue.h"

namespace QuibPlugin::Data::Json {

namespace {

namespace detail = engine::json::detail;

// Containers are read by recursion, so this bound keeps deeply nested input from using up the call
// stack.
constexpr int kMaxDepth = 512;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsBlank(std::string_view text) {
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
    }
    return true;
}

using engine::json::detail::Printable;
using engine::json::detail::ReadHex4;

// The exact powers of ten of a float (5^10 < 2^24).
constexpr float kPow10f[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

// Decimal text whose digits fit a float's mantissa exactly and whose power of ten is exact too:
// one correctly rounded operation gives what a correctly rounding reader gives. No value otherwise.
bool FastFloat(const char* b, const char* e, float& out) {
    // "-12.50" gives mantissa 1250 and exponent -2, then 1250 / 100 = 12.5, and the sign last. The
    // caller has checked the grammar, so the characters are not validated here.
    const bool negative = *b == '-';
    const char* p = negative ? b + 1 : b;
    uint64_t mantissa = 0;
    int digits = 0;  // significant digits taken
    int exponent = 0;
    for (; p < e && IsDigit(*p); ++p) {
        // Leading zeros take none of the nine digits; after the point they still lower the
        // exponent, so "0.05" is mantissa 5 with exponent -2.
        if (mantissa == 0 && *p == '0') continue;
        if (++digits > 9) return false;
        mantissa = mantissa * 10 + static_cast<uint64_t>(*p - '0');
    }
    if (p < e && *p == '.') {
        for (++p; p < e && IsDigit(*p); ++p) {
            --exponent;
            if (mantissa == 0 && *p == '0') continue;
            if (++digits > 9) return false;
            mantissa = mantissa * 10 + static_cast<uint64_t>(*p - '0');
        }
    }
    if (p < e) {  // 'e' or 'E'
        ++p;
        const bool down = *p == '-';
        if (*p == '+' || *p == '-') ++p;
        int value = 0;
        for (; p < e; ++p) {
            // Stops before a long exponent could overflow value; giving up here merely sends the
            // text to from_chars.
            if (value > 100) return false;
            value = value * 10 + (*p - '0');
        }
        exponent += down ? -value : value;
    }
    if (mantissa > (uint64_t{1} << 24) || exponent < -10 || exponent > 10) return false;
    float f = static_cast<float>(mantissa);
    f = exponent < 0 ? f / kPow10f[-exponent] : f * kPow10f[exponent];
    out = negative ? -f : f;
    return true;
}

// Text with a fraction or an exponent is a single when it reads as one within its range, else a
// double; other texts are a 32-bit integer when they fit, else a 64-bit one, else (beyond 64 bits) a
// double. Beyond the double range: infinity, or a signed zero when tiny.
}  // namespace

JTokenPtr ModelParser::NumberToken(const char* b, const char* e, bool integer) {
    if (integer) {
        const bool negative = *b == '-';
        const char* p = negative ? b + 1 : b;
        // Eighteen digits stay below 10^18 and so within 64 bits, which lets this loop go without
        // overflow checks. 2147483647 becomes a JInt and 2147483648 a JLong.
        if (e - p <= 18) {
            int64_t v = 0;
            for (; p < e; ++p) v = v * 10 + (*p - '0');
            if (negative) v = -v;
            if (v >= INT32_MIN && v <= INT32_MAX) return Make<JInt>(static_cast<int32_t>(v));
            return Make<JLong>(v);
        }
        int64_t i = 0;
        auto [q, ec] = std::from_chars(b, e, i);
        if (ec == std::errc() && q == e) {
            if (i >= INT32_MIN && i <= INT32_MAX) return Make<JInt>(static_cast<int32_t>(i));
            return Make<JLong>(i);
        }
    } else {
        float f = 0;
        if (FastFloat(b, e, f)) return Make<JFloat>(f);
        // Range alone makes a double here, not the number of digits: "1e39" is too large for a
        // float and goes on, while "3.141592653589793" becomes a JFloat.
        auto [p, ec] = std::from_chars(b, e, f);
        if (ec == std::errc() && p == e && std::isfinite(f)) return Make<JFloat>(f);
    }
    double d = 0;
    auto [q, ec] = std::from_chars(b, e, d);
    if (ec == std::errc() && q == e) return Make<JDouble>(d);
    // from_chars leaves d alone on a range error and does not tell huge from tiny, hence the look
    // at the text. d carries no sign here, so the next step puts it back.
    d = detail::IsHugeNumberText(b, e) ? std::numeric_limits<double>::infinity() : 0.0;
    return Make<JDouble>(*b == '-' ? -d : d);
}

ModelParser::ModelParser(std::string_view text)
    : arena_(new TokenArena(text.size() < (size_t{1} << 18) ? text.size() * 4 : size_t{1} << 20)),
      begin_(text.data()), p_(text.data()), end_(text.data() + text.size()) {
    // A byte order mark, as some editors save one.
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) p_ += 3;
}

JTokenPtr ModelParser::Parse(std::string_view json) {
    // White space alone yields null and no exception. Text holding just a comment is not blank, so
    // it goes on to the error below.
    if (IsBlank(json)) return nullptr;
    ModelParser parser(json);
    parser.SkipSpace();
    if (parser.p_ >= parser.end_) parser.Fail(parser.p_, "empty text: expected a JSON value");
    if (*parser.p_ == '{') return parser.Object(0);
    if (*parser.p_ == '[') return parser.Array(0);
    // A malformed scalar root reports its own fault first.
    parser.Value(0);
    throw JsonException("Input doesn't evaluate to proper JSON text");
}

void ModelParser::Fail(const char* at, const std::string& message) const {
    int line = 1;
    const char* lineStart = begin_;
    for (const char* p = begin_; p < at; ++p) {
        if (*p == '\n') {
            ++line;
            lineStart = p + 1;
        }
    }
    // Columns count characters, not bytes: continuation bytes are skipped.
    int column = 1;
    for (const char* p = lineStart; p < at; ++p) {
        if ((static_cast<unsigned char>(*p) & 0xC0u) != 0x80u) ++column;
    }
    throw JsonException("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message);
}

void ModelParser::SkipSpaceSlow() {
    while (p_ < end_) {
        const char c = *p_;
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            ++p_;
            continue;
        }
        if (c != '/' || end_ - p_ < 2) return;
        if (p_[1] == '/') {
            const void* eol = std::memchr(p_ + 2, '\n', static_cast<size_t>(end_ - (p_ + 2)));
            p_ = eol ? static_cast<const char*>(eol) + 1 : end_;
        } else if (p_[1] == '*') {
            const std::string_view rest(p_ + 2, static_cast<size_t>(end_ - (p_ + 2)));
            const size_t close = rest.find("*/");
            if (close == std::string_view::npos) Fail(p_, "unterminated comment");
            p_ = rest.data() + close + 2;
        } else {
            return;
        }
    }
}

void ModelParser::Literal(std::string_view word) {
    if (static_cast<size_t>(end_ - p_) < word.size() || std::memcmp(p_, word.data(), word.size()) != 0) {
        Fail(p_, "invalid literal: expected '" + std::string(word) + "'");
    }
    p_ += word.size();
}

JTokenPtr ModelParser::Value(int depth) {
    if (p_ >= end_) Fail(p_, "unexpected end of text: expected a value");
    const char c = *p_;
    switch (c) {
        case '{': return Object(depth);
        case '[': return Array(depth);
        case '"':
        case '\'': return Make<JString>(std::string(Text()));
        case 't': Literal("true"); return Make<JBool>(true);
        case 'f': Literal("false"); return Make<JBool>(false);
        case 'n': Literal("null"); return Make<JNull>();
        default:
            if (c == '-' || IsDigit(c)) return Number();
            break;
    }
    Fail(p_, "unexpected " + Printable(c) + ": expected a value");
}

JTokenPtr ModelParser::Number() {
    // Checks the grammar alone and notes whether a fraction or exponent occurred; NumberToken then
    // relies on that shape, such as a digit after each sign.
    const char* start = p_;
    bool integer = true;
    if (*p_ == '-') ++p_;
    if (p_ >= end_ || !IsDigit(*p_)) Fail(p_, "expected a digit after '-'");
    if (*p_ == '0') {
        ++p_;
        if (p_ < end_ && IsDigit(*p_)) Fail(p_, "leading zeros are not allowed in numbers");
    } else {
        while (p_ < end_ && IsDigit(*p_)) ++p_;
    }
    if (p_ < end_ && *p_ == '.') {
        integer = false;
        ++p_;
        if (p_ >= end_ || !IsDigit(*p_)) Fail(p_, "expected a digit after '.'");
        while (p_ < end_ && IsDigit(*p_)) ++p_;
    }
    if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
        integer = false;
        ++p_;
        if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
        if (p_ >= end_ || !IsDigit(*p_)) Fail(p_, "expected a digit in the exponent");
        while (p_ < end_ && IsDigit(*p_)) ++p_;
    }
    return NumberToken(start, p_, integer);
}

// Without escapes the result is a view of the input itself and nothing is copied. After the first
// escape the text is built in scratch_: for "a\tb" it takes the a, then the tab from Escape, then
// the b at the closing quote. Such a view holds until the next call that meets an escape, so
// callers copy it at once.
std::string_view ModelParser::Text() {
    const auto quote = static_cast<unsigned char>(*p_);
    ++p_;
    const char* start = p_;
    const char* run = p_;
    bool copying = false;  // an escape was met: the text is built in scratch_
    for (;;) {
        while (p_ < end_) {
            const auto b = static_cast<unsigned char>(*p_);
            if (b == quote || b == '\\' || b < 0x20) break;
            // Whole sequences are stepped over, which also checks them, so malformed UTF-8 in a
            // string never reaches a token.
            if (b >= 0x80) {
                uint32_t cp = 0;
                const size_t len = detail::DecodeUtf8(reinterpret_cast<const unsigned char*>(p_),
                                                      reinterpret_cast<const unsigned char*>(end_), cp);
                if (len == 0) Fail(p_, "invalid UTF-8 in a string");
                p_ += len;
                continue;
            }
            ++p_;
        }
        if (p_ >= end_) Fail(p_, "unterminated string");
        const auto b = static_cast<unsigned char>(*p_);
        if (b == quote) {
            const char* stop = p_++;
            if (!copying) return std::string_view(start, static_cast<size_t>(stop - start));
            scratch_.append(run, stop);
            return scratch_;
        }
        if (b < 0x20) Fail(p_, "control character " + Printable(static_cast<char>(b)) + " in a string must be escaped");
        // An escape.
        if (!copying) {
            scratch_.assign(start, p_);
            copying = true;
        } else {
            scratch_.append(run, p_);
        }
        Escape(scratch_);
        run = p_;
    }
}

void ModelParser::Escape(std::string& out) {
    if (end_ - p_ < 2) {
        ++p_;
        Fail(p_, "unterminated string");
    }
    const char e = p_[1];
    const char plain = e == '\'' ? '\'' : engine::json::detail::SimpleEscape(e);
    if (plain == 0 && e != 'u') {
        // Stepping over the backslash makes the reported column that of the escape letter.
        ++p_;
        Fail(p_, "invalid escape '\\" + std::string(1, e) + "' in a string");
    }
    if (plain != 0) {
        out += plain;
        p_ += 2;
        return;
    }
    uint32_t unit = 0;
    if (!ReadHex4(p_ + 2, end_, unit)) {
        ++p_;
        Fail(p_, "'\\u' must be followed by four hexadecimal digits");
    }
    p_ += 6;
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        uint32_t low = 0;
        if (end_ - p_ >= 2 && p_[0] == '\\' && p_[1] == 'u' && ReadHex4(p_ + 2, end_, low) && low >= 0xDC00 &&
            low <= 0xDFFF) {
            p_ += 6;
            detail::AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        } else {
            detail::AppendUtf8(out, detail::kReplacementChar);  // a lone high surrogate
        }
    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
        detail::AppendUtf8(out, detail::kReplacementChar);  // a lone low surrogate
    } else {
        detail::AppendUtf8(out, unit);
    }
}

JTokenPtr ModelParser::Array(int depth) {
    // Depth 511 is the last accepted, giving 512 nested containers with the root at 0.
    if (depth >= kMaxDepth) Fail(p_, "nesting deeper than " + std::to_string(kMaxDepth) + " levels");
    ++p_;
    auto array = Make<JArray>();
    SkipSpace();
    if (p_ < end_ && *p_ == ']') {
        ++p_;
        return array;
    }
    // Nested arrays push onto the same stack above base and cut it back before they return, so
    // this array's elements stay adjacent. In [1,[2,3],4] the inner base is 1, and the stack is
    // back to one item when the inner array is pushed. An index is kept since growth moves the
    // storage.
    const size_t base = items_.size();
    for (;;) {
        items_.push_back(Value(depth + 1));
        SkipSpace();
        if (p_ >= end_) Fail(p_, "unterminated array: expected ',' or ']'");
        const char c = *p_;
        if (c == ']') break;
        if (c != ',') Fail(p_, "expected ',' or ']', found " + Printable(c));
        ++p_;
        SkipSpace();
        if (p_ < end_ && *p_ == ']') Fail(p_, "trailing comma before ']'");
    }
    ++p_;
    array->items_.assign(std::make_move_iterator(items_.begin() + static_cast<std::ptrdiff_t>(base)),
                         std::make_move_iterator(items_.end()));
    items_.resize(base);
    return array;
}

// Appends a member, or replaces the value of one with the same name in its first position:
// {"a":1,"b":2,"a":3} yields a=3, b=2. Small objects are searched in line, comparing hashes before
// names; from kIndexFrom members on, the NameIndex of this depth does it.
void ModelParser::AddMember(size_t base, int depth, std::string&& name, JTokenPtr&& value) {
    value->name_ = name;
    const size_t count = members_.size() - base;
    long found = -1;
    const uint32_t key = NameIndex::Hash(name);
    if (count < JObject::kIndexFrom) {
        for (size_t i = base; i < members_.size(); ++i) {
            if (hashes_[i] == key && members_[i].first == name) {
                found = static_cast<long>(i - base);
                break;
            }
        }
        if (found < 0) {
            // hashes_ runs parallel to members_. The resize drops entries left by nested objects,
            // or fills the places of members that were added without one, so the push lands at the
            // new member's position.
            hashes_.resize(members_.size());
            hashes_.push_back(key);
        }
    } else {
        NameIndex& table = tables_[static_cast<size_t>(depth)];
        // The table may still describe an earlier object of this depth, so it is built afresh when
        // it is first needed.
        if (count == JObject::kIndexFrom) table.Build(members_.data() + base, count);
        found = table.Find(members_.data() + base, name, key);
    }
    if (found >= 0) {
        members_[base + static_cast<size_t>(found)].second = std::move(value);
        return;
    }
    members_.emplace_back(std::move(name), std::move(value));
    if (count >= JObject::kIndexFrom) tables_[static_cast<size_t>(depth)].Add(count + 1, key);
}

JTokenPtr ModelParser::Object(int depth) {
    if (depth >= kMaxDepth) Fail(p_, "nesting deeper than " + std::to_string(kMaxDepth) + " levels");
    ++p_;
    auto object = Make<JObject>();
    SkipSpace();
    if (p_ < end_ && *p_ == '}') {
        ++p_;
        return object;
    }
    // Two open objects never share a depth, so one table per depth suffices.
    if (tables_.size() <= static_cast<size_t>(depth)) tables_.resize(static_cast<size_t>(depth) + 1);
    const size_t base = members_.size();
    for (;;) {
        if (p_ >= end_) Fail(p_, "unterminated object: expected a property name");
        const char c = *p_;
        if (c == '}') Fail(p_, "trailing comma before '}'");
        if (c != '"' && c != '\'') Fail(p_, "expected a property name in double quotes, found " + Printable(c));
        // Copied now, because reading the value may reuse scratch_.
        std::string name(Text());
        SkipSpace();
        if (p_ >= end_) Fail(p_, "unterminated object: expected ':'");
        if (*p_ != ':') Fail(p_, "expected ':' after the property name, found " + Printable(*p_));
        ++p_;
        SkipSpace();
        AddMember(base, depth, std::move(name), Value(depth + 1));
        SkipSpace();
        if (p_ >= end_) Fail(p_, "unterminated object: expected ',' or '}'");
        const char next = *p_;
        if (next == '}') break;
        if (next != ',') Fail(p_, "expected ',' or '}', found " + Printable(next));
        ++p_;
        SkipSpace();
    }
    ++p_;
    object->members_.assign(std::make_move_iterator(members_.begin() + static_cast<std::ptrdiff_t>(base)),
                            std::make_move_iterator(members_.end()));
    members_.resize(base);
    // Past kIndexFrom members the gathering table indexed exactly these positions.
    const size_t count = object->members_.size();
    // With exactly kIndexFrom members the table may not have been built, since that waits for the
    // next name; hence the separate Build.
    if (count > JObject::kIndexFrom) {
        object->index_ = tables_[static_cast<size_t>(depth)];
    } else if (count == JObject::kIndexFrom) {
        object->index_.Build(object->members_.data(), count);
    }
    return object;
}

}  // namespace QuibPlugin::Data::Json
