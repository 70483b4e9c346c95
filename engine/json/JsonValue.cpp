// The document model. Numbers hold their literal text; typed views parse it on demand.
#include <cassert>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/json/Json.h"
#include "engine/json/JsonDetail.h"

namespace engine::json {

namespace {

const JsonValue& SharedNull() {
    static const JsonValue null;
    return null;
}

const std::string& EmptyString() {
    static const std::string empty;
    return empty;
}

// 24 bytes fit the widest 64-bit results, which take 20 characters: "-9223372036854775808" and
// "18446744073709551615". to_chars writes no terminator, so the string is built from the two
// pointers.
template <class T>
std::string IntegerText(T v) {
    char buf[24];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
    assert(ec == std::errc());
    return std::string(buf, ptr);
}

// The literal as an int64 when it is integer text in range.
bool ParseInt64(const std::string& text, int64_t& out) {
    // from_chars stops at the first character that cannot belong to an integer, so ptr == last is
    // what rejects "1.5" and "1e3" instead of reading them as 1. Empty text fails with an error
    // code.
    const char* first = text.data();
    const char* last = first + text.size();
    auto [ptr, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && ptr == last;
}

// Picks up the upper half of the range, 2^63 to 2^64-1, which ParseInt64 refuses. A minus sign is
// not accepted for an unsigned type, so "-1" fails here.
bool ParseUInt64(const std::string& text, uint64_t& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    auto [ptr, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && ptr == last;
}

double ParseDouble(const std::string& text) {
    double d = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    auto [ptr, ec] = std::from_chars(first, last, d);
    // from_chars reports overflow and underflow with the same code and leaves d untouched, so the
    // text itself has to tell them apart: "1e400" becomes infinity and "-1e-400" becomes -0.0.
    if (ec == std::errc::result_out_of_range) {
        const bool negative = !text.empty() && text[0] == '-';
        const bool tiny = !detail::IsHugeNumberText(first, last);
        d = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        return negative ? -d : d;
    }
    return d;
}

}  // namespace

JsonValue::JsonValue(bool b) : type_(JsonType::Bool), bool_(b) {}
JsonValue::JsonValue(int i) : type_(JsonType::Number), text_(IntegerText(i)) {}
JsonValue::JsonValue(int64_t i) : type_(JsonType::Number), text_(IntegerText(i)) {}
JsonValue::JsonValue(uint64_t i) : type_(JsonType::Number), text_(IntegerText(i)) {}
// JSON has no literal for NaN or infinity, so for those no string is constructed and type_ keeps
// its default. text_ shares storage with the other payloads, hence the placement new.
JsonValue::JsonValue(double d) {
    if (std::isfinite(d)) {
        new (&text_) std::string(FormatDouble(d));
        type_ = JsonType::Number;
    }
}
JsonValue::JsonValue(const char* s) : type_(JsonType::String), text_(s ? s : "") {}
JsonValue::JsonValue(std::string s) : type_(JsonType::String), text_(std::move(s)) {}
JsonValue::JsonValue(std::string_view s) : type_(JsonType::String), text_(s) {}

JsonValue JsonValue::MakeArray() {
    JsonValue v;
    new (&v.items_) std::vector<JsonValue>();
    v.type_ = JsonType::Array;
    return v;
}

JsonValue JsonValue::MakeObject() {
    JsonValue v;
    new (&v.members_) std::vector<Member>();
    v.type_ = JsonType::Object;
    return v;
}

// Keeps the literal exactly as given, so "1.50" or a number with more digits than a double holds
// is not altered. Text that fails the number grammar gives a null value.
JsonValue JsonValue::FromNumberText(std::string_view text) {
    bool integer = false;
    if (!detail::IsNumberText(text.data(), text.data() + text.size(), integer)) return JsonValue();
    JsonValue v;
    new (&v.text_) std::string(text);
    // The tag changes after the string exists. If the allocation throws, v is unwound with its old
    // tag, so nobody destroys a string that was not built.
    v.type_ = JsonType::Number;
    return v;
}

// Deep copy: copying a vector runs this constructor again for its elements, so the recursion goes
// as deep as the document is nested. The tag decides which payload is constructed in the shared
// storage.
JsonValue::JsonValue(const JsonValue& o) : bool_(o.bool_) {
    switch (o.type_) {
        case JsonType::String:
        case JsonType::Number: new (&text_) std::string(o.text_); break;
        case JsonType::Array: new (&items_) std::vector<JsonValue>(o.items_); break;
        case JsonType::Object: new (&members_) std::vector<Member>(o.members_); break;
        default: break;
    }
    type_ = o.type_;
}


JsonValue& JsonValue::operator=(const JsonValue& o) {
    if (this != &o) {
        // The copy is complete before the target changes, so a failed allocation leaves the old
        // value intact, and assigning a value from one of its own children works.
        JsonValue copy(o);
        *this = std::move(copy);
    }
    return *this;
}

JsonValue& JsonValue::operator=(JsonValue&& o) noexcept {
    if (this != &o) {
        // `o` may live inside this value's own tree: take it over before dropping the old contents.
        JsonValue keep(std::move(o));
        // With v = std::move(v.At(0)), this step destroys the array that holds o. From here on
        // only keep may be read.
        Reset();
        TakeFrom(keep);
    }
    return *this;
}

// Judges the spelling, not the numeric value: "1.0" and "1e3" are not integers here. The accepted
// range runs from -2^63 to 2^64-1, so a true result does not promise that AsInt64 is exact.
bool JsonValue::IsInteger() const {
    if (type_ != JsonType::Number) return false;
    int64_t i = 0;
    uint64_t u = 0;
    return ParseInt64(text_, i) || ParseUInt64(text_, u);
}

bool JsonValue::AsBool(bool fallback) const { return type_ == JsonType::Bool ? bool_ : fallback; }

int64_t JsonValue::AsInt64(int64_t fallback) const {
    if (type_ != JsonType::Number) return fallback;
    int64_t i = 0;
    // Integer text takes this exact path because a double would lose digits above 2^53:
    // 9007199254740993 would come back as 9007199254740992.
    if (ParseInt64(text_, i)) return i;
    // Fractions truncate toward zero; values beyond the range saturate.
    const double d = ParseDouble(text_);
    // The constant rounds to 2^63 as a double, the first value that does not fit, so >= is the
    // right test. Both limits must be checked before the cast, which is undefined for values out
    // of range.
    if (d >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
    if (d <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(d);
}

// The fallback covers a wrong type, not a wrong range: 3000000000 gives 2147483647. Fractions have
// already been truncated by AsInt64.
int JsonValue::AsInt(int fallback) const {
    if (type_ != JsonType::Number) return fallback;
    const int64_t i = AsInt64(0);
    if (i > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (i < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(i);
}

// A number too large for a double yields infinity, not the fallback.
double JsonValue::AsDouble(double fallback) const {
    return type_ == JsonType::Number ? ParseDouble(text_) : fallback;
}

// No conversion takes place: the number 5 gives the empty string, and its text is reached through
// NumberText. The reference points into this value, so it lasts only until the value is changed or
// destroyed.
const std::string& JsonValue::AsString() const {
    return type_ == JsonType::String ? text_ : EmptyString();
}

const std::string& JsonValue::NumberText() const {
    return type_ == JsonType::Number ? text_ : EmptyString();
}

size_t JsonValue::size() const {
    if (type_ == JsonType::Array) return items_.size();
    if (type_ == JsonType::Object) return members_.size();
    return 0;
}

// A wrong type and an index past the end both give the shared null, so reads need no check
// beforehand. At is the mutable counterpart and requires a valid array index.
const JsonValue& JsonValue::operator[](size_t index) const {
    if (type_ != JsonType::Array || index >= items_.size()) return SharedNull();
    return (items_)[index];
}

JsonValue& JsonValue::At(size_t index) {
    assert(type_ == JsonType::Array && index < items_.size());
    return (items_)[index];
}

// A null turns into an array on its first Append. Because v is taken by value, an element of this
// same array can be passed. The returned reference may dangle after the next Append, when the
// vector grows.
JsonValue& JsonValue::Append(JsonValue v) {
    if (type_ == JsonType::Null) *this = MakeArray();
    assert(type_ == JsonType::Array && "Append on a value that is not an array");
    items_.push_back(std::move(v));
    return items_.back();
}

const std::vector<JsonValue>& JsonValue::Items() const {
    static const std::vector<JsonValue> none;
    return type_ == JsonType::Array ? items_ : none;
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
    const JsonValue* v = Find(key);
    return v ? *v : SharedNull();
}

// Linear scan in stored order. The pointer refers into members_, so adding or removing a member
// can invalidate it.
const JsonValue* JsonValue::Find(std::string_view key) const {
    if (type_ != JsonType::Object) return nullptr;
    for (const Member& m : members_) {
        if (m.first == key) return &m.second;
    }
    return nullptr;
}

// The cast is sound because this overload runs on a non-const object; the const version merely
// added the qualifier.
JsonValue* JsonValue::Find(std::string_view key) {
    return const_cast<JsonValue*>(static_cast<const JsonValue*>(this)->Find(key));
}

JsonValue& JsonValue::Set(std::string_view key, JsonValue v) {
    if (type_ == JsonType::Null) *this = MakeObject();
    assert(type_ == JsonType::Object && "Set on a value that is not an object");
    // Looking the key up first is what keeps keys unique, which Remove and operator== count on. A
    // replaced member keeps its position and a new one goes to the end. The scan makes building an
    // object of n members quadratic.
    if (JsonValue* existing = Find(key)) {
        *existing = std::move(v);
        return *existing;
    }
    members_.emplace_back(std::string(key), std::move(v));
    return members_.back().second;
}

bool JsonValue::Remove(std::string_view key) {
    if (type_ != JsonType::Object) return false;
    for (auto it = members_.begin(); it != members_.end(); ++it) {
        if (it->first == key) {
            // Erasing shifts the later members down, so the order stays but pointers to them no
            // longer match their keys.
            members_.erase(it);
            return true;
        }
    }
    return false;
}

const std::vector<JsonValue::Member>& JsonValue::Members() const {
    static const std::vector<Member> none;
    return type_ == JsonType::Object ? members_ : none;
}

bool JsonValue::operator==(const JsonValue& o) const {
    if (type_ != o.type_) return false;
    switch (type_) {
        case JsonType::Null:
            return true;
        case JsonType::Bool:
            return bool_ == o.bool_;
        case JsonType::String:
            return text_ == o.text_;
        case JsonType::Number: {
            if (text_ == o.text_) return true;
            int64_t a = 0, b = 0;
            const bool ia = ParseInt64(text_, a), ib = ParseInt64(o.text_, b);
            // Integers are compared exactly before doubles come into play, so 9007199254740993 and
            // 9007199254740992 differ although they round to the same double. The unsigned step
            // below does the same above the int64 range.
            if (ia && ib) return a == b;
            uint64_t ua = 0, ub = 0;
            if (ParseUInt64(text_, ua) && ParseUInt64(o.text_, ub)) return ua == ub;
            const double da = ParseDouble(text_), db = ParseDouble(o.text_);
            // "1" and "1.0" meet here and are equal. The finite test keeps 1e400 and 1e500 apart,
            // since both parse to infinity; identical text has already returned true above.
            return std::isfinite(da) && da == db;
        }
        case JsonType::Array:
            return items_ == o.items_;
        case JsonType::Object: {
            const auto& mine = members_;
            const auto& theirs = o.members_;
            // With equal counts and unique keys, finding each of our members on the other side is
            // enough; no reverse check is needed.
            if (mine.size() != theirs.size()) return false;
            for (size_t i = 0; i < mine.size(); ++i) {
                // Same order is the common case; otherwise look the key up (keys are unique).
                const JsonValue* other = theirs[i].first == mine[i].first ? &theirs[i].second
                                                                          : o.Find(mine[i].first);
                if (!other || !(mine[i].second == *other)) return false;
            }
            return true;
        }
    }
    return false;
}

}  // namespace engine::json
