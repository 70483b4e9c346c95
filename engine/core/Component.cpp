/*
 * Connects script components to the current World: lifecycle changes, coroutines and delayed calls
 * are passed to its schedulers. Delayed calls are filed under the component's id, while coroutine
 * handles are also kept in routines_ so they can be stopped together. Methods called by name are
 * found through the component's TypeInfo.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

const TypeInfo* Component::typeInfo() const {
    // typeid gives the most derived type, except inside a constructor, where it is the class being
    // built. A failed lookup is not cached, so the next call tries again.
    if (!typeInfo_) typeInfo_ = TypeRegistry::Get().Find(std::type_index(typeid(*this)));
    return typeInfo_;
}

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view t) const { return gameObject_->CompareTag(t); }

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Before Awake only the flag is stored, and no callback runs.
    if (!IsAlive() || !awoken_) return;
    bool shouldBeLive = enabled_ && gameObject()->activeInHierarchy();
    if (shouldBeLive != live_) {
        // live_ is updated before the callback, so a SetEnabled call made inside OnEnable or
        // OnDisable compares against the new state. Enabling a component on an inactive object
        // leaves live_ false and calls nothing.
        live_ = shouldBeLive;
        EnabledChanged(shouldBeLive);
    }
}

bool Behaviour::isActiveAndEnabled() const { return IsAlive() && enabled_ && gameObject()->activeInHierarchy(); }

MonoBehaviour::MonoBehaviour() { kind_ |= kMonoKind; }
MonoBehaviour::~MonoBehaviour() = default;

void MonoBehaviour::EnabledChanged(bool nowLive) {
    if (nowLive) {
        OnEnable();
        // OnEnable may have destroyed the component, hence the second check. The id is queued
        // rather than a pointer, and is queued again if the component is re-enabled before it has
        // started.
        if (!started_ && IsAlive()) World::Current()->pendingStart_.push_back(id());
    } else {
        OnDisable();
    }
}

RoutineHandle MonoBehaviour::StartCoroutine(Routine routine) {
    // Only the object's activity counts here: a disabled component on an active object may start
    // routines.
    if (!IsAlive() || !gameObject()->activeInHierarchy()) {
        Log::Warning("routine", "routine not started: \"{}\" is inactive or destroyed", name());
        return {};
    }
    auto& sch = World::Current()->routines();
    RoutineHandle h = sch.Start(this, std::move(routine));
    // A routine may already be over when Start returns, in which case there is nothing to track.
    // Otherwise finished handles are dropped first, so the list does not grow with every routine
    // ever started.
    if (sch.Running(h)) {
        std::erase_if(routines_, [&](RoutineHandle r) { return !sch.Running(r); });
        routines_.push_back(h);
    }
    return h;
}

void MonoBehaviour::StopCoroutine(RoutineHandle handle) { World::Current()->routines().Stop(handle); }

void MonoBehaviour::StopAllCoroutines() {
    if (routines_.empty()) return;
    auto& sch = World::Current()->routines();
    // Stopping may run destructors that start or stop routines: work on a copy.
    std::vector<RoutineHandle> all;
    // A routine started during the stopping goes into the emptied routines_ and is not stopped by
    // this call.
    all.swap(routines_);
    for (RoutineHandle h : all) sch.Stop(h);
    // Keep the storage for the next routines of a pooled object (no allocation per reuse).
    if (routines_.empty()) {
        all.clear();
        routines_.swap(all);
    }
}

void MonoBehaviour::Invoke(std::string_view method, float delaySeconds) {
    // The repeat rate of -1 marks a call that runs once.
    InvokeRepeating(method, delaySeconds, -1.0f);
}

void MonoBehaviour::InvokeRepeating(std::string_view method, float delaySeconds, float repeatRate) {
    const TypeInfo* t = typeInfo();
    // The name is resolved now rather than when the call is due, so a wrong name is logged at once
    // and nothing is scheduled.
    const std::function<void(void*)>* m = t ? t->FindMethod(method) : nullptr;
    if (!m) {
        Log::Error("invoke", "\"{}\" has no method \"{}\" to invoke", name(), method);
        return;
    }
    auto call = *m;
    // The Ref yields null once the component is gone, and the call is then skipped.
    Ref<MonoBehaviour> self(this);
    World::Current()->invokes().Add(id(), std::string(method), delaySeconds, repeatRate, [call, self] {
        if (MonoBehaviour* b = self.get()) call(b);
    });
}

// Here the name is just a key for CancelInvoke and IsInvoking; it need not be a registered method.
void MonoBehaviour::Invoke(std::string_view name, float delaySeconds, std::function<void()> fn) {
    World::Current()->invokes().Add(id(), std::string(name), delaySeconds, -1.0, std::move(fn));
}

void MonoBehaviour::InvokeRepeating(std::string_view name, float delaySeconds, float repeatRate,
                                    std::function<void()> fn) {
    World::Current()->invokes().Add(id(), std::string(name), delaySeconds, repeatRate, std::move(fn));
}

void MonoBehaviour::CancelInvoke(std::string_view name) { World::Current()->invokes().Cancel(id(), name); }
void MonoBehaviour::CancelInvoke() { World::Current()->invokes().Cancel(id(), {}); }
bool MonoBehaviour::IsInvoking(std::string_view name) const { return World::Current()->invokes().IsInvoking(id(), name); }

// Runs the method at once. An unknown name returns false without logging, leaving the reaction to
// the caller.
bool MonoBehaviour::CallMethod(std::string_view method) {
    const TypeInfo* t = typeInfo();
    const std::function<void(void*)>* m = t ? t->FindMethod(method) : nullptr;
    if (!m) return false;
    (*m)(this);
    return true;
}

}  // namespace engine
