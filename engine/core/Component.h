#pragma once
// Component, Behaviour and MonoBehaviour: what game code attaches to a GameObject.
//
// A GameObject owns its components. Lifecycle, as the world drives it:
//   Awake      once, when the component first becomes part of an active hierarchy (for a template,
//              after the whole tree is built, before Instantiate returns);
//   OnEnable   each time it becomes enabled and active in the hierarchy (right after Awake the first
//              time);
//   Start      once, before its first Update, on the first frame it is enabled (objects created
//              during a frame join the loop at the next one);
//   FixedUpdate per fixed step; Update, LateUpdate per frame;
//   OnDisable  each time it stops being enabled-and-active (also before destruction);
//   OnDestroy  once, at the end of the frame in which it (or its object) was destroyed.
// Application pause/focus/quit are broadcast to every live MonoBehaviour.
// During any callback a component may create, activate, deactivate or destroy any object, itself
// included: destruction takes effect for callbacks at once and frees memory at the end of the frame.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
struct TypeInfo;
class Collider2D;
struct Collision2D;

class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;
    // The registered type of this component (null for a type never registered). Looked up on first
    // use, so a component added before its class registered still finds it.
    const TypeInfo* typeInfo() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // What it is, without a dynamic_cast (hot paths walk every component of an object).
    bool isBehaviour() const { return (kind_ & kBehaviourKind) != 0; }
    bool isMonoBehaviour() const { return (kind_ & kMonoKind) != 0; }
    // Marks of engine classes that hot paths look for on every component of an object (a canvas
    // for its UI behaviours, a collider for the body it is attached to).
    static constexpr uint8_t kUIBehaviourMark = 4;
    static constexpr uint8_t kRigidbody2DMark = 8;
    bool hasMark(uint8_t mark) const { return (kind_ & mark) != 0; }

protected:
    Component() = default;
    void AddMark(uint8_t mark) { kind_ |= mark; }

private:
    friend class GameObject;
    friend class World;
    friend class Behaviour;
    friend class MonoBehaviour;
    static constexpr uint8_t kBehaviourKind = 1;
    static constexpr uint8_t kMonoKind = 2;
    GameObject* gameObject_ = nullptr;
    mutable const TypeInfo* typeInfo_ = nullptr;
    uint8_t kind_ = 0;
};

// A component with an enabled flag.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

protected:
    Behaviour() { kind_ |= kBehaviourKind; }
    // Hooks of the lifecycle for engine components; MonoBehaviour maps them to Awake, OnEnable,
    // OnDisable and OnDestroy.
    virtual void BehaviourAwake() {}
    virtual void EnabledChanged(bool /*nowLive*/) {}
    virtual void BehaviourDestroy() {}

private:
    friend class GameObject;
    friend class World;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable delivered and no OnDisable since
};

// The hooks a MonoBehaviour class overrides, one bit each: the world and the physics and render
// modules call only those (an empty default costs nothing).
enum HookBits : uint32_t {
    kHookFixedUpdate = 1u << 0,
    kHookUpdate = 1u << 1,
    kHookLateUpdate = 1u << 2,
    kHookTriggerEnter = 1u << 3,
    kHookTriggerStay = 1u << 4,
    kHookTriggerExit = 1u << 5,
    kHookCollisionEnter = 1u << 6,
    kHookCollisionExit = 1u << 7,
    kHookMouseDown = 1u << 8,
    kHookMouseDrag = 1u << 9,
    kHookMouseUp = 1u << 10,
    kHookMouseUpAsButton = 1u << 11,
    kHookBecameVisible = 1u << 12,
    kHookBecameInvisible = 1u << 13,
    kAllHooks = (1u << 14) - 1,
};

class MonoBehaviour : public Behaviour {
public:
    ~MonoBehaviour() override;
    // The overridden hooks (kAllHooks for an instance not made by MakeComponent).
    uint32_t hooks() const { return hooks_; }

    // ---- Routines ----
    // Runs `routine` at once up to its first wait; it is resumed once per frame after Update. It stops
    // when stopped by handle, when this behaviour is destroyed or its object is deactivated (its
    // frame is destroyed, so locals' destructors run).
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // ---- Invocation by name ----
    // The method is looked up among the methods registered for this class (TypeRegistry); an unknown
    // name logs an error. The second forms register the callable under `name` for this call.
    void Invoke(std::string_view method, float delaySeconds);
    void InvokeRepeating(std::string_view method, float delaySeconds, float repeatRate);
    void Invoke(std::string_view name, float delaySeconds, std::function<void()> fn);
    void InvokeRepeating(std::string_view name, float delaySeconds, float repeatRate, std::function<void()> fn);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    // Calls a registered no-argument method by name; false when there is none.
    bool CallMethod(std::string_view method);

    // ---- Lifecycle hooks ----
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // ---- Physics and pointer hooks (sent by the physics module) ----
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
    // ---- Visibility hooks (sent by renderers) ----
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

protected:
    MonoBehaviour();

private:
    friend class World;
    friend class RoutineScheduler;
    template <class T> friend std::unique_ptr<T> MakeComponent();
    void BehaviourAwake() override { Awake(); }
    void EnabledChanged(bool nowLive) override;
    void BehaviourDestroy() override { OnDestroy(); }
    bool started_ = false;
    uint32_t hooks_ = kAllHooks;
    // Index in the world's list of every behaviour and in its fixed, normal and late update lists.
    int slots_[4] = {-1, -1, -1, -1};
    std::vector<RoutineHandle> routines_;
};

namespace detail {
// True unless T's hook is MonoBehaviour's own: `&T::hook` names the class that declares the hook
// last. A hook T cannot name (hidden, overloaded, private) counts as overridden.
#define SKY_OVERRIDES_HOOK(T, hook)                                                                        \
    [] {                                                                                                  \
        if constexpr (requires { &T::hook; })                                                             \
            return !std::is_same_v<decltype(&T::hook), decltype(&MonoBehaviour::hook)>;                    \
        else                                                                                              \
            return true;                                                                                  \
    }()
template <class T> constexpr uint32_t HookMaskOf() {
    uint32_t m = 0;
    const auto bit = [&m](bool overridden, uint32_t b) { m |= overridden ? b : 0u; };
    bit(SKY_OVERRIDES_HOOK(T, FixedUpdate), kHookFixedUpdate);
    bit(SKY_OVERRIDES_HOOK(T, Update), kHookUpdate);
    bit(SKY_OVERRIDES_HOOK(T, LateUpdate), kHookLateUpdate);
    bit(SKY_OVERRIDES_HOOK(T, OnTriggerEnter2D), kHookTriggerEnter);
    bit(SKY_OVERRIDES_HOOK(T, OnTriggerStay2D), kHookTriggerStay);
    bit(SKY_OVERRIDES_HOOK(T, OnTriggerExit2D), kHookTriggerExit);
    bit(SKY_OVERRIDES_HOOK(T, OnCollisionEnter2D), kHookCollisionEnter);
    bit(SKY_OVERRIDES_HOOK(T, OnCollisionExit2D), kHookCollisionExit);
    bit(SKY_OVERRIDES_HOOK(T, OnMouseDown), kHookMouseDown);
    bit(SKY_OVERRIDES_HOOK(T, OnMouseDrag), kHookMouseDrag);
    bit(SKY_OVERRIDES_HOOK(T, OnMouseUp), kHookMouseUp);
    bit(SKY_OVERRIDES_HOOK(T, OnMouseUpAsButton), kHookMouseUpAsButton);
    bit(SKY_OVERRIDES_HOOK(T, OnBecameVisible), kHookBecameVisible);
    bit(SKY_OVERRIDES_HOOK(T, OnBecameInvisible), kHookBecameInvisible);
    return m;
}
#undef SKY_OVERRIDES_HOOK
}  // namespace detail

// A new component of class T, knowing which hooks T overrides. Every component the engine creates
// comes from here (AddComponent<T> and the registered factories).
template <class T> std::unique_ptr<T> MakeComponent() {
    auto c = std::make_unique<T>();
    if constexpr (std::is_base_of_v<MonoBehaviour, T>) {
        constexpr uint32_t mask = detail::HookMaskOf<T>();
        static_cast<MonoBehaviour*>(c.get())->hooks_ = mask;
    }
    return c;
}

// dynamic_cast<T*>(c) for a component, remembering per dynamic type whether the cast succeeds: hot
// paths look for one class among every component of an object, and a failing dynamic_cast walks the
// class's whole ancestry comparing type names. The answer depends on the dynamic type alone.
// A "yes" to an interface (a cross-cast) is remembered as the distance from the component to the
// interface: the dynamic type fixes the object's layout, so the distance is the same for each.
template <class T> T* ComponentCast(Component* c) {
    struct Memo {
        const std::type_info* type;
        bool is;
        std::ptrdiff_t offset;
    };
    thread_local Memo memo[64] = {};
    const std::type_info& type = typeid(*c);
    Memo& m = memo[(reinterpret_cast<std::uintptr_t>(&type) >> 4) & 63];
    if (m.type != &type) {
        T* t = dynamic_cast<T*>(c);
        std::ptrdiff_t offset = 0;
        if constexpr (!std::is_base_of_v<Component, T>)
            if (t) offset = reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c);
        m = {&type, t != nullptr, offset};
        return t;
    }
    if (!m.is) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) return static_cast<T*>(c);
    else return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + m.offset);
}

}  // namespace engine
// Template members of Component are defined in GameObject.h (include it to use them).
