#pragma once
// JObject: a JSON object, members in the order in which their names were first stored. Storing
// never copies a token; it renames it (its Name becomes the member name), but the object's own key
// decides what is written, so a token shared under two names is still written under each. Reading a
// missing name gives a new JNone of that name, never stored. Owned like every token (shared); main
// thread only; do not change an object while iterating it.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/json/JToken.h"
#include "foundation/json/NameIndex.h"

namespace QuibPlugin::Data::Json {

class JObject final : public JCollection, public IToJson {
public:
    using Member = std::pair<std::string, JTokenPtr>;
    using JToken::OptObject;

    JObject() : JCollection(JType::Object) {}

    JObjectPtr AsObject() const override { return Self(); }
    JObjectPtr GetObject() const override { return Self(); }
    JObjectPtr OptObject(JObjectPtr) const override { return Self(); }
    JObjectPtr ToJson() const override { return Self(); }

    // The member, or a new JNone named `name`.
    JTokenPtr Item(std::string_view name) const override;
    // The member named by the index's decimal text.
    JTokenPtr Item(int index) const override;
    // A null token is stored as a new JNull; an existing name keeps its place; a new one goes last.
    void Set(std::string_view name, JTokenArg value) override;
    void Set(int index, JTokenArg value) override;
    void Add(std::string_view name, JTokenArg value) { Set(name, std::move(value)); }
    int Count() const override { return static_cast<int>(members_.size()); }

    bool ContainsKey(std::string_view name) const { return Find(name) >= 0; }
    std::vector<std::string> Keys() const;
    bool Remove(std::string_view name);
    void Clear();
    const std::vector<Member>& Members() const { return members_; }
    std::vector<Member>::const_iterator begin() const { return members_.begin(); }
    std::vector<Member>::const_iterator end() const { return members_.end(); }

    void Write(JsonTextWriter& writer) const override;

    // JToken::Parse when it gives an object; else null. Raises as JToken::Parse does.
    static JObjectPtr Parse(std::string_view json);
    // The parsed object, or `def` on any failure or when the text holds no object.
    static JObjectPtr OptParse(std::string_view json, JObjectPtr def);
    static JObjectPtr OptParse(const char* json, JObjectPtr def);
    // The same with a new empty object in place of `def`.
    static JObjectPtr OptParse(std::string_view json);
    static JObjectPtr OptParse(const char* json);

private:
    friend class ModelParser;
    // Objects up to this size are searched in order; larger ones keep a name index.
    static constexpr size_t kIndexFrom = 12;
    JObjectPtr Self() const;
    long Find(std::string_view name) const;
    void Reindex();

    std::vector<Member> members_;
    // Kept only for objects with many members (small ones search the list).
    NameIndex index_;
};

}  // namespace QuibPlugin::Data::Json
