// Push writer and number/string formatting. The output is always valid UTF-8 JSON.
#include <cassert>
#include <charconv>
#include <cmath>

#include "engine/json/Json.h"
#include "engine/json/JsonDetail.h"

namespace engine::json {

namespace {

const char kHex[] = "0123456789abcdef";

void AppendU16Escape(std::string& out, uint32_t unit) {
    char buf[6] = {'\\', 'u', kHex[(unit >> 12) & 15], kHex[(unit >> 8) & 15], kHex[(unit >> 4) & 15],
                   kHex[unit & 15]};
    out.append(buf, 6);
}

void AppendEscapedCodePoint(std::string& out, uint32_t cp) {
    if (cp >= 0x10000) {
        cp -= 0x10000;
        AppendU16Escape(out, 0xD800 + (cp >> 10));
        AppendU16Escape(out, 0xDC00 + (cp & 0x3FF));
    } else {
        AppendU16Escape(out, cp);
    }
}

}  // namespace

// to_chars without a precision gives the shortest text that parses back to the same double, 24
// characters at most. A whole number gets no fraction: 2.0 becomes "2", which JsonValue::IsInteger
// then accepts.
std::string FormatDouble(double d) {
    if (!std::isfinite(d)) return "null";
    char buf[32];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, d);
    assert(ec == std::errc());
    return std::string(buf, ptr);
}

void AppendQuoted(std::string& out, std::string_view s, bool asciiOnly) {
    out += '"';
    const auto* bytes = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    size_t i = 0;
    while (i < n) {
        const size_t runStart = i;
        while (i < n) {
            const unsigned char b = bytes[i];
            // Stretches of plain ASCII are copied in one append. Bytes from 0x80 up end the run
            // even when asciiOnly is off, because they must be checked as UTF-8 first.
            if (b == '"' || b == '\\' || b < 0x20 || b >= 0x80) break;
            ++i;
        }
        out.append(s.data() + runStart, i - runStart);
        if (i >= n) break;
        const unsigned char b = bytes[i];
        if (b >= 0x80) {
            uint32_t cp = 0;
            const size_t len = detail::DecodeUtf8(bytes + i, bytes + n, cp);
            if (len == 0) {
                // Not UTF-8: write the replacement character so that the text stays readable JSON.
                if (asciiOnly) {
                    AppendU16Escape(out, detail::kReplacementChar);
                } else {
                    detail::AppendUtf8(out, detail::kReplacementChar);
                }
                // Skipping one byte lets decoding resume at the next one, so a single bad byte
                // does not swallow the valid text after it: FF 41 gives the replacement character
                // and then "A".
                ++i;
                continue;
            }
            if (asciiOnly) {
                AppendEscapedCodePoint(out, cp);
            } else {
                out.append(s.data() + i, len);
            }
            i += len;
            continue;
        }
        switch (b) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: AppendU16Escape(out, b); break;
        }
        ++i;
    }
    out += '"';
}

JsonWriter::JsonWriter(WriteOptions options) : options_(options) {}

// Indents by two spaces for each open level, so callers must push or pop the level before calling
// it.
void JsonWriter::Newline() {
    if (!options_.pretty) return;
    out_ += '\n';
    out_.append(levels_.size() * 2, ' ');
}

// Has to run exactly once ahead of each value, before any of its text: it writes the separator the
// position needs and updates the state of the enclosing level.
void JsonWriter::BeforeValue() {
    if (levels_.empty()) {
        assert(!rootDone_ && "a JSON text holds one root value");
        // Set when the root begins, not when it ends, so a second root trips the assert above.
        rootDone_ = true;
        return;
    }
    Level& top = levels_.back();
    if (top.kind == 'o') {
        assert(top.afterName && "a value inside an object needs a property name first");
        // The comma and the count of an object member were dealt with in PropertyName. Clearing
        // the flag demands a new name before the next value.
        top.afterName = false;
        return;
    }
    // In [1,2] the first element sees a count of 0 and writes no comma; the second sees 1 and
    // does.
    if (top.count > 0) out_ += ',';
    ++top.count;
    Newline();
}

JsonWriter& JsonWriter::ObjectStart() {
    // Must come before the push, since it works on the level that contains this object, not on the
    // new one.
    BeforeValue();
    out_ += '{';
    levels_.push_back(Level{'o'});
    return *this;
}

JsonWriter& JsonWriter::ObjectEnd() {
    assert(!levels_.empty() && levels_.back().kind == 'o' && !levels_.back().afterName);
    // Read before the pop discards the level. An empty object stays "{}" even in pretty mode, and
    // a filled one puts its brace at the indentation of its parent.
    const bool any = levels_.back().count > 0;
    levels_.pop_back();
    if (any) Newline();
    out_ += '}';
    return *this;
}

JsonWriter& JsonWriter::ArrayStart() {
    BeforeValue();
    out_ += '[';
    levels_.push_back(Level{'a'});
    return *this;
}

JsonWriter& JsonWriter::ArrayEnd() {
    assert(!levels_.empty() && levels_.back().kind == 'a');
    const bool any = levels_.back().count > 0;
    levels_.pop_back();
    if (any) Newline();
    out_ += ']';
    return *this;
}

// For objects the count goes up here, per name, and the value that must follow leaves it alone.
// Names are not checked for duplicates; they are written as they come.
JsonWriter& JsonWriter::PropertyName(std::string_view name) {
    assert(!levels_.empty() && levels_.back().kind == 'o' && !levels_.back().afterName);
    Level& top = levels_.back();
    if (top.count > 0) out_ += ',';
    ++top.count;
    Newline();
    AppendQuoted(out_, name, options_.asciiOnly);
    out_ += options_.pretty ? ": " : ":";
    top.afterName = true;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view s) {
    BeforeValue();
    AppendQuoted(out_, s, options_.asciiOnly);
    return *this;
}

JsonWriter& JsonWriter::Int(int64_t i) {
    BeforeValue();
    char buf[24];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, i);
    assert(ec == std::errc());
    out_.append(buf, ptr);
    return *this;
}

JsonWriter& JsonWriter::UInt(uint64_t i) {
    BeforeValue();
    char buf[24];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, i);
    assert(ec == std::errc());
    out_.append(buf, ptr);
    return *this;
}

JsonWriter& JsonWriter::Double(double d) {
    // Null does its own BeforeValue, so this test must come first; preparing the position twice
    // would add a stray comma in an array.
    if (!std::isfinite(d)) return Null();
    BeforeValue();
    char buf[32];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, d);
    assert(ec == std::errc());
    out_.append(buf, ptr);
    return *this;
}

// The text goes out unchanged, which preserves every digit of a parsed literal. The caller must
// pass valid JSON number text; the check exists in debug builds only.
JsonWriter& JsonWriter::NumberText(std::string_view text) {
#ifndef NDEBUG
    bool integer = false;
    assert(detail::IsNumberText(text.data(), text.data() + text.size(), integer) && "not JSON number text");
#endif
    BeforeValue();
    out_.append(text);
    return *this;
}

JsonWriter& JsonWriter::Bool(bool b) {
    BeforeValue();
    out_ += b ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Null() {
    BeforeValue();
    out_ += "null";
    return *this;
}

// Walks the tree depth first through the same calls a user of the writer would make, so separators
// and indentation follow the same rules. Members keep their stored order, and the recursion is as
// deep as the nesting.
JsonWriter& JsonWriter::Value(const JsonValue& v) {
    switch (v.type()) {
        case JsonType::Null: return Null();
        case JsonType::Bool: return Bool(v.AsBool());
        case JsonType::Number: return NumberText(v.NumberText());
        case JsonType::String: return String(v.AsString());
        case JsonType::Array:
            ArrayStart();
            for (const JsonValue& item : v.Items()) Value(item);
            return ArrayEnd();
        case JsonType::Object:
            ObjectStart();
            for (const auto& [key, value] : v.Members()) {
                PropertyName(key);
                Value(value);
            }
            return ObjectEnd();
    }
    return *this;
}

// Uses a new writer per call because a writer accepts a single root value.
std::string Write(const JsonValue& value, const WriteOptions& options) {
    JsonWriter writer(options);
    writer.Value(value);
    return writer.Take();
}

}  // namespace engine::json
