#pragma once
// The type registry and field binder. C++ has no reflection, so every class that data files name
// registers itself: its class name, its base, a factory (for components), its fields (name, type,
// member) and its callable no-argument methods (for invocation and messages by name).
//
// One binder serves every data path: template and scene fields (JSON values, with references to other
// objects of the template by path and to assets by resource path), XML table rows (attributes as
// text), and plain JSON records (read and written).
//
//   TypeRegistry::Get().Class<Enemy>("Enemy").Base<MonoBehaviour>()
//       .Field("speed", &Enemy::speed).Field("target", &Enemy::target).Method("Fire", &Enemy::Fire);
//
// Registration happens at start-up on the main thread; lookups are read-only afterwards.
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Decimal.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/json/Json.h"
#include "engine/math/Math.h"

namespace engine {

class Component;
template <class T> std::unique_ptr<T> MakeComponent();  // engine/core/Component.h
class GameObject;

// Base of loadable assets (sprites, clips, templates, texts, ...). Shared, immutable once loaded.
class Asset {
public:
    virtual ~Asset() = default;
    const std::string& path() const { return path_; }
    void SetPath(std::string p) { path_ = std::move(p); }

private:
    std::string path_;
};

// What a field read needs besides the value: how to find objects and assets, and where errors go.
struct BindContext {
    // Resolves a reference path to an object of the template/scene being built (a GameObject; the
    // codec then picks the component). Null function or null result: unresolved.
    std::function<GameObject*(std::string_view path)> resolveObject;
    // Loads an asset by resource path for the wanted asset type.
    std::function<std::shared_ptr<Asset>(std::string_view path, std::type_index type)> resolveAsset;
    // Where this value comes from ("UI/Shop.json: /Canvas/Button.m_Text"), for error messages.
    std::string where;
    int errors = 0;
    template <class... A>
    void Error(fmt::format_string<A...> f, A&&... a) {
        ++errors;
        Log::Error("binder", "{}: {}", where, fmt::format(f, std::forward<A>(a)...));
    }
};

// How a field type reads from JSON, writes to JSON and parses from text (XML attributes).
// Specialise it for further types (modules do, for their asset and value types).
template <class T, class Enable = void>
struct FieldCodec;

namespace detail {
bool ParseInt64(std::string_view text, int64_t& out);
bool ParseDouble(std::string_view text, double& out);  // culture-independent
bool ParseBool(std::string_view text, bool& out);       // true/false/1/0, any case
bool ReadFloatArray(const json::JsonValue& v, float* out, int n);
json::JsonValue FloatArray(const float* v, int n);
}  // namespace detail

template <>
struct FieldCodec<bool> {
    static bool Read(const json::JsonValue& v, bool& out, BindContext&) {
        if (v.IsBool()) { out = v.AsBool(); return true; }
        if (v.IsNumber()) { out = v.AsDouble() != 0; return true; }
        return false;
    }
    static json::JsonValue Write(const bool& v) { return json::JsonValue(v); }
    static bool Parse(std::string_view t, bool& out, BindContext&) { return detail::ParseBool(t, out); }
};

// Integers: a value outside the field's range is refused (the field keeps its value), never wrapped.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static bool FromInt64(int64_t i, T& out) {
        if constexpr (std::is_signed_v<T>) {
            if (i < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                i > static_cast<int64_t>(std::numeric_limits<T>::max()))
                return false;
        } else {
            if (i < 0 || static_cast<uint64_t>(i) > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
        }
        out = static_cast<T>(i);
        return true;
    }
    static bool FromDouble(double d, T& out) {
        if (!(d >= -9.2e18 && d <= 9.2e18)) return false;  // also NaN
        return FromInt64(static_cast<int64_t>(d), out);
    }
    static bool Read(const json::JsonValue& v, T& out, BindContext&) {
        if (v.IsBool()) { out = v.AsBool() ? 1 : 0; return true; }
        if (!v.IsNumber()) return false;
        return v.IsInteger() ? FromInt64(v.AsInt64(), out) : FromDouble(v.AsDouble(), out);
    }
    static json::JsonValue Write(const T& v) {
        if constexpr (std::is_signed_v<T>) return json::JsonValue(static_cast<int64_t>(v));
        else return json::JsonValue(static_cast<uint64_t>(v));
    }
    static bool Parse(std::string_view t, T& out, BindContext&) {
        int64_t i;
        if (detail::ParseInt64(t, i)) return FromInt64(i, out);
        double d;
        if (detail::ParseDouble(t, d)) return FromDouble(d, out);
        return false;
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static bool Read(const json::JsonValue& v, T& out, BindContext&) {
        if (!v.IsNumber()) return false;
        out = static_cast<T>(v.AsInt64());
        return true;
    }
    static json::JsonValue Write(const T& v) { return json::JsonValue(static_cast<int64_t>(v)); }
    static bool Parse(std::string_view t, T& out, BindContext&) {
        int64_t i;
        if (!detail::ParseInt64(t, i)) return false;
        out = static_cast<T>(i);
        return true;
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static bool Read(const json::JsonValue& v, T& out, BindContext&) {
        if (!v.IsNumber()) return false;
        out = static_cast<T>(v.AsDouble());
        return true;
    }
    static json::JsonValue Write(const T& v) { return json::JsonValue(static_cast<double>(v)); }
    static bool Parse(std::string_view t, T& out, BindContext&) {
        double d;
        if (!detail::ParseDouble(t, d)) return false;
        out = static_cast<T>(d);
        return true;
    }
};

template <>
struct FieldCodec<std::string> {
    static bool Read(const json::JsonValue& v, std::string& out, BindContext&) {
        if (v.IsString()) { out = v.AsString(); return true; }
        if (v.IsNull()) { out.clear(); return true; }
        if (v.IsNumber()) { out = v.NumberText(); return true; }
        return false;
    }
    static json::JsonValue Write(const std::string& v) { return json::JsonValue(v); }
    static bool Parse(std::string_view t, std::string& out, BindContext&) { out = std::string(t); return true; }
};

template <>
struct FieldCodec<Vector2> {
    static bool Read(const json::JsonValue& v, Vector2& out, BindContext&) { return detail::ReadFloatArray(v, &out.x, 2); }
    static json::JsonValue Write(const Vector2& v) { return detail::FloatArray(&v.x, 2); }
    static bool Parse(std::string_view, Vector2&, BindContext&) { return false; }
};
template <>
struct FieldCodec<Vector3> {
    static bool Read(const json::JsonValue& v, Vector3& out, BindContext&) {
        if (v.IsArray() && v.size() == 2) { out.z = 0; return detail::ReadFloatArray(v, &out.x, 2); }
        return detail::ReadFloatArray(v, &out.x, 3);
    }
    static json::JsonValue Write(const Vector3& v) { return detail::FloatArray(&v.x, 3); }
    static bool Parse(std::string_view, Vector3&, BindContext&) { return false; }
};
// Colours read as [r, g, b(, a)] in 0..1 or as "#RRGGBB(AA)" text.
template <>
struct FieldCodec<Color> {
    static bool Read(const json::JsonValue& v, Color& out, BindContext&) {
        if (v.IsString()) return Color::TryParseHtml(v.AsString().c_str(), out);
        if (v.IsArray() && v.size() == 3) { out.a = 1; return detail::ReadFloatArray(v, &out.r, 3); }
        return detail::ReadFloatArray(v, &out.r, 4);
    }
    static json::JsonValue Write(const Color& v) { return detail::FloatArray(&v.r, 4); }
    static bool Parse(std::string_view t, Color& out, BindContext&) {
        return Color::TryParseHtml(std::string(t).c_str(), out);
    }
};
template <>
struct FieldCodec<Rect> {
    static bool Read(const json::JsonValue& v, Rect& out, BindContext&) { return detail::ReadFloatArray(v, &out.x, 4); }
    static json::JsonValue Write(const Rect& v) { return detail::FloatArray(&v.x, 4); }
    static bool Parse(std::string_view, Rect&, BindContext&) { return false; }
};
// Rotations are written as Euler angles in degrees.
template <>
struct FieldCodec<Quaternion> {
    static bool Read(const json::JsonValue& v, Quaternion& out, BindContext& c) {
        Vector3 e;
        if (!FieldCodec<Vector3>::Read(v, e, c)) return false;
        out = Quaternion::Euler(e);
        return true;
    }
    static json::JsonValue Write(const Quaternion& q) { return FieldCodec<Vector3>::Write(q.eulerAngles()); }
    static bool Parse(std::string_view, Quaternion&, BindContext&) { return false; }
};

// Decimals read from a JSON number's literal text (exact) or from text; written as text so that no
// digit is lost to a double.
template <>
struct FieldCodec<Decimal> {
    static bool Read(const json::JsonValue& v, Decimal& out, BindContext&) {
        if (v.IsNumber()) return Decimal::TryParse(v.NumberText(), out);
        if (v.IsString()) return Decimal::TryParse(v.AsString(), out);
        return false;
    }
    static json::JsonValue Write(const Decimal& v) { return json::JsonValue(v.ToString()); }
    static bool Parse(std::string_view t, Decimal& out, BindContext&) { return Decimal::TryParse(t, out); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static bool Read(const json::JsonValue& v, std::vector<T>& out, BindContext& c) {
        if (v.IsNull()) { out.clear(); return true; }
        if (!v.IsArray()) return false;
        out.clear();
        out.resize(v.size());
        bool ok = true;
        for (size_t i = 0; i < v.size(); ++i) ok = FieldCodec<T>::Read(v[i], out[i], c) && ok;
        return ok;
    }
    static json::JsonValue Write(const std::vector<T>& v) {
        json::JsonValue a = json::JsonValue::MakeArray();
        for (auto& e : v) a.Append(FieldCodec<T>::Write(e));
        return a;
    }
    static bool Parse(std::string_view, std::vector<T>&, BindContext&) { return false; }
};

// Asset references: a resource path text (or null).
template <class A>
struct FieldCodec<std::shared_ptr<A>, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
    static bool Read(const json::JsonValue& v, std::shared_ptr<A>& out, BindContext& c) {
        if (v.IsNull()) { out.reset(); return true; }
        if (!v.IsString()) return false;
        if (!c.resolveAsset) return false;
        out = std::dynamic_pointer_cast<A>(c.resolveAsset(v.AsString(), std::type_index(typeid(A))));
        if (!out) c.Error("asset \"{}\" not found or of the wrong type", v.AsString());
        return true;
    }
    static json::JsonValue Write(const std::shared_ptr<A>& v) {
        return v ? json::JsonValue(v->path()) : json::JsonValue();
    }
    static bool Parse(std::string_view t, std::shared_ptr<A>& out, BindContext& c) {
        return Read(json::JsonValue(t), out, c);
    }
};

// Object references inside a template or scene: the path of the target object ("" = the root of the
// template, "Panel/Button"), or null. A component reference takes the first component of that type
// on the object.
template <class T>
struct FieldCodec<Ref<T>> {
    static bool Read(const json::JsonValue& v, Ref<T>& out, BindContext& c);
    static json::JsonValue Write(const Ref<T>&) { return json::JsonValue(); }  // paths are not recoverable
    static bool Parse(std::string_view, Ref<T>&, BindContext&) { return false; }
};

struct FieldInfo {
    std::string name;
    std::string typeName;
    std::function<bool(void* object, const json::JsonValue& value, BindContext& ctx)> read;
    std::function<json::JsonValue(const void* object)> write;
    std::function<bool(void* object, std::string_view text, BindContext& ctx)> parse;
    bool isReference = false;  // an object reference: set after every object of a template exists
    // For reference fields: the ids of the objects referred to (one, or one per element), so that a
    // copy of a live subtree can point its references at the copies.
    std::function<void(const void* object, std::vector<ObjectId>& out)> refTargets;
};

struct TypeInfo {
    std::string name;
    std::type_index type = std::type_index(typeid(void));
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> factory;  // components only
    bool isTransform = false;
    std::vector<FieldInfo> fields;
    std::unordered_map<std::string, std::function<void(void*)>> methods;

    // Own or inherited field by name; null when none.
    const FieldInfo* FindField(std::string_view name) const;
    // Own or inherited method by name.
    const std::function<void(void*)>* FindMethod(std::string_view name) const;
    bool IsA(const TypeInfo* other) const;
    // Every field, base-class fields first.
    void CollectFields(std::vector<const FieldInfo*>& out) const;
};

template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(TypeInfo& info) : info_(info) {}
    template <class B>
    ClassBuilder& Base();
    // `member` may belong to a base class of T.
    template <class F, class B>
    ClassBuilder& Field(std::string name, F B::*member) {
        static_assert(std::is_base_of_v<B, T> || std::is_same_v<B, T>);
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = typeid(F).name();
        f.read = [member](void* o, const json::JsonValue& v, BindContext& c) {
            return FieldCodec<F>::Read(v, static_cast<T*>(o)->*member, c);
        };
        f.write = [member](const void* o) { return FieldCodec<F>::Write(static_cast<const T*>(o)->*member); };
        f.parse = [member](void* o, std::string_view t, BindContext& c) {
            return FieldCodec<F>::Parse(t, static_cast<T*>(o)->*member, c);
        };
        f.isReference = IsRef<F>::value;
        if constexpr (IsRef<F>::value) {
            f.refTargets = [member](const void* o, std::vector<ObjectId>& out) {
                const F& v = static_cast<const T*>(o)->*member;
                if constexpr (requires { v.id(); }) out.push_back(v.id());
                else
                    for (auto& r : v) out.push_back(r.id());
            };
        }
        AddField(std::move(f));
        return *this;
    }
    // A field behind accessors (for values that need a setter to take effect).
    template <class F>
    ClassBuilder& Property(std::string name, F (T::*getter)() const, void (T::*setter)(F)) {
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = typeid(F).name();
        f.read = [getter, setter](void* o, const json::JsonValue& v, BindContext& c) {
            F tmp = (static_cast<T*>(o)->*getter)();
            if (!FieldCodec<F>::Read(v, tmp, c)) return false;
            (static_cast<T*>(o)->*setter)(tmp);
            return true;
        };
        f.write = [getter](const void* o) { return FieldCodec<F>::Write((static_cast<const T*>(o)->*getter)()); };
        f.parse = [getter, setter](void* o, std::string_view t, BindContext& c) {
            F tmp = (static_cast<T*>(o)->*getter)();
            if (!FieldCodec<F>::Parse(t, tmp, c)) return false;
            (static_cast<T*>(o)->*setter)(tmp);
            return true;
        };
        AddField(std::move(f));
        return *this;
    }
    // Marks a Transform subclass (e.g. RectTransform): GameObject::Create takes it as the object's
    // transform instead of adding it as a component.
    ClassBuilder& IsTransform() {
        info_.isTransform = true;
        return *this;
    }
    ClassBuilder& Method(std::string name, void (T::*m)()) {
        info_.methods[std::move(name)] = [m](void* o) { (static_cast<T*>(o)->*m)(); };
        return *this;
    }
    const TypeInfo& info() const { return info_; }

private:
    template <class F> struct IsRef : std::false_type {};
    template <class U> struct IsRef<Ref<U>> : std::true_type {};
    template <class U> struct IsRef<std::vector<Ref<U>>> : std::true_type {};
    void AddField(FieldInfo f) {
        for (auto& e : info_.fields)
            if (e.name == f.name) { e = std::move(f); return; }
        info_.fields.push_back(std::move(f));
    }
    TypeInfo& info_;
};

class TypeRegistry {
public:
    static TypeRegistry& Get();

    // Registers (or extends) class T under `name`. Components get a factory automatically.
    template <class T>
    ClassBuilder<T> Class(std::string name);

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <class T> const TypeInfo* Of() const { return Find(std::type_index(typeid(T))); }

    // ---- The binder ----
    // Sets one field of `object` (of registered type `type`) from a JSON value / from text.
    bool SetField(const TypeInfo& type, void* object, std::string_view field, const json::JsonValue& v,
                  BindContext& ctx) const;
    bool SetFieldFromText(const TypeInfo& type, void* object, std::string_view field, std::string_view text,
                          BindContext& ctx) const;
    // Plain records: every registered field of `object` from / to a JSON object. Unknown members are
    // ignored; a member of the wrong type logs through ctx and keeps the field's value.
    bool ReadRecord(const TypeInfo& type, void* object, const json::JsonValue& obj, BindContext& ctx) const;
    json::JsonValue WriteRecord(const TypeInfo& type, const void* object) const;

    template <class T> bool ReadRecord(T& object, const json::JsonValue& obj, BindContext& ctx) const {
        const TypeInfo* t = Of<T>();
        return t && ReadRecord(*t, &object, obj, ctx);
    }
    template <class T> json::JsonValue WriteRecord(const T& object) const {
        const TypeInfo* t = Of<T>();
        return t ? WriteRecord(*t, &object) : json::JsonValue();
    }

private:
    TypeInfo& Entry(std::string name, std::type_index type);
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

template <class T>
template <class B>
ClassBuilder<T>& ClassBuilder<T>::Base() {
    static_assert(std::is_base_of_v<B, T>);
    const TypeInfo* b = TypeRegistry::Get().Of<B>();
    if (!b) Log::Error("types", "base of {} registered after it", info_.name);
    info_.base = b;
    return *this;
}

template <class T>
ClassBuilder<T> TypeRegistry::Class(std::string name) {
    TypeInfo& info = Entry(std::move(name), std::type_index(typeid(T)));
    if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        info.factory = [] { return std::unique_ptr<Component>(MakeComponent<T>()); };
    }
    return ClassBuilder<T>(info);
}

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T>
bool FieldCodec<Ref<T>>::Read(const json::JsonValue& v, Ref<T>& out, BindContext& c) {
    if (v.IsNull()) { out.reset(); return true; }
    if (!v.IsString()) return false;
    GameObject* go = c.resolveObject ? c.resolveObject(v.AsString()) : nullptr;
    if (!go) {
        c.Error("reference \"{}\" does not resolve", v.AsString());
        out.reset();
        return true;
    }
    if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Object>) {
        out = go;
    } else {
        T* comp = go->GetComponent<T>();
        if (!comp) c.Error("reference \"{}\" has no component of the wanted type", v.AsString());
        out = comp;
    }
    return true;
}
}  // namespace engine
