/*
 * Holds one TypeInfo per registered class, found by name or C++ type, and uses it to move values
 * between data and objects. Setters look a field up along the base chain, then call the codec
 * function stored in it, which does the conversion; failures are reported through the BindContext.
 * The text and number helpers at the top serve those codecs. The first Get() registers the
 * engine's own base types, so they are there before any other class names them as a base.
 */
#include "engine/core/TypeRegistry.h"

#include <cctype>
#include <charconv>
#include <cstdlib>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

namespace detail {
namespace {
std::string_view Trim(std::string_view t) {
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
    return t;
}
}  // namespace

// The entire trimmed text must be a number in range: "12" passes, "12abc" and "12.5" fail. The
// integer codec then retries as a double, so "12.5" ends as 12. from_chars accepts no leading
// plus, hence its removal. A partial match may already have written `out`, so use it only on true.
bool ParseInt64(std::string_view text, int64_t& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

bool ParseDouble(std::string_view text, double& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// `out` is left untouched when the text is not one of the four accepted words.
bool ParseBool(std::string_view text, bool& out) {
    text = Trim(text);
    std::string lower;
    for (char c : text) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (lower == "true" || lower == "1") out = true;
    else if (lower == "false" || lower == "0") out = false;
    else return false;
    return true;
}

// An object may be partial: {"x": 5} read over (1, 2, 3) gives (5, 2, 3). An array must have
// exactly n numbers. On failure, elements before the bad one are already written. The name table
// has four rows, so n must not exceed 4.
bool ReadFloatArray(const json::JsonValue& v, float* out, int n) {
    if (v.IsObject()) {
        static const char* names[4][4] = {{"x", "r", nullptr, nullptr}, {"y", "g", nullptr, nullptr},
                                          {"z", "b", nullptr, nullptr}, {"w", "a", nullptr, nullptr}};
        for (int i = 0; i < n; ++i) {
            const json::JsonValue* m = v.Find(names[i][0]);
            if (!m) m = v.Find(names[i][1]);
            if (m && !m->IsNumber()) return false;
            if (m) out[i] = m->AsFloat();
        }
        return true;
    }
    if (!v.IsArray() || static_cast<int>(v.size()) != n) return false;
    for (int i = 0; i < n; ++i) {
        if (!v[i].IsNumber()) return false;
        out[i] = v[i].AsFloat();
    }
    return true;
}

json::JsonValue FloatArray(const float* v, int n) {
    json::JsonValue a = json::JsonValue::MakeArray();
    for (int i = 0; i < n; ++i) a.Append(json::JsonValue(static_cast<double>(v[i])));
    return a;
}
}  // namespace detail

// The nearest class wins when a derived one reuses a base field's name. The result points into a
// vector, so adding fields to that type later can invalidate it.
const FieldInfo* TypeInfo::FindField(std::string_view n) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (auto& f : t->fields)
            if (f.name == n) return &f;
    return nullptr;
}

const std::function<void(void*)>* TypeInfo::FindMethod(std::string_view n) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        auto it = t->methods.find(std::string(n));
        if (it != t->methods.end()) return &it->second;
    }
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo* other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == other) return true;
    return false;
}

void TypeInfo::CollectFields(std::vector<const FieldInfo*>& out) const {
    // The recursion runs before the own fields are added, giving root-class-first order.
    if (base) base->CollectFields(out);
    for (auto& f : fields) out.push_back(&f);
}

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry reg;
    // A plain flag, not a guarded static: registering the engine types calls Get() again.
    static bool initialised = false;
    if (!initialised) {
        initialised = true;
        // Bases come first: Base() looks its argument up in the registry and logs an error if it
        // is not there yet.
        reg.Class<Component>("Component");
        reg.Class<Behaviour>("Behaviour").Base<Component>();
        reg.Class<MonoBehaviour>("MonoBehaviour").Base<Behaviour>();
        // Transform goes in through Entry, so factory, flag and base are set by hand. Its values
        // are properties, not plain fields, so that data goes through the setters and marks the
        // cached world values dirty.
        TypeInfo& t = reg.Entry("Transform", std::type_index(typeid(Transform)));
        t.factory = [] { return std::unique_ptr<Component>(new Transform()); };
        t.isTransform = true;
        t.base = reg.Of<Component>();
        ClassBuilder<Transform>(t)
            .Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition)
            .Property("localRotation", &Transform::localRotation, &Transform::SetLocalRotation)
            .Property("localScale", &Transform::localScale, &Transform::SetLocalScale);
    }
    return reg;
}

// Registering a type again returns its existing entry, which lets a class be extended. A second
// name becomes another key to the same entry, while TypeInfo::name keeps the first.
TypeInfo& TypeRegistry::Entry(std::string name, std::type_index type) {
    auto it = byType_.find(type);
    if (it != byType_.end()) {
        if (it->second->name != name) byName_[name] = it->second;  // an alias
        return *it->second;
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = type;
    TypeInfo* raw = info.get();
    // Entries are held by unique_ptr, so the raw pointers in both maps and in `base` stay valid as
    // types_ grows.
    types_.push_back(std::move(info));
    byName_[name] = raw;
    byType_[type] = raw;
    return *raw;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

// An unknown field is an error here, whereas SetFieldFromText and ReadRecord pass over it.
// `object` must really be of `type`, since the stored functions cast the bare pointer unchecked.
bool TypeRegistry::SetField(const TypeInfo& type, void* object, std::string_view field, const json::JsonValue& v,
                            BindContext& ctx) const {
    const FieldInfo* f = type.FindField(field);
    if (!f) {
        ctx.Error("{} has no field \"{}\"", type.name, field);
        return false;
    }
    // True does not mean error-free: an unresolved object reference logs through ctx, is set to
    // null and still counts as read. Check ctx.errors to notice that.
    if (!f->read(object, v, ctx)) {
        ctx.Error("field {}.{} cannot take the value {}", type.name, field, json::Write(v));
        return false;
    }
    return true;
}

bool TypeRegistry::SetFieldFromText(const TypeInfo& type, void* object, std::string_view field,
                                    std::string_view text, BindContext& ctx) const {
    const FieldInfo* f = type.FindField(field);
    if (!f) return false;  // tables may carry columns the code does not read
    // Types without a text form, such as vectors, refuse every text and end up here as an error.
    if (!f->parse(object, text, ctx)) {
        ctx.Error("field {}.{} cannot take the text \"{}\"", type.name, field, text);
        return false;
    }
    return true;
}

bool TypeRegistry::ReadRecord(const TypeInfo& type, void* object, const json::JsonValue& obj, BindContext& ctx) const {
    if (!obj.IsObject()) {
        ctx.Error("a {} record must be a JSON object", type.name);
        return false;
    }
    bool ok = true;
    for (auto& [key, value] : obj.Members()) {
        const FieldInfo* f = type.FindField(key);
        if (!f) continue;
        if (!f->read(object, value, ctx)) {
            ctx.Error("field {}.{} cannot take the value {}", type.name, key, json::Write(value));
            // Reading goes on after a bad member, so one error does not keep the later fields from
            // loading. Fields absent from the JSON keep their values.
            ok = false;
        }
    }
    return ok;
}

json::JsonValue TypeRegistry::WriteRecord(const TypeInfo& type, const void* object) const {
    json::JsonValue out = json::JsonValue::MakeObject();
    std::vector<const FieldInfo*> fields;
    type.CollectFields(fields);
    // Object references are written as null, so they do not survive a write and read back.
    for (const FieldInfo* f : fields) out.Set(f->name, f->write(object));
    return out;
}

}  // namespace engine
