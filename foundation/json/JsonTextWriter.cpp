/*
 * Builds JSON text by appending to one string while a stack of open containers decides on commas,
 * line breaks and indentation. Every value call passes through BeforeValue first, and PropertyName
 * does the same job for members, so the comma of a member is written before its name and not
 * before its value. Start calls push a level and End calls pop it; a caller must pair them and
 * give a name before each value inside an object.
 */
#include "foundation/json/JsonTextWriter.h"

#include <cassert>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/json/JsonDetail.h"
#include "foundation/json/NumberFormat.h"

namespace QuibPlugin::Data::Json {

namespace {

using engine::json::detail::DecodeUtf8;

const char kHex[] = "0123456789ABCDEF";

void AppendUnit(std::string& out, uint32_t unit) {
    const char buf[6] = {'\\', 'u', kHex[(unit >> 12) & 15], kHex[(unit >> 8) & 15], kHex[(unit >> 4) & 15],
                         kHex[unit & 15]};
    out.append(buf, 6);
}

std::string JsonNumber(std::string text) {
    // Keeps a whole number recognisable as floating point when read back: "2" becomes "2.0", while
    // "1E-05" already has its mark.
    if (text.find_first_of(".E") == std::string::npos) text += ".0";
    return text;
}

}  // namespace

std::string JsonTextWriter::FormatFloat(float value) {
    if (!std::isfinite(value)) return {};
    return JsonNumber(NumberFormat::General(value, 7, '.'));
}

std::string JsonTextWriter::FormatDouble(double value) {
    if (!std::isfinite(value)) return {};
    return JsonNumber(NumberFormat::General(value, 15, '.'));
}

void JsonTextWriter::AppendQuoted(std::string& out, std::string_view utf8) {
    out += '"';
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* end = p + utf8.size();
    while (p < end) {
        const unsigned char b = *p;
        if (b >= 32 && b <= 126 && b != '"' && b != '\\') {
            const unsigned char* run = p;
            while (p < end && *p >= 32 && *p <= 126 && *p != '"' && *p != '\\') ++p;
            out.append(reinterpret_cast<const char*>(run), static_cast<size_t>(p - run));
            continue;
        }
        switch (b) {
            case '"': out += "\\\""; ++p; continue;
            case '\\': out += "\\\\"; ++p; continue;
            case '\b': out += "\\b"; ++p; continue;
            case '\t': out += "\\t"; ++p; continue;
            case '\n': out += "\\n"; ++p; continue;
            case '\f': out += "\\f"; ++p; continue;
            case '\r': out += "\\r"; ++p; continue;
            default: break;
        }
        if (b < 0x80) {
            AppendUnit(out, b);
            ++p;
            continue;
        }
        uint32_t cp = 0;
        const size_t len = DecodeUtf8(p, end, cp);
        // Skipping a single byte lets decoding pick up again at the next one, so a bad byte costs
        // no valid text after it.
        if (len == 0) {
            AppendUnit(out, 0xFFFD);
            ++p;
            continue;
        }
        // Beyond 16 bits the code point becomes a surrogate pair: U+1F600 less 0x10000 is 0xF600,
        // whose upper bits 0x3D give D83D and lower ten bits 0x200 give DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            AppendUnit(out, 0xD800 + (cp >> 10));
            AppendUnit(out, 0xDC00 + (cp & 0x3FF));
        } else {
            AppendUnit(out, cp);
        }
        p += len;
    }
    out += '"';
}

void JsonTextWriter::Newline() {
    if (!pretty_) return;
    out_ += '\n';
    out_.append(levels_.size(), '\t');
}

void JsonTextWriter::BeforeValue() {
    if (levels_.empty()) return;
    Level& top = levels_.back();
    // In an object, PropertyName has already written the comma and counted the member; this just
    // uses up the name.
    if (top.object) {
        assert(top.afterName && "a value inside an object needs a property name first");
        top.afterName = false;
        return;
    }
    if (top.count > 0) out_ += ',';
    ++top.count;
    Newline();
}

void JsonTextWriter::ObjectStart() {
    BeforeValue();
    out_ += '{';
    levels_.push_back(Level{true});
}

void JsonTextWriter::ObjectEnd() {
    assert(!levels_.empty() && levels_.back().object && !levels_.back().afterName);
    // The count must be read before the pop and the line break written after it, so that the
    // closing brace is indented like the line that opened it.
    const bool any = levels_.back().count > 0;
    levels_.pop_back();
    if (any) Newline();
    out_ += '}';
}

void JsonTextWriter::ArrayStart() {
    BeforeValue();
    out_ += '[';
    levels_.push_back(Level{false});
}

void JsonTextWriter::ArrayEnd() {
    assert(!levels_.empty() && !levels_.back().object);
    const bool any = levels_.back().count > 0;
    levels_.pop_back();
    if (any) Newline();
    out_ += ']';
}

void JsonTextWriter::PropertyName(std::string_view name) {
    assert(!levels_.empty() && levels_.back().object && !levels_.back().afterName);
    Level& top = levels_.back();
    if (top.count > 0) out_ += ',';
    ++top.count;
    Newline();
    AppendQuoted(out_, name);
    out_ += pretty_ ? ": " : ":";
    top.afterName = true;
}

void JsonTextWriter::String(std::string_view utf8) {
    BeforeValue();
    AppendQuoted(out_, utf8);
}

void JsonTextWriter::Int(int64_t value) {
    BeforeValue();
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    assert(ec == std::errc());
    out_.append(buf, end);
}

// Callers have run BeforeValue by now, so the comma is in place; calling Null() here would run it
// a second time.
void JsonTextWriter::NonFinite() {
    engine::Log::Error("json", "NaN or infinity has no JSON text; written as null");
    out_ += "null";
}

void JsonTextWriter::Float(float value) {
    BeforeValue();
    if (!std::isfinite(value)) return NonFinite();
    out_ += FormatFloat(value);
}

void JsonTextWriter::Double(double value) {
    BeforeValue();
    if (!std::isfinite(value)) return NonFinite();
    out_ += FormatDouble(value);
}

void JsonTextWriter::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
}

void JsonTextWriter::Null() {
    BeforeValue();
    out_ += "null";
}

}  // namespace QuibPlugin::Data::Json
