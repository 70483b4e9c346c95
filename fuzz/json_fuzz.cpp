// Parses arbitrary bytes; whatever parses must write back to text that parses to an equal value and
// writes identically again, in every write form. The token reader alone must agree with Parse, and
// so must Parse's one-pass path, value for value.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/json/JsonDetail.h"

namespace json = engine::json;

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "json fuzz: %s\ntext (%zu bytes): %.*s\n", what, text.size(), static_cast<int>(text.size()),
                 text.data());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // Small depth limits too, so that the limit's edge is explored; a leading tab turns on the
    // extensions (the written text must still be strict JSON).
    const int maxDepth = size > 0 && data[0] == ' ' ? 3 : 512;
    json::ReadOptions options;
    if (size > 0 && data[0] == '\t') options = {.comments = true, .singleQuotes = true};
    json::ParseError err;
    std::optional<json::JsonValue> value = json::Parse(text, options, &err, maxDepth);

    json::JsonReader reader(text, maxDepth, options);
    json::Token t;
    int tokens = 0;
    while ((t = reader.Read()) != json::Token::End && t != json::Token::Error) {
        if (reader.depth() > maxDepth) Fail("reader deeper than its limit", text);
        ++tokens;
    }
    if (reader.Read() != t) Fail("reader did not stay at its last token", text);
    if ((t == json::Token::End) != value.has_value()) Fail("reader and Parse disagree", text);

    // Parse's one-pass path against the document built from the reader's tokens.
    json::JsonValue direct;
    if (json::detail::ParseDirect(text, options, maxDepth, direct) != value.has_value()) {
        Fail("the one-pass path and the reader disagree", text);
    }
    if (value) {
        const std::optional<json::JsonValue> byTokens = json::detail::ParseByTokens(text, options, nullptr, maxDepth);
        if (!byTokens || json::Write(*byTokens) != json::Write(direct) || json::Write(*value) != json::Write(direct)) {
            Fail("the one-pass path reads a different document", text);
        }
    }

    if (!value) {
        if (err.message.empty() || err.line < 1 || err.column < 1 || err.offset > size) Fail("bad error report", text);
        if (err.offset != reader.error().offset || err.message != reader.error().message) {
            Fail("reader and Parse report different errors", text);
        }
        return 0;
    }
    for (const json::WriteOptions writeOptions : {json::WriteOptions{}, json::WriteOptions{.pretty = true},
                                             json::WriteOptions{.asciiOnly = true}}) {
        const std::string written = json::Write(*value, writeOptions);
        json::ParseError again;
        std::optional<json::JsonValue> back = json::Parse(written, &again, 100000);
        if (!back) Fail(("written text does not parse: " + again.Describe()).c_str(), written);
        if (!(*back == *value)) Fail("written text parses to a different value", written);
        if (json::Write(*back, writeOptions) != written) Fail("writing is not stable", written);
        if (writeOptions.asciiOnly) {
            for (char c : written) {
                if (static_cast<unsigned char>(c) >= 0x80) Fail("non-ASCII byte in ASCII-only output", written);
            }
        }
    }
    return 0;
}
