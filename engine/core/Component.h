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
#include <functional>
#include <string>
#include <string_view>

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

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    mutable const TypeInfo* typeInfo_ = nullptr;
};

// A component with an enabled flag.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

protected:
    Behaviour() = default;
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

class MonoBehaviour : public Behaviour {
public:
    ~MonoBehaviour() override;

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
    void BehaviourAwake() override { Awake(); }
    void EnabledChanged(bool nowLive) override;
    void BehaviourDestroy() override { OnDestroy(); }
    bool started_ = false;
    int updateSlot_ = -1;  // index in the world's behaviour list
    std::vector<RoutineHandle> routines_;
};

}  // namespace engine
// Template members of Component are defined in GameObject.h (include it to use them).
