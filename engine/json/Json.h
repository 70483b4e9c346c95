#pragma once
// JSON for the engine: a small document model (JsonValue) used by templates, scenes, the preference
// store and the field binder, and a streaming token reader and writer (JsonReader, JsonWriter) on
// which both the document parser and the game's own JSON model stand.
//
// Numbers keep their literal text, so a decimal amount survives a round trip exactly; AsDouble and
// AsInt64 are views of that text. Text is UTF-8; "\uXXXX" escapes (with surrogate pairs) decode to
// UTF-8. Number text is culture-independent: "." is the only decimal point, always.
// Objects keep their members in insertion order; keys are unique (a repeated key in parsed text keeps
// the last value in the first key's place).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::json {

namespace detail {
class DomBuilder;
class DocumentParser;
}

enum class JsonType { Null, Bool, Number, String, Array, Object };

class JsonValue {
public:
    using Member = std::pair<std::string, JsonValue>;

    JsonValue() noexcept {}
    JsonValue(std::nullptr_t) noexcept {}  // NOLINT
    JsonValue(bool b);            // NOLINT
    JsonValue(int i);             // NOLINT
    JsonValue(int64_t i);         // NOLINT
    JsonValue(uint64_t i);        // NOLINT
    // NaN and infinity have no JSON text: they become null.
    JsonValue(double d);          // NOLINT
    JsonValue(float f) : JsonValue(static_cast<double>(f)) {}  // NOLINT
    JsonValue(const char* s);     // NOLINT
    JsonValue(std::string s);     // NOLINT
    JsonValue(std::string_view s);  // NOLINT
    static JsonValue MakeArray();
    static JsonValue MakeObject();
    // A number from its literal text; null if `text` is not a valid JSON number.
    static JsonValue FromNumberText(std::string_view text);

    JsonValue(const JsonValue&);
    JsonValue(JsonValue&&) noexcept;
    JsonValue& operator=(const JsonValue&);
    JsonValue& operator=(JsonValue&&) noexcept;
    ~JsonValue();

    JsonType type() const { return type_; }
    bool IsNull() const { return type_ == JsonType::Null; }
    bool IsBool() const { return type_ == JsonType::Bool; }
    bool IsNumber() const { return type_ == JsonType::Number; }
    bool IsString() const { return type_ == JsonType::String; }
    bool IsArray() const { return type_ == JsonType::Array; }
    bool IsObject() const { return type_ == JsonType::Object; }
    // A number whose text has no fraction or exponent and fits in 64 bits.
    bool IsInteger() const;

    // Typed views; the fallback when the value is of another type (a number read as a string gives
    // the fallback too: no silent conversions). Numbers that are not int64 integers truncate toward
    // zero and saturate at the range; AsDouble of "1e400" is infinity.
    bool AsBool(bool fallback = false) const;
    int64_t AsInt64(int64_t fallback = 0) const;
    int AsInt(int fallback = 0) const;
    double AsDouble(double fallback = 0.0) const;
    float AsFloat(float fallback = 0.0f) const { return static_cast<float>(AsDouble(fallback)); }
    // The string's text; empty for any other type.
    const std::string& AsString() const;
    // The number's literal text; empty for any other type.
    const std::string& NumberText() const;

    // Arrays and objects: element count; 0 for scalars.
    size_t size() const;
    bool empty() const { return size() == 0; }

    // Arrays. Out-of-range or non-array reads give a shared null value.
    const JsonValue& operator[](size_t index) const;
    JsonValue& At(size_t index);  // asserts in range
    // Turns a null value into an array first.
    JsonValue& Append(JsonValue v);
    const std::vector<JsonValue>& Items() const;  // empty for non-arrays

    // Objects. Missing members read as a shared null value.
    const JsonValue& operator[](std::string_view key) const;
    const JsonValue* Find(std::string_view key) const;
    JsonValue* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // Turns a null value into an object first; replaces an existing member in place.
    JsonValue& Set(std::string_view key, JsonValue v);
    bool Remove(std::string_view key);
    const std::vector<Member>& Members() const;  // empty for non-objects

    // Numbers compare by value (integers exactly, others as doubles, "1.0" == "1"); objects compare
    // as sets of members, whatever their order.
    bool operator==(const JsonValue& o) const;

private:
    friend class detail::DomBuilder;
    friend class detail::DocumentParser;
    // Ends the lifetime of the active member; the value reads as null afterwards.
    void Reset() noexcept;
    // Takes over `o`'s contents into this value, which holds nothing (null or bool); `o` becomes null.
    void TakeFrom(JsonValue& o) noexcept;

    JsonType type_ = JsonType::Null;
    bool bool_ = false;
    // One member is alive at a time, chosen by type_: none for null and bool, so that a value is small
    // and a container costs one allocation, its elements'.
    union {
        std::string text_;               // String: the text; Number: the literal
        std::vector<JsonValue> items_;   // Array
        std::vector<Member> members_;    // Object
    };
};

// Inline: the parser and every container move and drop values all the time.
inline void JsonValue::Reset() noexcept {
    switch (type_) {
        case JsonType::String:
        case JsonType::Number: text_.~basic_string(); break;
        case JsonType::Array: items_.~vector(); break;
        case JsonType::Object: members_.~vector(); break;
        default: break;
    }
    type_ = JsonType::Null;
}

inline void JsonValue::TakeFrom(JsonValue& o) noexcept {
    switch (o.type_) {
        case JsonType::String:
        case JsonType::Number: new (&text_) std::string(std::move(o.text_)); break;
        case JsonType::Array: new (&items_) std::vector<JsonValue>(std::move(o.items_)); break;
        case JsonType::Object: new (&members_) std::vector<Member>(std::move(o.members_)); break;
        default: break;
    }
    type_ = o.type_;
    bool_ = o.bool_;
    o.Reset();
}

inline JsonValue::JsonValue(JsonValue&& o) noexcept { TakeFrom(o); }
inline JsonValue::~JsonValue() { Reset(); }

struct ParseError {
    size_t offset = 0;
    int line = 1;
    int column = 1;
    std::string message;
    // "line 3, column 7: <message>"
    std::string Describe() const;
};

// Extensions beyond RFC 8259, all off by default (strict). For hand-written data files.
struct ReadOptions {
    bool comments = false;      // "// to the end of the line" and "/* ... */" count as white space
    bool singleQuotes = false;  // 'text' strings and names, with \' as an escape
};

// Parses one JSON text (surrounding white space allowed, nothing else after it). Nesting deeper than
// `maxDepth` is an error, not a stack overflow.
std::optional<JsonValue> Parse(std::string_view text, ParseError* error = nullptr, int maxDepth = 512);
std::optional<JsonValue> Parse(std::string_view text, const ReadOptions& options, ParseError* error = nullptr,
                               int maxDepth = 512);

struct WriteOptions {
    bool pretty = false;    // two-space indent
    bool asciiOnly = false; // escape every non-ASCII character as \uXXXX
};
std::string Write(const JsonValue& value, const WriteOptions& options = {});

// Shortest round-trip text of a double ("1", "0.1", "1e+300"); "null" for NaN and infinity.
std::string FormatDouble(double d);

// ---- Streaming tokens ----

enum class Token {
    None,
    ObjectStart,
    PropertyName,
    ObjectEnd,
    ArrayStart,
    ArrayEnd,
    Int,      // a number without fraction or exponent that fits in int64
    Double,   // any other number
    String,
    Boolean,
    Null,
    End,      // the end of the text after one complete value
    Error,
};

// Pull reader over one JSON text. Read() advances to the next token; after an Error token, error()
// says what and where, and every further Read() returns Error.
class JsonReader {
public:
    explicit JsonReader(std::string_view text, int maxDepth = 512);
    JsonReader(std::string_view text, int maxDepth, ReadOptions options);
    Token Read();
    Token token() const { return token_; }
    // PropertyName and String: the decoded text. Int and Double: the literal text.
    const std::string& text() const { return text_; }
    int64_t intValue() const { return int_; }
    double doubleValue() const { return double_; }
    bool boolValue() const { return bool_; }
    const ParseError& error() const { return error_; }
    int depth() const { return static_cast<int>(stack_.size()); }

private:
    friend class detail::DomBuilder;
    Token Fail(std::string message);
    void SkipSpace();
    bool ReadString(std::string& out);
    Token ReadNumber();
    Token ReadValue();

    std::string_view src_;
    size_t pos_ = 0;
    int maxDepth_;
    Token token_ = Token::None;
    std::string text_;
    int64_t int_ = 0;
    double double_ = 0;
    bool bool_ = false;
    ParseError error_;
    // Per open container: 'o' or 'a'; and whether a value is expected after a comma/colon.
    std::vector<char> stack_;
    enum class Expect { Value, ValueOrEnd, CommaOrEnd, Key, KeyOrEnd, Colon, Done };
    Expect expect_ = Expect::Value;
    ReadOptions options_;
};

// Push writer producing compact or pretty text. Misuse (a value where a property name is due) is a
// programmer error and asserts.
class JsonWriter {
public:
    explicit JsonWriter(WriteOptions options = {});
    JsonWriter& ObjectStart();
    JsonWriter& ObjectEnd();
    JsonWriter& ArrayStart();
    JsonWriter& ArrayEnd();
    JsonWriter& PropertyName(std::string_view name);
    JsonWriter& String(std::string_view s);
    JsonWriter& Int(int64_t i);
    JsonWriter& UInt(uint64_t i);
    JsonWriter& Double(double d);             // NaN and infinity write null
    JsonWriter& NumberText(std::string_view); // a literal that is already valid JSON number text
    JsonWriter& Bool(bool b);
    JsonWriter& Null();
    JsonWriter& Value(const JsonValue& v);
    const std::string& str() const { return out_; }
    std::string Take() { return std::move(out_); }

private:
    void BeforeValue();
    void Newline();
    WriteOptions options_;
    std::string out_;
    struct Level {
        char kind;      // 'o' or 'a'
        int count = 0;  // members/items written
        bool afterName = false;
    };
    std::vector<Level> levels_;
    bool rootDone_ = false;
};

// Appends `s` as a quoted JSON string literal.
void AppendQuoted(std::string& out, std::string_view s, bool asciiOnly = false);

}  // namespace engine::json
