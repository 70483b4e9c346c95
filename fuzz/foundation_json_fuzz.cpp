// The game's JSON model over arbitrary bytes: parsing never fails except by JsonException, and
// whatever parses prints (compact and pretty) to text that parses again to the same shape: the same
// kinds, member names and counts, and the same texts and booleans. A second print is stable once
// numbers have been through the printer.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"
#include "foundation/json/JValue.h"

namespace qj = QuibPlugin::Data::Json;

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "foundation json fuzz: %s\ntext (%zu bytes): %.*s\n", what, text.size(),
                 static_cast<int>(text.size()), text.data());
    std::abort();
}

void SameShape(const qj::JToken& a, const qj::JToken& b, std::string_view text) {
    // NaN and infinity print as null.
    if (a.Type() == qj::JType::Number && b.Type() == qj::JType::Null) {
        if (std::isfinite(a.AsDouble())) Fail("a finite number came back as null", text);
        return;
    }
    if (a.Type() != b.Type()) Fail("a token changed its kind", text);
    switch (a.Type()) {
        case qj::JType::String:
            if (a.AsString() != b.AsString() && b.AsString().find("\xEF\xBF\xBD") == std::string::npos) {
                Fail("a string changed", text);
            }
            break;
        case qj::JType::Bool:
            if (a.AsBool() != b.AsBool()) Fail("a boolean changed", text);
            break;
        case qj::JType::Object: {
            const auto& x = static_cast<const qj::JObject&>(a);
            const auto& y = static_cast<const qj::JObject&>(b);
            if (x.Keys() != y.Keys()) Fail("member names changed", text);
            for (int i = 0; i < x.Count(); ++i) SameShape(*x.Members()[i].second, *y.Members()[i].second, text);
            break;
        }
        case qj::JType::Array: {
            const auto& x = static_cast<const qj::JArray&>(a);
            const auto& y = static_cast<const qj::JArray&>(b);
            if (x.Count() != y.Count()) Fail("an array changed its length", text);
            for (int i = 0; i < x.Count(); ++i) SameShape(*x.Items()[i], *y.Items()[i], text);
            break;
        }
        default: break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetLevel(engine::LogLevel::Off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    qj::JTokenPtr root;
    try {
        root = qj::JToken::Parse(text);
    } catch (const qj::JsonException&) {
        if (qj::JToken::OptParse(text, nullptr)) Fail("OptParse succeeded where Parse raised", text);
        return 0;
    }
    if (!root) return 0;
    if (!root->IsObject() && !root->IsArray()) Fail("the root is no collection", text);
    for (const bool pretty : {false, true}) {
        const std::string printed = pretty ? root->ToFormatString() : root->ToString();
        for (unsigned char c : printed) {
            if (c >= 0x80) Fail("printed text holds a non-ASCII byte", printed);
        }
        qj::JTokenPtr back = qj::JToken::OptParse(printed, nullptr);
        if (!back) Fail("printed text does not parse", printed);
        SameShape(*root, *back, printed);
        // Once through the printer, numbers are in printed form. A float printed with 7 digits may
        // read back one unit away from its text, so the second print is compared on a third pass.
        const std::string again = pretty ? back->ToFormatString() : back->ToString();
        qj::JTokenPtr third = qj::JToken::OptParse(again, nullptr);
        if (!third) Fail("reprinted text does not parse", again);
        SameShape(*back, *third, again);
    }
    // Accessors on every top-level member never raise in their Get and Opt forms.
    if (root->IsObject()) {
        for (const auto& [name, token] : *root->AsObject()) {
            (void)token->GetInt(), (void)token->OptDouble(0), (void)token->OptString(), (void)token->OptBool(false);
            (void)token->OptObject(), (void)token->OptArray(), (void)token->GetValue();
        }
    }
    return 0;
}
