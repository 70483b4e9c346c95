/*
 * Gives a list of shared tokens its checked indexing, search, writing and parsing. Access by
 * integer passes one range check before the list is touched, and the overloads that take text turn
 * it into an integer first and then join that path. New values arrive as JTokenArg, which turns
 * null into a JNull, so writing calls each element without a null test. Parsing is left to JToken,
 * and its result is narrowed to an array.
 */
#include "foundation/json/JArray.h"

#include <algorithm>

#include "foundation/json/JValue.h"
#include "foundation/json/JsonTextWriter.h"
#include "foundation/json/NumberFormat.h"

namespace QuibPlugin::Data::Json {

// In a const method shared_from_this yields a pointer to const, hence the const cast. A shared_ptr
// must already own the array, so this cannot serve a stack object or a constructor.
JArrayPtr JArray::Self() const {
    return std::static_pointer_cast<JArray>(std::const_pointer_cast<JToken>(shared_from_this()));
}

void JArray::CheckIndex(long long index, long long limit) const {
    if (index < 0 || index >= limit) throw JIndexOutOfRangeException(*this, index);
}

void JArray::CopyTo(std::span<JTokenPtr> array, int arrayIndex) const {
    // With 5 slots and arrayIndex 3 the room is 2, so three items raise before anything is copied.
    // An empty array may be copied to the very end of the span.
    const long long room = static_cast<long long>(array.size()) - arrayIndex;
    if (arrayIndex < 0 || room < static_cast<long long>(items_.size()))
        throw JIndexOutOfRangeException(*this, arrayIndex);
    std::copy(items_.begin(), items_.end(), array.begin() + arrayIndex);
}

JTokenPtr JArray::Item(int index) const {
    CheckIndex(index, Count());
    return items_[static_cast<size_t>(index)];
}

JTokenPtr JArray::Item(std::string_view name) const {
    const std::optional<int32_t> index = NumberFormat::ParseInt(name);
    if (!index) throw JInvalidTypeException(*this, "Get[string]");
    return Item(*index);
}

void JArray::Set(int index, JTokenArg value) {
    CheckIndex(index, Count());
    items_[static_cast<size_t>(index)] = std::move(value).Take();
}

void JArray::Set(std::string_view name, JTokenArg value) {
    const std::optional<int32_t> index = NumberFormat::ParseInt(name);
    if (!index) throw JInvalidTypeException(*this, "Set[string]");
    Set(*index, std::move(value));
}

void JArray::Add(JTokenArg item) { items_.push_back(std::move(item).Take()); }

void JArray::Insert(int index, JTokenArg item) {
    // An index equal to Count is allowed and appends; 1LL widens the sum so that it cannot
    // overflow int.
    CheckIndex(index, Count() + 1LL);
    items_.insert(items_.begin() + index, std::move(item).Take());
}

void JArray::RemoveAt(int index) {
    CheckIndex(index, Count());
    items_.erase(items_.begin() + index);
}

int JArray::IndexOf(const JTokenPtr& item) const {
    for (size_t i = 0; i < items_.size(); ++i) {
        if (JToken::Equal(items_[i], item)) return static_cast<int>(i);
    }
    return -1;
}

bool JArray::Remove(const JTokenPtr& item) {
    const int i = IndexOf(item);
    if (i < 0) return false;
    items_.erase(items_.begin() + i);
    return true;
}

void JArray::Write(JsonTextWriter& writer) const {
    writer.ArrayStart();
    for (const JTokenPtr& t : items_) t->Write(writer);
    writer.ArrayEnd();
}

JArrayPtr JArray::Parse(std::string_view json) { return std::dynamic_pointer_cast<JArray>(JToken::Parse(json)); }

JArrayPtr JArray::OptParse(std::string_view json, JArrayPtr def) {
    // The null default makes a failed parse and a root that is an object look alike, so both end
    // in def.
    JArrayPtr a = std::dynamic_pointer_cast<JArray>(JToken::OptParse(json, nullptr));
    return a ? a : def;
}

JArrayPtr JArray::OptParse(const char* json, JArrayPtr def) {
    if (!json) return def;
    return OptParse(std::string_view(json), std::move(def));
}

JArrayPtr JArray::OptParse(std::string_view json) { return OptParse(json, std::make_shared<JArray>()); }
JArrayPtr JArray::OptParse(const char* json) { return OptParse(json, std::make_shared<JArray>()); }

}  // namespace QuibPlugin::Data::Json
