#pragma once
// JToken: one node of the game's JSON document model, a tree of shared tokens (objects, arrays,
// typed values, null, and JNone, the missing member that knows its name). Every saved JSON text,
// server and plug-in reply and configuration file is parsed into it and written from it.
//
// Ownership: tokens live in std::shared_ptr (always: make_shared or the factories); a collection holds
// references to its tokens and storing never copies, so one token may sit in several places. The
// caller holds the root. Accessors come in three families: As* raise JInvalidTypeException, Get* give
// no value, Opt*(def) give the default; Get* and Opt* never raise. Main thread only.
//
// This header also holds JCollection (base of JObject and JArray), JNull, JNone and JTokenArg (the
// implicit conversions of plain values into tokens).
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "foundation/json/JsonException.h"

namespace engine::json {
class JsonReader;
}

namespace QuibPlugin::Data::Json {

enum class JType : int32_t { None = 0, Null = 1, Bool = 2, Number = 3, String = 4, Object = 5, Array = 6 };
// "None", "Null", "Bool", "Number", "String", "Object", "Array".
std::string_view JTypeName(JType type);

class JToken;
class JValue;
class JCollection;
class JObject;
class JArray;
class JsonTextWriter;
class JTokenArg;
using JTokenPtr = std::shared_ptr<JToken>;
using JValuePtr = std::shared_ptr<JValue>;
using JCollectionPtr = std::shared_ptr<JCollection>;
using JObjectPtr = std::shared_ptr<JObject>;
using JArrayPtr = std::shared_ptr<JArray>;

// The plain value a JValue holds.
using JPlainValue = std::variant<bool, int32_t, int64_t, float, double, std::string>;

// Something that can give itself as a JSON object (records saved as JSON).
class IToJson {
public:
    virtual ~IToJson() = default;
    virtual JObjectPtr ToJson() const = 0;
};

class JToken : public std::enable_shared_from_this<JToken> {
public:
    virtual ~JToken() = default;
    JToken(const JToken&) = delete;
    JToken& operator=(const JToken&) = delete;

    JType Type() const { return type_; }
    // The member name under which the token was last stored into an object; empty for array elements
    // and free tokens. A JNone's name is the missing name or path.
    const std::string& Name() const { return name_; }

    // Value tokens compare by class and value; JNull equals JNull, JNone equals JNone; collections by
    // identity.
    virtual bool Equals(const JToken& other) const { return this == &other; }
    virtual size_t GetHashCode() const;
    // Collections, JNull and JNone: compact JSON text. Values: their plain text (not JSON).
    virtual std::string ToString() const;
    // Pretty JSON text (one member or element per line, a tab per level).
    std::string ToFormatString() const;
    virtual void Write(JsonTextWriter& writer) const = 0;

    // ---- As: raise JInvalidTypeException naming the member ----
    virtual std::string AsString() const;
    virtual bool AsBool() const;
    virtual int32_t AsInt() const;
    virtual int64_t AsLong() const;
    virtual float AsFloat() const;
    virtual double AsDouble() const;
    virtual JPlainValue AsValue() const;
    virtual JObjectPtr AsObject() const;
    virtual JArrayPtr AsArray() const;
    virtual JCollectionPtr AsCollection() const;

    // ---- Get: no value ----
    virtual std::optional<std::string> GetString() const { return std::nullopt; }
    virtual std::optional<bool> GetBool() const { return std::nullopt; }
    virtual std::optional<int32_t> GetInt() const { return std::nullopt; }
    virtual std::optional<int64_t> GetLong() const { return std::nullopt; }
    virtual std::optional<float> GetFloat() const { return std::nullopt; }
    virtual std::optional<double> GetDouble() const { return std::nullopt; }
    virtual std::optional<JPlainValue> GetValue() const { return std::nullopt; }
    virtual JObjectPtr GetObject() const { return nullptr; }
    virtual JArrayPtr GetArray() const { return nullptr; }
    virtual JCollectionPtr GetCollection() const { return nullptr; }

    // ---- Opt: the default ----
    virtual std::string OptString(std::string def) const { return def; }
    virtual bool OptBool(bool def) const { return def; }
    virtual int32_t OptInt(int32_t def) const { return def; }
    virtual int64_t OptLong(int64_t def) const { return def; }
    virtual float OptFloat(float def) const { return def; }
    virtual double OptDouble(double def) const { return def; }
    virtual JPlainValue OptValue(JPlainValue def) const { return def; }
    virtual JObjectPtr OptObject(JObjectPtr def) const { return def; }
    virtual JArrayPtr OptArray(JArrayPtr def) const { return def; }
    virtual JCollectionPtr OptCollection(JCollectionPtr def) const { return def; }
    // The same with an empty text, or a new empty object or array, when there is none.
    std::string OptString() const { return OptString(std::string()); }
    JObjectPtr OptObject() const;
    JArrayPtr OptArray() const;
    JCollectionPtr OptCollection() const;

    // ---- Indexers and path ----
    // Object member by name (JNone when missing) or array element by index. Other tokens raise.
    virtual JTokenPtr Item(std::string_view name) const;
    virtual JTokenPtr Item(int index) const;
    JTokenPtr operator[](std::string_view name) const { return Item(name); }
    JTokenPtr operator[](int index) const { return Item(index); }
    virtual void Set(std::string_view name, JTokenArg value);
    virtual void Set(int index, JTokenArg value);
    virtual int Count() const;
    // A dotted path of names ("a.b.3") walked from a collection; other tokens give a JNone named `path`.
    virtual JTokenPtr Get(std::string_view path) const;

    // ---- Tests ----
    bool Is(JType type) const { return type_ == type; }
    bool IsNone() const { return type_ == JType::None; }
    bool IsNull() const { return type_ == JType::Null; }
    bool IsBool() const { return type_ == JType::Bool; }
    bool IsNumber() const { return type_ == JType::Number; }
    bool IsString() const { return type_ == JType::String; }
    bool IsObject() const { return type_ == JType::Object; }
    bool IsArray() const { return type_ == JType::Array; }
    bool IsValid() const { return type_ != JType::None && type_ != JType::Null; }
    bool IsValue() const { return type_ == JType::Bool || type_ == JType::Number || type_ == JType::String; }

    template <class T>
    T AsEnum() const {
        return static_cast<T>(AsInt());
    }
    template <class T>
    T OptEnum(T def) const {
        return static_cast<T>(OptInt(static_cast<int32_t>(def)));
    }
    // Like GetInt, as the enumeration.
    template <class T>
    std::optional<T> GetEnum() const {
        std::optional<int32_t> v = GetInt();
        if (!v) return std::nullopt;
        return static_cast<T>(*v);
    }

    // ---- Parsing ----
    // The object or array that `json` holds; null for empty or white-space text. Malformed text, or
    // a root that is neither object nor array, raises JsonException. Text after the root is ignored.
    // Comments and single-quoted strings are accepted.
    static JTokenPtr Parse(std::string_view json);
    // Parse, or `def` on any failure (a null text included).
    static JTokenPtr OptParse(std::string_view json, JTokenPtr def);
    static JTokenPtr OptParse(const char* json, JTokenPtr def);
    // The token that starts at the reader's current token (reading the rest of a container); null for
    // a token that starts no value. Raises JsonException when the reader reports malformed text.
    static JTokenPtr ParseToken(engine::json::JsonReader& reader);

    // A token for a plain value, a token (itself) or an enumerable (an array of Create of each
    // element); anything else raises JInvalidTypeException ("Can not cast from X to JToken!").
    template <class T>
    static JTokenPtr Create(const T& value);

    // Same reference, or both non-null and Equals.
    static bool Equal(const JTokenPtr& lhs, const JTokenPtr& rhs);

protected:
    explicit JToken(JType type) : type_(type) {}
    JToken(JType type, std::string name) : type_(type), name_(std::move(name)) {}

private:
    friend class JObject;
    friend class ModelParser;
    static JTokenPtr MakeArray(std::vector<JTokenPtr> items);
    static std::string DemangledName(const std::type_info& type);

    JType type_;
    std::string name_;
};

// Hash and equality for unordered containers keyed by tokens, with the model's equality.
struct JTokenHash {
    size_t operator()(const JTokenPtr& t) const { return t ? t->GetHashCode() : 0; }
};
struct JTokenEqual {
    bool operator()(const JTokenPtr& a, const JTokenPtr& b) const { return JToken::Equal(a, b); }
};

// The JSON null.
class JNull final : public JToken {
public:
    JNull() : JToken(JType::Null) {}
    bool Equals(const JToken& other) const override { return other.Type() == JType::Null; }
    size_t GetHashCode() const override { return 0; }
    void Write(JsonTextWriter& writer) const override;
};

// A missing object member (or path): reads as nothing, writes as null.
class JNone final : public JToken {
public:
    explicit JNone(std::string name);
    bool Equals(const JToken& other) const override { return other.Type() == JType::None; }
    size_t GetHashCode() const override { return 0; }
    void Write(JsonTextWriter& writer) const override;
};

// Base of JObject and JArray.
class JCollection : public JToken {
public:
    using JToken::OptCollection;
    JCollectionPtr AsCollection() const override { return Self(); }
    JCollectionPtr GetCollection() const override { return Self(); }
    JCollectionPtr OptCollection(JCollectionPtr) const override { return Self(); }
    JTokenPtr Get(std::string_view path) const override;

protected:
    using JToken::JToken;

private:
    JCollectionPtr Self() const;
};

// A plain value, a token, or null, where a token is expected: int (and smaller) gives JInt, long
// JLong, float JFloat, double JDouble, bool JBool, text JString; a null token or text, nullptr and an
// empty optional give JNull.
class JTokenArg {
public:
    JTokenArg(std::nullptr_t);  // NOLINT
    template <class T>
        requires std::is_convertible_v<T*, JToken*>
    JTokenArg(std::shared_ptr<T> token) : token_(std::move(token)) {  // NOLINT
        if (!token_) token_ = MakeNull();
    }
    JTokenArg(bool value);  // NOLINT
    template <std::integral T>
        requires(!std::is_same_v<T, bool> && !std::is_same_v<T, char> && !std::is_same_v<T, char8_t> &&
                 !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t> && !std::is_same_v<T, wchar_t>)
    JTokenArg(T value)  // NOLINT
        : token_(sizeof(T) < sizeof(int32_t) || (sizeof(T) == sizeof(int32_t) && std::is_signed_v<T>)
                     ? MakeInt(static_cast<int32_t>(value))
                     : MakeLong(static_cast<int64_t>(value))) {}
    JTokenArg(float value);              // NOLINT
    JTokenArg(double value);             // NOLINT
    JTokenArg(const char* text);         // NOLINT
    JTokenArg(std::string_view text);    // NOLINT
    JTokenArg(const std::string& text);  // NOLINT
    JTokenArg(std::string&& text);       // NOLINT
    template <class T>
    JTokenArg(const std::optional<T>& value)  // NOLINT
        : JTokenArg(value ? JTokenArg(*value) : JTokenArg(nullptr)) {}

    const JTokenPtr& token() const { return token_; }
    JTokenPtr Take() && { return std::move(token_); }

private:
    static JTokenPtr MakeNull();
    static JTokenPtr MakeInt(int32_t value);
    static JTokenPtr MakeLong(int64_t value);
    JTokenPtr token_;
};

template <class T>
JTokenPtr JToken::Create(const T& value) {
    if constexpr (std::is_constructible_v<JTokenArg, const T&>) {
        return JTokenArg(value).Take();
    } else if constexpr (std::ranges::input_range<const T>) {
        std::vector<JTokenPtr> items;
        if constexpr (std::ranges::sized_range<const T>) items.reserve(std::ranges::size(value));
        for (const auto& item : value) items.push_back(Create(item));
        return MakeArray(std::move(items));
    } else {
        throw JInvalidTypeException::CastFailure(DemangledName(typeid(T)), "JToken");
    }
}

}  // namespace QuibPlugin::Data::Json
