#pragma once
// JValue: the typed value tokens of the JSON model (JBool, JInt, JLong, JFloat, JDouble, JString).
// Each holds its plain value in the public field `value`. Number tokens answer every numeric accessor,
// converting (integers widen with their sign and narrow to their low 32 bits; floating point
// truncates toward zero into integers, clamped to the target's range, NaN giving 0). A JString
// answers the numeric Opt accessors by parsing its text in the current language's number format.
// Owned like every token (shared); main thread only.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "foundation/json/JToken.h"

namespace QuibPlugin::Data::Json {

// A number converted to another number type by the model's rules.
template <class To, class From>
To ConvertNumber(From v) {
    if constexpr (std::is_integral_v<To> && std::is_floating_point_v<From>) {
        if (std::isnan(v)) return 0;
        // Both limits of a signed integer type are powers of two, so these comparisons are exact.
        const From lo = static_cast<From>(std::numeric_limits<To>::min());
        const From hi = -lo;
        if (v <= lo) return std::numeric_limits<To>::min();
        if (v >= hi) return std::numeric_limits<To>::max();
        return static_cast<To>(v);
    } else if constexpr (std::is_same_v<To, float> && std::is_same_v<From, double>) {
        // Beyond the float range the cast is undefined; IEEE rounding gives the largest float up to
        // half a unit above it, infinity beyond.
        constexpr double kMax = std::numeric_limits<float>::max();
        constexpr double kEdge = kMax + 10141204801825835211973625643008.0;  // + 2^103
        if (std::isnan(v) || std::fabs(v) <= kMax) return static_cast<float>(v);
        if (std::fabs(v) < kEdge) return v < 0 ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
        return v < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    } else {
        return static_cast<To>(v);
    }
}

class JValue : public JToken {
public:
    using JToken::OptValue;
    virtual JPlainValue Value() const = 0;
    JPlainValue AsValue() const override { return Value(); }
    std::optional<JPlainValue> GetValue() const override { return Value(); }
    JPlainValue OptValue(JPlainValue) const override { return Value(); }

protected:
    using JToken::JToken;
};

class JBool final : public JValue {
public:
    using JToken::OptString;
    explicit JBool(bool v) : JValue(JType::Bool), value(v) {}
    JPlainValue Value() const override { return value; }
    bool Equals(const JToken& other) const override;
    size_t GetHashCode() const override;
    std::string ToString() const override;
    void Write(JsonTextWriter& writer) const override;
    bool AsBool() const override { return value; }
    std::optional<bool> GetBool() const override { return value; }
    bool OptBool(bool) const override { return value; }
    std::string OptString(std::string) const override { return ToString(); }

    bool value;
};

// The four number tokens share one shape.
template <class T>
class JNumber : public JValue {
public:
    using JToken::OptString;
    JPlainValue Value() const override { return value; }
    bool Equals(const JToken& other) const override {
        return typeid(other) == typeid(*this) && static_cast<const JNumber&>(other).value == value;
    }
    size_t GetHashCode() const override;
    std::string ToString() const override;
    void Write(JsonTextWriter& writer) const override;

    int32_t AsInt() const override { return ConvertNumber<int32_t>(value); }
    int64_t AsLong() const override { return ConvertNumber<int64_t>(value); }
    float AsFloat() const override { return ConvertNumber<float>(value); }
    double AsDouble() const override { return ConvertNumber<double>(value); }
    std::optional<int32_t> GetInt() const override { return AsInt(); }
    std::optional<int64_t> GetLong() const override { return AsLong(); }
    std::optional<float> GetFloat() const override { return AsFloat(); }
    std::optional<double> GetDouble() const override { return AsDouble(); }
    int32_t OptInt(int32_t) const override { return AsInt(); }
    int64_t OptLong(int64_t) const override { return AsLong(); }
    float OptFloat(float) const override { return AsFloat(); }
    double OptDouble(double) const override { return AsDouble(); }
    std::string OptString(std::string) const override { return ToString(); }

    T value;

protected:
    explicit JNumber(T v) : JValue(JType::Number), value(v) {}
};

class JInt final : public JNumber<int32_t> {
public:
    explicit JInt(int32_t v) : JNumber(v) {}
};
class JLong final : public JNumber<int64_t> {
public:
    explicit JLong(int64_t v) : JNumber(v) {}
};
class JFloat final : public JNumber<float> {
public:
    explicit JFloat(float v) : JNumber(v) {}
};
class JDouble final : public JNumber<double> {
public:
    explicit JDouble(double v) : JNumber(v) {}
};

extern template class JNumber<int32_t>;
extern template class JNumber<int64_t>;
extern template class JNumber<float>;
extern template class JNumber<double>;

class JString final : public JValue {
public:
    using JToken::OptString;
    explicit JString(std::string v) : JValue(JType::String), value(std::move(v)) {}
    JPlainValue Value() const override { return value; }
    bool Equals(const JToken& other) const override;
    size_t GetHashCode() const override;
    std::string ToString() const override { return value; }
    void Write(JsonTextWriter& writer) const override;

    std::string AsString() const override { return value; }
    std::optional<std::string> GetString() const override { return value; }
    std::string OptString(std::string) const override { return value; }
    // The text parsed in the current language's number format; `def` when it does not parse.
    int32_t OptInt(int32_t def) const override;
    int64_t OptLong(int64_t def) const override;
    float OptFloat(float def) const override;
    double OptDouble(double def) const override;
    // "true" or "false" in any case, white space around; else `def`.
    bool OptBool(bool def) const override;

    std::string value;  // UTF-8
};

}  // namespace QuibPlugin::Data::Json
