#pragma once
// UIMethodRegistry: methods taking one argument that event bindings in templates may call. The type
// registry knows only no-argument methods; a binding with an "argument" (or one that forwards the
// event's own value, like a slider's float) looks here.
//
//   UIMethodRegistry::Register<Toggle, bool>("Toggle", "SetIsOn", &Toggle::SetIsOn);
//
// Entries are keyed by registered class name and method name; a lookup by TypeInfo walks the class's
// bases. Argument types are those with a FieldCodec (bool, int, float, std::string, Vector2, ...).
// "GameObject" is a class name too, for methods of the object itself (SetActive).
// Registration happens at start-up on the main thread; lookups are read-only afterwards, and the
// entries stay put, so a binding may keep a pointer to one.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <type_traits>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class UIMethodRegistry {
public:
    struct Method {
        std::string className;
        std::string name;
        std::type_index argType = std::type_index(typeid(void));
        std::string argTypeName;  // for messages
        // Calls the method on `target` (an object of the class) with `arg` pointing at an argType.
        std::function<void(Object* target, const void* arg)> call;
        // Reads a constant argument; null when the value does not fit the type.
        std::function<std::shared_ptr<const void>(const json::JsonValue& v, BindContext& ctx)> read;
    };

    template <class T, class Arg>
    static void Register(std::string className, std::string method, void (T::*fn)(Arg));
    // A method whose signature does not fit the form above (string_view parameters, default
    // arguments): `fn(T&, const A&)` calls it.
    template <class T, class A, class F>
    static void RegisterCall(std::string className, std::string method, F fn);

    // The method of class `className` itself.
    static const Method* Find(std::string_view className, std::string_view method);
    // The method of `type` or of its nearest base that has one.
    static const Method* Find(const TypeInfo& type, std::string_view method);

private:
    template <class T, class A>
    static Method Make(std::string className, std::string method, std::function<void(T&, const A&)> fn);
    static void Add(Method m);
};

template <class T, class A>
UIMethodRegistry::Method UIMethodRegistry::Make(std::string className, std::string method,
                                                std::function<void(T&, const A&)> fn) {
    static_assert(std::is_base_of_v<Object, T>, "bound methods belong to objects or components");
    Method m;
    m.className = std::move(className);
    m.name = std::move(method);
    m.argType = std::type_index(typeid(A));
    if constexpr (std::is_same_v<A, bool>) m.argTypeName = "bool";
    else if constexpr (std::is_integral_v<A>) m.argTypeName = "int";
    else if constexpr (std::is_floating_point_v<A>) m.argTypeName = "float";
    else if constexpr (std::is_same_v<A, std::string>) m.argTypeName = "string";
    else m.argTypeName = typeid(A).name();
    m.call = [fn = std::move(fn)](Object* target, const void* arg) {
        // A target of the wrong class would be a fault of the binder: it checks the class first.
        if (T* t = dynamic_cast<T*>(target)) fn(*t, *static_cast<const A*>(arg));
    };
    m.read = [](const json::JsonValue& v, BindContext& ctx) -> std::shared_ptr<const void> {
        auto value = std::make_shared<A>();
        if (!FieldCodec<A>::Read(v, *value, ctx)) return nullptr;
        return value;
    };
    return m;
}

template <class T, class Arg>
void UIMethodRegistry::Register(std::string className, std::string method, void (T::*fn)(Arg)) {
    using A = std::remove_cv_t<std::remove_reference_t<Arg>>;
    Add(Make<T, A>(std::move(className), std::move(method), [fn](T& t, const A& a) { (t.*fn)(a); }));
}

template <class T, class A, class F>
void UIMethodRegistry::RegisterCall(std::string className, std::string method, F fn) {
    Add(Make<T, A>(std::move(className), std::move(method), std::function<void(T&, const A&)>(std::move(fn))));
}

}  // namespace engine
