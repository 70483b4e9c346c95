// Strict RFC 8259 pull reader. Every failure names what was expected and where.
#include <cassert>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/json/Json.h"
#include "engine/json/JsonDetail.h"

namespace engine::json {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

using detail::Printable;

}  // namespace

std::string ParseError::Describe() const {
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
}

JsonReader::JsonReader(std::string_view text, int maxDepth) : JsonReader(text, maxDepth, ReadOptions{}) {}

JsonReader::JsonReader(std::string_view text, int maxDepth, ReadOptions options)
    : src_(text), maxDepth_(maxDepth), options_(options) {
    // RFC 8259 lets a parser ignore a byte order mark; files saved by some editors carry one.
    if (src_.size() >= 3 && src_.compare(0, 3, "\xEF\xBB\xBF") == 0) pos_ = 3;
}

// Works out line and column only now, by rescanning the text from its start, so successful reads
// pay nothing for positions. pos_ must already stand on the place to report, which is why some
// callers step it forward first. Returning Token::Error lets a caller end with `return Fail(...)`.
Token JsonReader::Fail(std::string message) {
    error_.offset = pos_;
    error_.line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < pos_ && i < src_.size(); ++i) {
        if (src_[i] == '\n') {
            ++error_.line;
            lineStart = i + 1;
        }
    }
    // Columns count characters, not bytes: continuation bytes are skipped.
    int column = 1;
    for (size_t i = lineStart; i < pos_ && i < src_.size(); ++i) {
        if ((static_cast<unsigned char>(src_[i]) & 0xC0u) != 0x80u) ++column;
    }
    error_.column = column;
    error_.message = std::move(message);
    expect_ = Expect::Done;
    // The error is sticky: Read returns it again from here on without touching the text or this
    // first message.
    token_ = Token::Error;
    return token_;
}

// With comments allowed, an unterminated block comment fails the reader: callers check token_.
void JsonReader::SkipSpace() {
    while (pos_ < src_.size()) {
        const char c = src_[pos_];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            ++pos_;
            continue;
        }
        // A slash that opens no comment stays unread, so the caller reports it as an unexpected
        // character.
        if (!options_.comments || c != '/' || pos_ + 1 >= src_.size()) return;
        if (src_[pos_ + 1] == '/') {
            // A line comment may end at the end of the text instead of at a newline.
            const size_t eol = src_.find('\n', pos_ + 2);
            pos_ = eol == std::string_view::npos ? src_.size() : eol + 1;
        } else if (src_[pos_ + 1] == '*') {
            const size_t close = src_.find("*/", pos_ + 2);
            if (close == std::string_view::npos) {
                // pos_ has not moved, so the error points at the start of the comment, not at the
                // end of the text.
                Fail("unterminated comment");
                return;
            }
            pos_ = close + 2;
        } else {
            return;
        }
    }
}

// One call yields one token. expect_ holds what the grammar allows next and stack_ the open
// containers, 'o' for an object and 'a' for an array. Commas and colons give no token of their
// own: they are consumed on the way to the name or value behind them. Cases that `break` have seen
// a closing bracket and share the code after the switch.
Token JsonReader::Read() {
    if (token_ == Token::Error) return token_;
    SkipSpace();
    if (token_ == Token::Error) return token_;
    const bool atEnd = pos_ >= src_.size();
    // The '\0' at the end matches no bracket, quote or comma below. A real NUL byte in the text
    // looks the same, so the messages depend on atEnd, not on c.
    const char c = atEnd ? '\0' : src_[pos_];
    switch (expect_) {
        case Expect::Done:
            // Reading on after the end keeps returning End.
            if (token_ == Token::End) return token_;
            if (!atEnd) return Fail("unexpected " + Printable(c) + " after the JSON value");
            token_ = Token::End;
            return token_;
        case Expect::Value:
            return ReadValue();
        case Expect::ValueOrEnd:
            if (c == ']') break;
            return ReadValue();
        case Expect::KeyOrEnd:
            if (c == '}') break;
            [[fallthrough]];
        case Expect::Key:
            if (atEnd) return Fail("unterminated object: expected a property name");
            // Reached only from Expect::Key, that is after a comma, because KeyOrEnd has already
            // taken the '}' of an empty object.
            if (c == '}') return Fail("trailing comma before '}'");
            if (c != '"' && !(c == '\'' && options_.singleQuotes)) {
                return Fail("expected a property name in double quotes, found " + Printable(c));
            }
            // ReadString has called Fail when it returns false, so token_ is already Error.
            if (!ReadString(text_)) return token_;
            expect_ = Expect::Colon;
            token_ = Token::PropertyName;
            return token_;
        case Expect::Colon:
            if (c != ':') {
                return Fail(atEnd ? std::string("unterminated object: expected ':'")
                                  : "expected ':' after the property name, found " + Printable(c));
            }
            ++pos_;
            SkipSpace();
            if (token_ == Token::Error) return token_;
            return ReadValue();
        case Expect::CommaOrEnd: {
            // stack_ cannot be empty here: CommaOrEnd is set only while a container is open.
            const bool inObject = stack_.back() == 'o';
            const char close = inObject ? '}' : ']';
            if (c == close) break;
            if (c == ',') {
                ++pos_;
                SkipSpace();
                if (token_ == Token::Error) return token_;
                if (inObject) {
                    expect_ = Expect::Key;
                    // Recurses one level at most, since expect_ is now Key and that case never
                    // calls Read.
                    return Read();
                }
                // ReadValue would refuse the ']' too, but only as an unexpected character.
                if (pos_ < src_.size() && src_[pos_] == ']') return Fail("trailing comma before ']'");
                return ReadValue();
            }
            if (atEnd) return Fail(inObject ? "unterminated object: expected ',' or '}'"
                                            : "unterminated array: expected ',' or ']'");
            return Fail(std::string("expected ',' or '") + close + "', found " + Printable(c));
        }
    }
    // A container closes.
    ++pos_;
    token_ = stack_.back() == 'o' ? Token::ObjectEnd : Token::ArrayEnd;
    stack_.pop_back();
    // Closing the outermost container completes the document; otherwise the closed container
    // counts as a finished value of its parent.
    expect_ = stack_.empty() ? Expect::Done : Expect::CommaOrEnd;
    return token_;
}

// Expects spaces and comments to be skipped already. A scalar is read whole, while a bracket only
// opens its container and leaves the contents to later Read calls.
Token JsonReader::ReadValue() {
    if (pos_ >= src_.size()) {
        return Fail(stack_.empty() && token_ == Token::None ? "empty text: expected a JSON value"
                                                            : "unexpected end of text: expected a value");
    }
    const char c = src_[pos_];
    auto scalarDone = [this](Token t) {
        expect_ = stack_.empty() ? Expect::Done : Expect::CommaOrEnd;
        token_ = t;
        return t;
    };
    auto literal = [&](std::string_view word, Token t) {
        // substr stops at the end of the text, so a cut-off "tru" compares unequal. Text glued on
        // behind, as in "truex", passes here and is refused by the next Read.
        if (src_.substr(pos_, word.size()) != word) {
            return Fail("invalid literal: expected '" + std::string(word) + "'");
        }
        pos_ += word.size();
        return scalarDone(t);
    };
    switch (c) {
        case '{':
        case '[':
            // The check comes before the push, so maxDepth_ is the number of containers that may
            // be open at once: with 2, "[[" is accepted and a third '[' fails.
            if (static_cast<int>(stack_.size()) >= maxDepth_) {
                return Fail("nesting deeper than " + std::to_string(maxDepth_) + " levels");
            }
            ++pos_;
            stack_.push_back(c == '{' ? 'o' : 'a');
            expect_ = c == '{' ? Expect::KeyOrEnd : Expect::ValueOrEnd;
            token_ = c == '{' ? Token::ObjectStart : Token::ArrayStart;
            return token_;
        case '\'':
            if (!options_.singleQuotes) break;
            [[fallthrough]];
        case '"':
            if (!ReadString(text_)) return token_;
            return scalarDone(Token::String);
        case 't':
            bool_ = true;
            return literal("true", Token::Boolean);
        case 'f':
            bool_ = false;
            return literal("false", Token::Boolean);
        case 'n':
            return literal("null", Token::Null);
        default:
            // A leading '+' or '.' does not start a number and ends in the general error below.
            if (c == '-' || IsDigit(c)) {
                const Token t = ReadNumber();
                if (t == Token::Error) return t;
                return scalarDone(t);
            }
            break;
    }
    return Fail("unexpected " + Printable(c) + ": expected a value");
}

// Checks the grammar by hand, then converts. The result is Int only for text without fraction or
// exponent that fits int_; "1e2" is a Double, and so is an integer too large for int_. text_ keeps
// the exact literal in both cases.
Token JsonReader::ReadNumber() {
    const size_t start = pos_;
    const size_t n = src_.size();
    bool integer = true;
    if (src_[pos_] == '-') ++pos_;
    // ReadValue comes here only on '-' or a digit, so this can fail only after a minus sign.
    if (pos_ >= n || !IsDigit(src_[pos_])) return Fail("expected a digit after '-'");
    if (src_[pos_] == '0') {
        ++pos_;
        if (pos_ < n && IsDigit(src_[pos_])) return Fail("leading zeros are not allowed in numbers");
    } else {
        while (pos_ < n && IsDigit(src_[pos_])) ++pos_;
    }
    if (pos_ < n && src_[pos_] == '.') {
        integer = false;
        ++pos_;
        if (pos_ >= n || !IsDigit(src_[pos_])) return Fail("expected a digit after '.'");
        while (pos_ < n && IsDigit(src_[pos_])) ++pos_;
    }
    if (pos_ < n && (src_[pos_] == 'e' || src_[pos_] == 'E')) {
        integer = false;
        ++pos_;
        if (pos_ < n && (src_[pos_] == '+' || src_[pos_] == '-')) ++pos_;
        if (pos_ >= n || !IsDigit(src_[pos_])) return Fail("expected a digit in the exponent");
        while (pos_ < n && IsDigit(src_[pos_])) ++pos_;
    }
    const char* first = src_.data() + start;
    const char* last = src_.data() + pos_;
    text_.assign(first, last);
    if (integer) {
        auto [ptr, ec] = std::from_chars(first, last, int_);
        if (ec == std::errc() && ptr == last) {
            double_ = static_cast<double>(int_);
            return Token::Int;
        }
    }
    auto [ptr, ec] = std::from_chars(first, last, double_);
    // from_chars reports overflow and underflow alike and leaves double_ unchanged, so the text
    // itself must tell which it was: "1e999" becomes infinity, "1e-999" zero and "-1e-999"
    // negative zero.
    if (ec == std::errc::result_out_of_range) {
        // The literal text survives; the double view saturates (or flushes to a signed zero).
        const bool negative = *first == '-';
        const bool tiny = !detail::IsHugeNumberText(first, last);
        double_ = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        if (negative) double_ = -double_;
    } else {
        // The scan above has admitted only text that from_chars reads to its end.
        assert(ec == std::errc() && ptr == last);
    }
    // Clears what an earlier number, or an integer that did not fit, left in int_.
    int_ = 0;
    return Token::Double;
}

// Decodes the string whose opening quote is at pos_ into `out` and leaves pos_ behind the closing
// quote. Used for names and values alike. When it returns false, Fail has been called and `out`
// may hold a partial text.
bool JsonReader::ReadString(std::string& out) {
    out.clear();
    const size_t n = src_.size();
    const auto* bytes = reinterpret_cast<const unsigned char*>(src_.data());
    const unsigned char quote = bytes[pos_];  // '"', or '\'' when single quotes are allowed
    ++pos_;
    for (;;) {
        const size_t runStart = pos_;
        while (pos_ < n) {
            const unsigned char b = bytes[pos_];
            // Only the quote that opened the string ends it, so the other kind is plain text
            // inside.
            if (b == quote || b == '\\' || b < 0x20 || b >= 0x80) break;
            ++pos_;
        }
        out.append(src_.data() + runStart, pos_ - runStart);
        if (pos_ >= n) {
            Fail("unterminated string");
            return false;
        }
        const unsigned char b = bytes[pos_];
        if (b == quote) {
            ++pos_;
            return true;
        }
        if (b < 0x20) {
            Fail("control character " + Printable(static_cast<char>(b)) + " in a string must be escaped");
            return false;
        }
        if (b >= 0x80) {
            uint32_t cp = 0;
            // The call serves to check the sequence and get its length; cp is not used, as the
            // source bytes are copied unchanged.
            const size_t len = detail::DecodeUtf8(bytes + pos_, bytes + n, cp);
            if (len == 0) {
                Fail("invalid UTF-8 in a string");
                return false;
            }
            out.append(src_.data() + pos_, len);
            pos_ += len;
            continue;
        }
        // Escape sequence.
        if (pos_ + 1 >= n) {
            ++pos_;
            Fail("unterminated string");
            return false;
        }
        const char e = src_[pos_ + 1];
        // SimpleEscape gives 0 for the single quote, so it can be escaped only when single-quoted
        // strings are allowed.
        const char plain = e == '\'' && options_.singleQuotes ? '\'' : detail::SimpleEscape(e);
        if (plain == 0 && e != 'u') {
            // Steps over the backslash so that the reported column is that of the offending
            // letter.
            ++pos_;
            Fail("invalid escape '\\" + std::string(1, e) + "' in a string");
            return false;
        }
        if (plain != 0) {
            out += plain;
            pos_ += 2;
            continue;
        }
        auto readHex4 = [&](size_t at, uint32_t& v) {
            return at <= n && detail::ReadHex4(src_.data() + at, src_.data() + n, v);
        };
        uint32_t unit = 0;
        if (!readHex4(pos_ + 2, unit)) {
            ++pos_;
            Fail("'\\u' must be followed by four hexadecimal digits");
            return false;
        }
        pos_ += 6;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            uint32_t low = 0;
            if (pos_ + 1 < n && src_[pos_] == '\\' && src_[pos_ + 1] == 'u' && readHex4(pos_ + 2, low) &&
                low >= 0xDC00 && low <= 0xDFFF) {
                pos_ += 6;
                detail::AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
            } else {
                detail::AppendUtf8(out, detail::kReplacementChar);  // lone high surrogate
            }
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            detail::AppendUtf8(out, detail::kReplacementChar);  // lone low surrogate
        } else {
            detail::AppendUtf8(out, unit);
        }
    }
}

}  // namespace engine::json
