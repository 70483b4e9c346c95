/*
 * Stores named tokens in one vector, in order of first storing, and finds them by scanning it or,
 * once there are kIndexFrom members, through an index of positions in that vector. Lookup, storing
 * and removal all go through Find, so the index must match the vector after every change. Access
 * by integer is access by name with the number's decimal text. Parsing is left to JToken, and its
 * result is narrowed to an object.
 */
#include "foundation/json/JObject.h"

#include <charconv>

#include "foundation/json/JValue.h"
#include "foundation/json/JsonTextWriter.h"

namespace QuibPlugin::Data::Json {

namespace {

std::string IndexName(int index) {
    // The longest int, -2147483648, takes 11 characters, so to_chars cannot run out of room here
    // and ec needs no test.
    char buf[16];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, index);
    return std::string(buf, end);
}

}  // namespace

JObjectPtr JObject::Self() const {
    return std::static_pointer_cast<JObject>(std::const_pointer_cast<JToken>(shared_from_this()));
}

long JObject::Find(std::string_view name) const {
    if (index_.Active()) return index_.Find(members_.data(), name);
    for (size_t i = 0; i < members_.size(); ++i) {
        if (members_[i].first == name) return static_cast<long>(i);
    }
    return -1;
}

void JObject::Reindex() {
    // Resetting first leaves a small object without an index, so Find goes back to scanning:
    // removing one of 12 members leaves 11 and drops the index.
    index_.Reset();
    if (members_.size() >= kIndexFrom) index_.Build(members_.data(), members_.size());
}

JTokenPtr JObject::Item(std::string_view name) const {
    const long i = Find(name);
    if (i < 0) return std::make_shared<JNone>(std::string(name));
    return members_[static_cast<size_t>(i)].second;
}

JTokenPtr JObject::Item(int index) const { return Item(IndexName(index)); }

void JObject::Set(std::string_view name, JTokenArg value) {
    JTokenPtr token = std::move(value).Take();
    token->name_ = std::string(name);
    const long i = Find(name);
    if (i >= 0) {
        members_[static_cast<size_t>(i)].second = std::move(token);
        return;
    }
    members_.emplace_back(std::string(name), std::move(token));
    // The member is already appended, so the size passed on counts it. The twelfth member builds
    // the index from the whole list; later ones are added singly.
    if (index_.Active()) {
        index_.Add(members_.size(), NameIndex::Hash(members_.back().first));
    } else if (members_.size() >= kIndexFrom) {
        Reindex();
    }
}

void JObject::Set(int index, JTokenArg value) { Set(IndexName(index), std::move(value)); }

std::vector<std::string> JObject::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(members_.size());
    for (const Member& m : members_) keys.push_back(m.first);
    return keys;
}

bool JObject::Remove(std::string_view name) {
    const long i = Find(name);
    if (i < 0) return false;
    members_.erase(members_.begin() + i);
    // Erasing moves the later members down one place, which makes the positions held by the index
    // stale, so it is built anew.
    if (index_.Active()) Reindex();
    return true;
}

void JObject::Clear() {
    members_.clear();
    index_.Reset();
}

void JObject::Write(JsonTextWriter& writer) const {
    writer.ObjectStart();
    // The member's own key: a shared token's Name may be the name of another place.
    for (const Member& m : members_) {
        writer.PropertyName(m.first);
        m.second->Write(writer);
    }
    writer.ObjectEnd();
}

JObjectPtr JObject::Parse(std::string_view json) {
    return std::dynamic_pointer_cast<JObject>(JToken::Parse(json));
}

JObjectPtr JObject::OptParse(std::string_view json, JObjectPtr def) {
    JObjectPtr o = std::dynamic_pointer_cast<JObject>(JToken::OptParse(json, nullptr));
    return o ? o : def;
}

JObjectPtr JObject::OptParse(const char* json, JObjectPtr def) {
    // A string_view must not be built from a null pointer, so null text is answered before the
    // conversion.
    if (!json) return def;
    return OptParse(std::string_view(json), std::move(def));
}

JObjectPtr JObject::OptParse(std::string_view json) { return OptParse(json, std::make_shared<JObject>()); }
JObjectPtr JObject::OptParse(const char* json) { return OptParse(json, std::make_shared<JObject>()); }

}  // namespace QuibPlugin::Data::Json
