#pragma once
// Object pools keyed by object template.
//
// Pool<> (= Pool<void>) is the pool component: Spawn takes a deactivated instance of the template
// back (or makes a new one through the world's TemplateInstantiator), Despawn deactivates it and
// keeps it for reuse. Pool<T> adds a typed scene instance Ins() (T is the deriving pool: BulletPool,
// CoinPool, ...). The pool owns its bookkeeping only; the instances are ordinary objects of the
// world, which may destroy them at any time: a destroyed instance is skipped (with an error log) the
// next time it would be reused. Bookkeeping allocates only while a pool grows, never in steady state.
//
// During a spawned instance's OnEnable/OnDisable the pool may be used again; an instance despawned a
// second time from its own OnDisable is treated as unknown (destroyed).
#include <cassert>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "foundation/core/IdMap.h"
#include "foundation/core/TemplateInstantiator.h"

namespace VelUtility {

// One template's instances: those out of the pool (Spawned) and the inactive ones ready for reuse
// (Despawned). An instance is in at most one of the two.
class PoolObjList {
public:
    explicit PoolObjList(ObjectTemplate tpl) : template_(std::move(tpl)) {}

    const ObjectTemplate& objectTemplate() const { return template_; }
    const std::vector<engine::Ref<engine::GameObject>>& Spawned() const { return spawned_; }
    const std::vector<engine::Ref<engine::GameObject>>& Despawned() const { return despawned_; }
    bool IsSpawned(engine::ObjectId id) { return spawnedIndex_.Find(id) != nullptr; }

    // Reuses the newest live despawned instance (destroyed ones are dropped with an error log), or
    // instantiates the template; places it and records it as spawned. Does not activate a reused one.
    engine::GameObject* Spawn(engine::Vector3 position, engine::Quaternion rotation);
    // Moves `ins` from Spawned to Despawned and deactivates it; false when it is not spawned here.
    // A destroyed instance is only forgotten.
    bool Despawn(engine::GameObject* ins);
    // Forgets a spawned instance by id (used for instances destroyed while out).
    void Forget(engine::ObjectId id);
    // Keeps a new instance for reuse (it is deactivated).
    void Keep(engine::GameObject* ins);
    // With `destroy`, destroys every live instance of both sets first; empties both in any case.
    void Clean(bool destroy);

private:
    void AddSpawned(engine::GameObject* ins);
    void RemoveSpawned(engine::ObjectId id);

    ObjectTemplate template_;
    std::vector<engine::Ref<engine::GameObject>> spawned_;
    IdMap spawnedIndex_;  // id -> index in spawned_
    std::vector<engine::Ref<engine::GameObject>> despawned_;
};

template <class T = void>
class Pool;

template <>
class Pool<void> : public engine::MonoBehaviour {
public:
    bool asParentWhenSpawn = true;     // a spawned instance goes under the pool's transform
    bool asParentAfterDespawn = true;  // a returned instance goes back under the pool's transform

    // At the origin with the identity rotation.
    engine::GameObject* Spawn(const ObjectTemplate& tpl);
    // Null (with an error log) for a null template or a failed instantiation.
    engine::GameObject* Spawn(const ObjectTemplate& tpl, engine::Vector3 position, engine::Quaternion rotation);
    // A null instance logs an error. An instance this pool did not hand out logs an error and is
    // destroyed, so it does not leak.
    void Despawn(engine::GameObject* ins);
    // Despawns every instance of `tpl` that is out; an unknown template logs an error.
    void DespawnAll(const ObjectTemplate& tpl);
    // Forgets everything; with `destroy`, destroys every instance (out or kept) first.
    void Clean(bool destroy);
    // Makes instances of `tpl` and keeps them (inactive) until the pool holds `count` of them (out
    // and kept), at most `atMost` in this call. Returns how many it made.
    int Prewarm(const ObjectTemplate& tpl, int count, int atMost);
    // Instances of `tpl` the pool holds, out and kept (destroyed ones not counted).
    int HeldCount(const engine::Template* tpl) const;

    // Inspection (tests, tools).
    const PoolObjList* FindList(const engine::Template* tpl) const;
    bool IsSpawned(const engine::GameObject* ins);
    size_t spawnedCount() const { return insToList_.size(); }

private:
    PoolObjList& ListFor(const ObjectTemplate& tpl, uint32_t& index);
    void PruneDead(PoolObjList& list);

    std::unordered_map<const engine::Template*, uint32_t> templateToList_;
    std::vector<std::unique_ptr<PoolObjList>> lists_;
    IdMap insToList_;  // spawned instance -> index in lists_
    std::vector<engine::Ref<engine::GameObject>> scratch_;
};

// A pool with a typed instance: Ins() is the most recently created live T.
template <class T>
class Pool : public Pool<void> {
public:
    static T* Ins() { return instance_.get(); }

protected:
    Pool() = default;
    virtual void OnAwake() {}

private:
    void Awake() final {
        T* self = dynamic_cast<T*>(this);
        assert(self && "Pool<T> must be derived by T itself");
        instance_ = self;
        OnAwake();
    }
    static inline engine::Ref<T> instance_;
};

}  // namespace VelUtility
