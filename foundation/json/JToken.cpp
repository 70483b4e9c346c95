/*
 * Holds the shared behaviour of tokens: the raising defaults, the building of trees from a reader,
 * the dotted path walk and the conversion of plain values. The base methods refuse or give a
 * default, and a token class overrides those it can answer. ParseToken works recursively on one
 * reader that all levels advance, so each level must stop exactly on the last token of its own
 * value. Plain values become tokens through JTokenArg, which puts a JNull where a pointer is null.
 */
#include "foundation/json/JToken.h"

#include <cxxabi.h>

#include <charconv>
#include <cstdlib>
#include <functional>

#include "engine/json/Json.h"
#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"
#include "foundation/json/JValue.h"
#include "foundation/json/JsonTextWriter.h"
#include "foundation/json/ModelParser.h"

namespace QuibPlugin::Data::Json {

namespace ej = engine::json;

std::string_view JTypeName(JType type) {
    switch (type) {
        case JType::None: return "None";
        case JType::Null: return "Null";
        case JType::Bool: return "Bool";
        case JType::Number: return "Number";
        case JType::String: return "String";
        case JType::Object: return "Object";
        case JType::Array: return "Array";
    }
    // Reached only by a number cast to JType that matches no enumerator, such as 7.
    return "None";
}

// ---- Base behaviour ----

size_t JToken::GetHashCode() const { return std::hash<const void*>()(this); }

std::string JToken::ToString() const {
    JsonTextWriter writer(false);
    Write(writer);
    return writer.Take();
}

std::string JToken::ToFormatString() const {
    // This method is not virtual and goes straight to Write, so a value class that overrides
    // ToString does not change the text given here.
    JsonTextWriter writer(true);
    Write(writer);
    return writer.Take();
}

// These defaults raise for every class that does not override them; the second argument is the
// operation named in the exception.
std::string JToken::AsString() const { throw JInvalidTypeException(*this, "AsString"); }
bool JToken::AsBool() const { throw JInvalidTypeException(*this, "AsBool"); }
int32_t JToken::AsInt() const { throw JInvalidTypeException(*this, "AsInt"); }
int64_t JToken::AsLong() const { throw JInvalidTypeException(*this, "AsLong"); }
float JToken::AsFloat() const { throw JInvalidTypeException(*this, "AsFloat"); }
double JToken::AsDouble() const { throw JInvalidTypeException(*this, "AsDouble"); }
JPlainValue JToken::AsValue() const { throw JInvalidTypeException(*this, "AsValue"); }
JObjectPtr JToken::AsObject() const { throw JInvalidTypeException(*this, "AsObject"); }
JArrayPtr JToken::AsArray() const { throw JInvalidTypeException(*this, "AsArray"); }
JCollectionPtr JToken::AsCollection() const { throw JInvalidTypeException(*this, "AsCollection"); }

JTokenPtr JToken::Item(std::string_view) const { throw JInvalidTypeException(*this, "Get[string]"); }
JTokenPtr JToken::Item(int) const { throw JInvalidTypeException(*this, "Get[int]"); }
void JToken::Set(std::string_view, JTokenArg) { throw JInvalidTypeException(*this, "Set[string]"); }
void JToken::Set(int, JTokenArg) { throw JInvalidTypeException(*this, "Set[int]"); }
int JToken::Count() const { throw JInvalidTypeException(*this, "Count"); }

JTokenPtr JToken::Get(std::string_view path) const { return std::make_shared<JNone>(std::string(path)); }

JObjectPtr JToken::OptObject() const {
    // Asking the virtual overload with null tells whether there is an object. The substitute is
    // not attached to this token, so members stored into it do not reach the tree.
    JObjectPtr o = OptObject(nullptr);
    return o ? o : std::make_shared<JObject>();
}

JArrayPtr JToken::OptArray() const {
    JArrayPtr a = OptArray(nullptr);
    return a ? a : std::make_shared<JArray>();
}

JCollectionPtr JToken::OptCollection() const {
    JCollectionPtr c = OptCollection(nullptr);
    // With no collection to give, the substitute is an array, not an object.
    return c ? c : std::make_shared<JArray>();
}

bool JToken::Equal(const JTokenPtr& lhs, const JTokenPtr& rhs) {
    if (lhs == rhs) return true;
    if (!lhs || !rhs) return false;
    return lhs->Equals(*rhs);
}

JTokenPtr JToken::MakeArray(std::vector<JTokenPtr> items) {
    auto array = std::make_shared<JArray>();
    // Takes over the whole vector without a null check, so callers must pass only non-null tokens,
    // as Create does.
    array->items_ = std::move(items);
    return array;
}

std::string JToken::DemangledName(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // The name is copied before the buffer from __cxa_demangle is freed. If demangling fails, the
    // raw type name is used, and free accepts the null pointer.
    std::string out = status == 0 && name ? std::string(name) : std::string(type.name());
    std::free(name);
    return out;
}

// ---- Parsing ----

namespace {

// Since this never returns, the Error case in ParseToken cannot run on into the default.
[[noreturn]] void Malformed(const ej::JsonReader& reader) { throw JsonException(reader.error().Describe()); }

ej::Token Next(ej::JsonReader& reader) {
    const ej::Token t = reader.Read();
    if (t == ej::Token::Error) Malformed(reader);
    return t;
}

// Text with ".", "e" or "E" is a single when it reads as one within its range, else a double; other
// texts are a 32-bit integer when they fit, else a 64-bit one, else (beyond 64 bits) a double.
JTokenPtr NumberToken(const std::string& text) {
    const char* b = text.data();
    const char* e = b + text.size();
    // The spelling picks the branch, not the value: "2.0" becomes a JFloat while "2" becomes a
    // JInt. "1e40" is beyond float and becomes a JDouble. A fraction with more digits than a float
    // holds is still a JFloat, rounded.
    if (text.find_first_of(".eE") != std::string::npos) {
        float f = 0;
        auto [p, ec] = std::from_chars(b, e, f);
        if (ec == std::errc() && p == e && std::isfinite(f)) return std::make_shared<JFloat>(f);
        double d = 0;
        auto [q, ec2] = std::from_chars(b, e, d);
        if (ec2 == std::errc() && q == e) return std::make_shared<JDouble>(d);
        // Out of the double range too: the reader's view (infinity or zero).
    } else {
        int64_t i = 0;
        auto [p, ec] = std::from_chars(b, e, i);
        if (ec == std::errc() && p == e) {
            // 2147483647 is still a JInt and 2147483648 a JLong. 9223372036854775808 fails the
            // 64-bit read above and goes on to the double below.
            if (i >= INT32_MIN && i <= INT32_MAX) return std::make_shared<JInt>(static_cast<int32_t>(i));
            return std::make_shared<JLong>(i);
        }
        double d = 0;
        auto [q, ec2] = std::from_chars(b, e, d);
        if (ec2 == std::errc() && q == e) return std::make_shared<JDouble>(d);
    }
    return nullptr;
}

}  // namespace

JTokenPtr JToken::ParseToken(ej::JsonReader& reader) {
    switch (reader.token()) {
        case ej::Token::Null: return std::make_shared<JNull>();
        case ej::Token::String: return std::make_shared<JString>(reader.text());
        case ej::Token::Boolean: return std::make_shared<JBool>(reader.boolValue());
        case ej::Token::Int:
        case ej::Token::Double: {
            JTokenPtr t = NumberToken(reader.text());
            // NumberToken gives null when no conversion took the whole text, as with "1e400"; the
            // reader's own double is used then.
            return t ? t : std::make_shared<JDouble>(reader.doubleValue());
        }
        case ej::Token::ArrayStart: {
            auto array = std::make_shared<JArray>();
            // Next steps onto an element and ParseToken consumes it to its end, so the following
            // Next finds the sibling or this array's end. In [[1],2] the inner call stops at the
            // first closing bracket.
            while (Next(reader) != ej::Token::ArrayEnd) {
                JTokenPtr item = ParseToken(reader);
                // A token that starts no value, such as End, stops the loop and keeps the elements
                // read so far.
                if (!item) break;
                array->items_.push_back(std::move(item));
            }
            return array;
        }
        case ej::Token::ObjectStart: {
            auto object = std::make_shared<JObject>();
            for (ej::Token t = Next(reader); t != ej::Token::ObjectEnd && t != ej::Token::End; t = Next(reader)) {
                if (t != ej::Token::PropertyName) continue;
                // The name is copied before the reader moves on to the value.
                std::string name = reader.text();
                const ej::Token valueToken = Next(reader);
                if (valueToken == ej::Token::End) break;
                JTokenPtr value = ParseToken(reader);
                if (!value) break;
                // Set also names the token and settles duplicates: {"a":1,"b":2,"a":3} gives a as
                // 3, still before b.
                object->Set(name, std::move(value));
            }
            return object;
        }
        case ej::Token::Error: Malformed(reader);
        default: return nullptr;
    }
}

JTokenPtr JToken::Parse(std::string_view json) { return ModelParser::Parse(json); }

JTokenPtr JToken::OptParse(std::string_view json, JTokenPtr def) {
    try {
        JTokenPtr t = Parse(json);
        // Blank text parses to null without raising, so it needs its own way to def. Exceptions
        // outside the JsonException family, such as bad_alloc, pass through.
        return t ? t : def;
    } catch (const JsonException&) {
        return def;
    }
}

JTokenPtr JToken::OptParse(const char* json, JTokenPtr def) {
    if (!json) return def;
    return OptParse(std::string_view(json), std::move(def));
}

// ---- JNull, JNone, JCollection ----

void JNull::Write(JsonTextWriter& writer) const { writer.Null(); }

JNone::JNone(std::string name) : JToken(JType::None, std::move(name)) {}
void JNone::Write(JsonTextWriter& writer) const { writer.Null(); }

JCollectionPtr JCollection::Self() const {
    return std::static_pointer_cast<JCollection>(std::const_pointer_cast<JToken>(shared_from_this()));
}

JTokenPtr JCollection::Get(std::string_view path) const {
    // For "a.b.3" this takes Item("a"), Item("b") and Item("3") in turn, the last being an index
    // if b is an array. When a is missing, its JNone fails the type test on the next round and the
    // result is a JNone named "b", the segment and not the whole path. An array segment that is no
    // integer or is out of range raises from JArray::Item.
    JTokenPtr current = Self();
    size_t start = 0;
    while (true) {
        const size_t dot = path.find('.', start);
        const std::string_view name = path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (current->Type() != JType::Object && current->Type() != JType::Array) {
            return std::make_shared<JNone>(std::string(name));
        }
        current = current->Item(name);
        if (dot == std::string_view::npos) return current;
        start = dot + 1;
    }
}

// ---- JTokenArg ----

JTokenArg::JTokenArg(std::nullptr_t) : token_(MakeNull()) {}
JTokenArg::JTokenArg(bool value) : token_(std::make_shared<JBool>(value)) {}
JTokenArg::JTokenArg(float value) : token_(std::make_shared<JFloat>(value)) {}
JTokenArg::JTokenArg(double value) : token_(std::make_shared<JDouble>(value)) {}
// Without this overload a string literal would choose bool, because pointer to bool is a built-in
// conversion and ranks above one to a string class. Null text becomes a JNull.
JTokenArg::JTokenArg(const char* text)
    : token_(text ? JTokenPtr(std::make_shared<JString>(std::string(text))) : MakeNull()) {}
JTokenArg::JTokenArg(std::string_view text) : token_(std::make_shared<JString>(std::string(text))) {}
JTokenArg::JTokenArg(const std::string& text) : token_(std::make_shared<JString>(text)) {}
JTokenArg::JTokenArg(std::string&& text) : token_(std::make_shared<JString>(std::move(text))) {}
// A new token each time, because JObject::Set writes the member name into the token it stores; one
// shared JNull would carry the name of its latest place.
JTokenPtr JTokenArg::MakeNull() { return std::make_shared<JNull>(); }
JTokenPtr JTokenArg::MakeInt(int32_t value) { return std::make_shared<JInt>(value); }
// Unsigned 32-bit values come here too, as they may not fit an int32_t: 3000000000 stays positive
// as a JLong.
JTokenPtr JTokenArg::MakeLong(int64_t value) { return std::make_shared<JLong>(value); }

}  // namespace QuibPlugin::Data::Json
