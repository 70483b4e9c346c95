/*
 * Supplies the bodies that the value tokens keep out of line: equality, hashing, text and writing,
 * plus the parsing accessors of string tokens. ToString and Write are separate paths: Write hands
 * the plain value to a JsonTextWriter, which picks the JSON text, while ToString asks NumberFormat
 * for floating-point and bool text. Equality compares the exact dynamic type before the value, so
 * no numeric conversion takes part.
 */
#include "foundation/json/JValue.h"

#include <charconv>
#include <functional>

#include "foundation/json/JsonTextWriter.h"
#include "foundation/json/NumberFormat.h"

namespace QuibPlugin::Data::Json {

// ---- JBool ----

bool JBool::Equals(const JToken& other) const {
    return typeid(other) == typeid(JBool) && static_cast<const JBool&>(other).value == value;
}
size_t JBool::GetHashCode() const { return std::hash<bool>()(value); }
std::string JBool::ToString() const { return NumberFormat::BoolText(value); }
void JBool::Write(JsonTextWriter& writer) const { writer.Bool(value); }

// ---- Numbers ----

template <class T>
size_t JNumber<T>::GetHashCode() const {
    return std::hash<T>()(value);
}

template <class T>
std::string JNumber<T>::ToString() const {
    if constexpr (std::is_integral_v<T>) {
        // Twenty characters hold the longest 64-bit text, -9223372036854775808, so 24 leave
        // to_chars room and ec needs no check.
        char buf[24];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
        return std::string(buf, end);
    } else {
        return NumberFormat::ToText(value);
    }
}

template <class T>
void JNumber<T>::Write(JsonTextWriter& writer) const {
    if constexpr (std::is_same_v<T, float>) {
        writer.Float(value);
    } else if constexpr (std::is_same_v<T, double>) {
        writer.Double(value);
    } else {
        writer.Int(value);
    }
}

// The header declares these four as extern templates and the member bodies live here, so a further
// number type needs a line in both places or it will not link.
template class JNumber<int32_t>;
template class JNumber<int64_t>;
template class JNumber<float>;
template class JNumber<double>;

// ---- JString ----

bool JString::Equals(const JToken& other) const {
    return typeid(other) == typeid(JString) && static_cast<const JString&>(other).value == value;
}
size_t JString::GetHashCode() const { return std::hash<std::string>()(value); }
void JString::Write(JsonTextWriter& writer) const { writer.String(value); }

int32_t JString::OptInt(int32_t def) const { return NumberFormat::ParseInt(value).value_or(def); }
int64_t JString::OptLong(int64_t def) const { return NumberFormat::ParseLong(value).value_or(def); }
float JString::OptFloat(float def) const { return NumberFormat::ParseFloat(value).value_or(def); }
double JString::OptDouble(double def) const { return NumberFormat::ParseDouble(value).value_or(def); }
bool JString::OptBool(bool def) const { return NumberFormat::ParseBool(value).value_or(def); }

}  // namespace QuibPlugin::Data::Json
