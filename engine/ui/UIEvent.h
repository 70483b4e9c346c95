#pragma once
// UIEvent<Args...>: the event of a control (a button's onClick, a slider's onValueChanged(float)).
// Two kinds of listeners, called in this order by Invoke:
//   persistent calls, from data: a template binds "target object path / component class / method"
//     (format below); they stay for the life of the event;
//   runtime listeners, from code: AddListener returns an id for RemoveListener; RemoveAllListeners
//     removes every runtime listener (not the persistent calls).
// During Invoke a listener may add or remove listeners (itself included), destroy or deactivate the
// control that owns the event, or invoke the event again: a listener removed is not called
// afterwards, one added is called from the next Invoke on. Invoke allocates nothing.
//
// Binding format in a template field (an array; each element one call):
//   "onClick": [{"target": "Panel/Counter", "type": "ClickCounter", "method": "Count"},
//               {"target": "Popup", "type": "GameObject", "method": "SetActive", "argument": false}]
//   target    path from the template root ("" is the root), as for object references
//   type      a registered component class on the target (its first component of that class), or
//             "GameObject" for the object itself
//   method    without "argument": a no-argument method registered in the TypeRegistry; failing that,
//             for an event with one argument, a UIMethodRegistry method taking that argument's type,
//             which receives the event's value (a slider's float). With "argument": a UIMethodRegistry
//             method, called with that constant (read like a field value of the method's type).
// A binding that does not resolve (unknown target, class or method, an argument of the wrong type)
// is logged with the template file and node path and left out; the others are kept.
// A destroyed target is skipped when the event is invoked.
// Copies of live objects (Instantiate(GameObject*)) write the bindings back with their paths, which
// resolve against the copy's root.
//
// Owned by its component, by value. Not copyable: listeners capture what they refer to.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/json/Json.h"
#include "engine/ui/UIMethodRegistry.h"

namespace engine {

// One call bound from data, resolved when the template was built.
struct UIPersistentCall {
    std::string target;  // as written
    std::string type;
    std::string method;
    bool hasArgument = false;
    json::JsonValue argument;

    Ref<Object> object;                              // the component or GameObject called
    const std::function<void(void*)>* call0 = nullptr;  // a no-argument method
    const UIMethodRegistry::Method* call1 = nullptr;    // a one-argument method
    std::shared_ptr<const void> constant;             // its constant argument, or null: the event's

    // Calls it; a destroyed target is skipped. `eventArg` points at the event's first argument.
    void Invoke(const void* eventArg) const;
};

// Reads a binding array into `out`; `eventArgType` is the event's first argument type (void when it
// has none). False when the value is not an array of objects (the binder then logs the field).
bool ReadUIEventBindings(const json::JsonValue& v, std::vector<UIPersistentCall>& out, BindContext& ctx,
                         std::type_index eventArgType);
json::JsonValue WriteUIEventBindings(const std::vector<UIPersistentCall>& calls);

class UIEventBase {
public:
    UIEventBase() = default;
    UIEventBase(const UIEventBase&) = delete;
    UIEventBase& operator=(const UIEventBase&) = delete;

    int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }
    const std::vector<UIPersistentCall>& persistentCalls() const { return persistent_; }
    void SetPersistentCalls(std::vector<UIPersistentCall> calls) { persistent_ = std::move(calls); }
    // Runtime listeners not removed.
    int listenerCount() const;

    using ListenerId = uint32_t;
    void RemoveListener(ListenerId id);
    void RemoveAllListeners();

protected:
    struct EntryBase {
        ListenerId id = 0;  // 0: removed
        virtual ~EntryBase() = default;
    };
    ListenerId Add(std::unique_ptr<EntryBase> e);
    void InvokePersistent(const void* eventArg) const;
    void EndInvoke();

    std::vector<UIPersistentCall> persistent_;
    // Entries live on the heap so that one keeps its place while the list grows during Invoke.
    std::vector<std::unique_ptr<EntryBase>> listeners_;
    ListenerId nextId_ = 0;
    int depth_ = 0;
    bool dirty_ = false;
};

template <class... Args>
class UIEvent : public UIEventBase {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId AddListener(Listener fn) {
        auto e = std::make_unique<Entry>();
        e->fn = std::move(fn);
        return Add(std::move(e));
    }

    void Invoke(Args... args) {
        ++depth_;
        if constexpr (sizeof...(Args) > 0) InvokePersistent(FirstAddress(args...));
        else InvokePersistent(nullptr);
        const size_t n = listeners_.size();
        for (size_t i = 0; i < n; ++i) {
            auto* e = static_cast<Entry*>(listeners_[i].get());
            if (e->id != 0 && e->fn) e->fn(args...);
        }
        EndInvoke();
    }

private:
    struct Entry : EntryBase {
        Listener fn;
    };
    template <class A0, class... Rest>
    static const void* FirstAddress(const A0& a0, const Rest&...) {
        return &a0;
    }
};

namespace detail {
template <class... Args>
struct FirstArgType {
    static std::type_index Get() { return std::type_index(typeid(void)); }
};
template <class A0, class... Rest>
struct FirstArgType<A0, Rest...> {
    static std::type_index Get() { return std::type_index(typeid(std::remove_cv_t<std::remove_reference_t<A0>>)); }
};
}  // namespace detail

// Events as template fields: the binding array above.
template <class... Args>
struct FieldCodec<UIEvent<Args...>> {
    static bool Read(const json::JsonValue& v, UIEvent<Args...>& out, BindContext& ctx) {
        std::vector<UIPersistentCall> calls;
        if (!ReadUIEventBindings(v, calls, ctx, detail::FirstArgType<Args...>::Get())) return false;
        out.SetPersistentCalls(std::move(calls));
        return true;
    }
    static json::JsonValue Write(const UIEvent<Args...>& e) { return WriteUIEventBindings(e.persistentCalls()); }
    static bool Parse(std::string_view, UIEvent<Args...>&, BindContext&) { return false; }
};

}  // namespace engine
