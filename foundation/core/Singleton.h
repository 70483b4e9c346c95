#pragma once
// Singleton<T>: base of a scene singleton component; T is the deriving component (CRTP).
//
// Ins() is the most recently created (awoken) live instance, null before any and from the moment it
// is destroyed. Nothing is created on demand and nothing is kept across scene loads by this base:
// the instance lives as long as its object (a scene change ends it unless its owner keeps the
// object). A second instance replaces the first as Ins(); destroying the older one leaves the newer.
//
// Awake is taken by the base so that Ins() is set before any subclass code runs; subclasses put
// their creation code in OnAwake(). OnDestroy stays free: Ins() reads null by itself once the
// instance is destroyed (it is a weak reference).
#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

template <class T>
class Singleton : public engine::MonoBehaviour {
public:
    static T* Ins() { return instance_.get(); }

protected:
    Singleton() = default;
    // The creation hook; Ins() is already this component.
    virtual void OnAwake() {}

private:
    void Awake() final {
        T* self = dynamic_cast<T*>(this);
        assert(self && "Singleton<T> must be derived by T itself");
        instance_ = self;
        OnAwake();
    }
    static inline engine::Ref<T> instance_;
};
