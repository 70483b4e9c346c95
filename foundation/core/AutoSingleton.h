#pragma once
// AutoSingleton<T>: base of a self-creating framework manager (HTTP, resources, updates, focus).
//
// Ins() returns the live instance, and when there is none creates it: a hidden object named
// T::autoObjectName (e.g. "HttpManager(Auto)"), not saved with scenes and kept across scene loads,
// carrying a new T. Existing() never creates (use it on shutdown paths and in OnDestroy of others,
// where creating a manager would resurrect it). A further instance that wakes while one lives is a
// duplicate: it logs a warning and destroys itself, so there is only ever one.
//
// Awake is taken by the base; subclasses put their creation code in OnAwake(), which runs only for
// the instance that is kept.
#include <cassert>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

template <class T>
class AutoSingleton : public engine::MonoBehaviour {
public:
    static T* Existing() { return instance_.get(); }

    static T* Ins() {
        if (T* t = instance_.get()) return t;
        engine::World* w = engine::World::Current();
        assert(w && "AutoSingleton<T>::Ins() needs a world");
        engine::GameObject* go = engine::GameObject::Create(std::string(T::autoObjectName));
        go->SetHideFlags(engine::HideFlags::HideAndDontSave);
        w->DontDestroyOnLoad(go);
        return go->AddComponent<T>();
    }

protected:
    AutoSingleton() = default;
    virtual void OnAwake() {}

private:
    void Awake() final {
        T* self = dynamic_cast<T*>(this);
        assert(self && "AutoSingleton<T> must be derived by T itself");
        if (T* live = instance_.get(); live && live != self) {
            engine::Log::Warning("singleton", "a second \"{}\" on \"{}\" is destroyed; \"{}\" stays",
                                 std::string_view(T::autoObjectName), name(), live->name());
            engine::Destroy(this);
            return;
        }
        instance_ = self;
        OnAwake();
    }
    static inline engine::Ref<T> instance_;
};
