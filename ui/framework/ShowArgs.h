#pragma once
// Show arguments and the typed show entry. A screen is opened with a list of show arguments
// (ShowArgs); every hook behaviour receives the whole list in OnUIShow, and a screen class may
// declare one typed entry OnUIShowArgs(P...) that receives the arguments spread onto its parameters
// in order. C++ has no reflection, so each such class registers its entry once at start-up:
//
//   ShowArgsRegistry::Register<OfflineEarning>(&OfflineEarning::OnUIShowArgs);
//
// The parameter types are deduced. An argument matches its parameter when the types are the same or
// the argument widens to it implicitly, as numbers do between the 32- and 64-bit integers, float,
// double and Decimal (int32 -> int64, float, double, Decimal; int64 -> float, double, Decimal;
// float -> double). Objects of the world travel as weak references and arrive as pointers (null
// once destroyed); any other value (callbacks, table rows) travels as a shared copy of exactly its
// type. Registration happens at start-up on the main thread; calls happen inside stack operations.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Decimal.h"
#include "engine/core/Object.h"

namespace QuibUI {

class IUIStackBehaviour;

// A generic object argument: a world object (weakly held), a shared value of one exact type, or
// nothing (null).
struct ObjectArg {
    engine::Ref<engine::Object> object;
    std::shared_ptr<const void> value;
    std::type_index type = std::type_index(typeid(void));
    const char* typeName = "null";
    bool isObject = false;

    bool isNull() const { return !isObject && !value; }
};

class ShowArg {
public:
    using Value = std::variant<int32_t, int64_t, float, double, bool, std::string, engine::Decimal, ObjectArg>;

    ShowArg(int32_t v) : value_(v) {}           // NOLINT: arguments are written as plain values
    ShowArg(int64_t v) : value_(v) {}           // NOLINT
    ShowArg(float v) : value_(v) {}             // NOLINT
    ShowArg(double v) : value_(v) {}            // NOLINT
    ShowArg(bool v) : value_(v) {}              // NOLINT
    ShowArg(std::string v) : value_(std::move(v)) {}        // NOLINT
    ShowArg(std::string_view v) : value_(std::string(v)) {}  // NOLINT
    ShowArg(const char* v) : value_(std::string(v ? v : "")) {}  // NOLINT
    ShowArg(engine::Decimal v) : value_(v) {}  // NOLINT
    ShowArg(std::nullptr_t) : value_(ObjectArg{}) {}  // NOLINT
    // A world object (component or game object), held weakly.
    template <class T>
        requires std::is_base_of_v<engine::Object, T>
    ShowArg(T* object) {  // NOLINT
        ObjectArg a;
        if (object) {
            a.object = engine::Ref<engine::Object>(static_cast<engine::Object*>(object));
            a.isObject = true;
            a.typeName = typeid(T).name();
        }
        value_ = std::move(a);
    }
    // A callback, kept as a shared copy of exactly this function type.
    template <class R, class... A>
    ShowArg(std::function<R(A...)> fn) : ShowArg(Of(std::move(fn))) {}  // NOLINT

    // Any other value (a table row, a plain struct): received by a parameter of type T, const T& or
    // const T*.
    template <class T>
    static ShowArg Of(T value) {
        using V = std::decay_t<T>;
        ObjectArg a;
        a.value = std::make_shared<const V>(std::move(value));
        a.type = std::type_index(typeid(V));
        a.typeName = typeid(V).name();
        return ShowArg(std::move(a));
    }

    const Value& value() const { return value_; }
    // The argument's type for messages ("int32", "Decimal", "object", ...).
    std::string TypeName() const;

private:
    explicit ShowArg(ObjectArg a) : value_(std::move(a)) {}
    Value value_;
};

using ShowArgs = std::vector<ShowArg>;

namespace detail {

// Converts one argument to a parameter of type P (decayed), or tells it does not match.
template <class P>
struct ShowParam {
    using Stored = std::remove_cvref_t<P>;

    // Holds the converted value for the call.
    struct Slot {
        Stored value{};
        const Stored* ref = nullptr;  // set when the value stays in the argument
        const Stored& get() const { return ref ? *ref : value; }
    };

    static bool Convert(const ShowArg& arg, Slot& slot) {
        const ShowArg::Value& v = arg.value();
        if constexpr (std::is_same_v<Stored, bool>) {
            if (auto* b = std::get_if<bool>(&v)) { slot.value = *b; return true; }
            return false;
        } else if constexpr (std::is_same_v<Stored, int32_t>) {
            if (auto* i = std::get_if<int32_t>(&v)) { slot.value = *i; return true; }
            return false;
        } else if constexpr (std::is_same_v<Stored, int64_t>) {
            if (auto* i = std::get_if<int64_t>(&v)) { slot.value = *i; return true; }
            if (auto* i = std::get_if<int32_t>(&v)) { slot.value = *i; return true; }
            return false;
        } else if constexpr (std::is_same_v<Stored, float>) {
            if (auto* f = std::get_if<float>(&v)) { slot.value = *f; return true; }
            if (auto* i = std::get_if<int32_t>(&v)) { slot.value = static_cast<float>(*i); return true; }
            if (auto* i = std::get_if<int64_t>(&v)) { slot.value = static_cast<float>(*i); return true; }
            return false;
        } else if constexpr (std::is_same_v<Stored, double>) {
            if (auto* d = std::get_if<double>(&v)) { slot.value = *d; return true; }
            if (auto* f = std::get_if<float>(&v)) { slot.value = *f; return true; }
            if (auto* i = std::get_if<int32_t>(&v)) { slot.value = *i; return true; }
            if (auto* i = std::get_if<int64_t>(&v)) { slot.value = static_cast<double>(*i); return true; }
            return false;
        } else if constexpr (std::is_same_v<Stored, engine::Decimal>) {
            if (auto* d = std::get_if<engine::Decimal>(&v)) { slot.value = *d; return true; }
            if (auto* i = std::get_if<int32_t>(&v)) { slot.value = engine::Decimal(*i); return true; }
            if (auto* i = std::get_if<int64_t>(&v)) { slot.value = engine::Decimal(*i); return true; }
            return false;
        } else if constexpr (std::is_same_v<Stored, std::string>) {
            if (auto* s = std::get_if<std::string>(&v)) { slot.ref = s; return true; }
            return false;
        } else if constexpr (std::is_pointer_v<Stored>) {
            using T = std::remove_cv_t<std::remove_pointer_t<Stored>>;
            auto* o = std::get_if<ObjectArg>(&v);
            if (!o) return false;
            if (o->isNull()) { slot.value = nullptr; return true; }
            if constexpr (std::is_base_of_v<engine::Object, T>) {
                if (!o->isObject) return false;
                engine::Object* target = o->object.get();
                if (!target) { slot.value = nullptr; return true; }  // destroyed meanwhile: reads null
                T* typed = dynamic_cast<T*>(target);
                if (!typed) return false;
                slot.value = typed;
                return true;
            } else {
                static_assert(std::is_const_v<std::remove_pointer_t<Stored>>,
                              "shared values arrive read-only: take them as const T* or const T&");
                if (o->isObject || o->type != std::type_index(typeid(T))) return false;
                slot.value = static_cast<const T*>(o->value.get());
                return true;
            }
        } else {
            auto* o = std::get_if<ObjectArg>(&v);
            if (!o || o->isObject || !o->value || o->type != std::type_index(typeid(Stored))) return false;
            slot.ref = static_cast<const Stored*>(o->value.get());
            return true;
        }
    }
};

}  // namespace detail

// The typed show entries, by screen class.
class ShowArgsRegistry {
public:
    // Calls the entry of `behaviour`'s class; false (with `why` filled) when the arguments do not fit
    // its parameters.
    using Entry = std::function<bool(IUIStackBehaviour& behaviour, const ShowArgs& args, std::string& why)>;

    template <class T, class... P>
    static void Register(void (T::*entry)(P...)) {
        static_assert(std::is_base_of_v<IUIStackBehaviour, T>, "OnUIShowArgs belongs to a screen hook class");
        Add(std::type_index(typeid(T)), [entry](IUIStackBehaviour& b, const ShowArgs& args, std::string& why) {
            return Call<T, P...>(static_cast<T&>(b), entry, args, why, std::index_sequence_for<P...>{});
        });
    }

    // The entry of this exact class, or null.
    static const Entry* Find(std::type_index type);
    static bool Has(std::type_index type) { return Find(type) != nullptr; }

private:
    static void Add(std::type_index type, Entry entry);
    static std::string Mismatch(const ShowArgs& args, size_t index, size_t parameters, const char* parameterType);

    template <class T, class... P, size_t... I>
    static bool Call(T& self, void (T::*entry)(P...), const ShowArgs& args, std::string& why,
                     std::index_sequence<I...>) {
        constexpr size_t n = sizeof...(P);
        if (args.size() != n) {
            why = Mismatch(args, args.size(), n, nullptr);
            return false;
        }
        std::tuple<typename detail::ShowParam<P>::Slot...> slots;
        size_t bad = n;
        const char* badType = nullptr;
        auto convert = [&](auto& slot, const ShowArg& arg, size_t index, const char* typeName, auto tag) {
            using Param = typename decltype(tag)::type;
            if (bad == n && !detail::ShowParam<Param>::Convert(arg, slot)) {
                bad = index;
                badType = typeName;
            }
        };
        (convert(std::get<I>(slots), args[I], I, typeid(P).name(), std::type_identity<P>{}), ...);
        (void)convert;
        if (bad != n) {
            why = Mismatch(args, bad, n, badType);
            return false;
        }
        (self.*entry)(Pass<P>(std::get<I>(slots))...);
        return true;
    }

    template <class P>
    static decltype(auto) Pass(typename detail::ShowParam<P>::Slot& slot) {
        using S = std::remove_cvref_t<P>;
        if constexpr (std::is_reference_v<P>) return static_cast<const S&>(slot.get());
        else return S(slot.get());
    }

    static std::unordered_map<std::type_index, Entry>& Entries();
};

}  // namespace QuibUI
