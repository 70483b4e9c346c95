/*
 * Runs one world of game objects: it owns them in a flat store, advances them through a fixed
 * sequence of frame phases and frees them in two stages. Destruction first only marks objects and
 * queues them, so pointers held by running loops stay valid; the flush near the end of the frame
 * then calls the teardown hooks and releases memory. Behaviour lists are indexed by slot and hold
 * null gaps until compaction. Scene loads are also deferred to the end of the frame, after the
 * flush.
 */
#include "engine/core/World.h"

#include <atomic>

#include <algorithm>
#include <cassert>
#include <chrono>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {
namespace {
// The innermost living world. Each constructor stacks itself on top and each destructor puts the
// previous one back, so nested worlds must end in reverse order of creation.
World* g_current = nullptr;

// Mixes both clocks so that separate runs get different seeds; pass a seed to the three-argument
// constructor for a repeatable run.
uint64_t TimeSeed() {
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}
}  // namespace

World::World() : World(std::make_unique<SystemFrameClock>(), std::make_unique<SystemWallClock>(), TimeSeed()) {}

World::World(std::unique_ptr<FrameClock> frameClock, std::unique_ptr<WallClock> wallClock, uint64_t seed)
    : previous_(g_current),
      frameClock_(std::move(frameClock)),
      wallClock_(std::move(wallClock)),
      random_(seed),
      active_(&scenes_[0]),
      persistent_(scenes_[1]) {
    // Must come after the initialiser list, where previous_ has read the old value.
    g_current = this;
    scenes_[0].name_ = "";
    scenes_[0].handle_ = nextSceneHandle_++;
    scenes_[0].loaded_ = true;
    scenes_[1].name_ = "DontDestroyOnLoad";
    scenes_[1].handle_ = nextSceneHandle_++;
    scenes_[1].loaded_ = true;
    routines_ = std::make_unique<RoutineScheduler>(time_);
    invokes_ = std::make_unique<InvokeScheduler>(time_);
}

World::~World() {
    // Objects go first because their teardown still calls into routines_ and invokes_, and their
    // hooks may still use services.
    DestroyAll();
    routines_->Clear();
    invokes_->Clear();
    // Services go after every object, newest first.
    serviceSlots_.clear();
    while (!serviceOrder_.empty()) serviceOrder_.pop_back();
    routines_.reset();
    g_current = previous_;
}

World* World::Current() { return g_current; }

size_t World::NextServiceSlot() {
    // One counter for the whole process, shared by all worlds. Relaxed order is enough, since
    // callers need only distinct numbers.
    static std::atomic<size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

int World::AddHook(FramePhase phase, std::function<void()> fn, int order) {
    auto& list = hooks_[static_cast<int>(phase)];
    int id = nextHookId_++;
    auto h = std::make_shared<Hook>(Hook{id, order, std::move(fn)});
    // upper_bound places a new hook after those of equal order. With orders 0, 0, 10 in the list,
    // another 0 goes in at index 2, so ties run in the order they were added.
    auto it = std::upper_bound(list.begin(), list.end(), order,
                               [](int o, const std::shared_ptr<Hook>& e) { return o < e->order; });
    list.insert(it, std::move(h));
    return id;
}

// Only marks the hook. Erasing here would shift the list under a RunHooks pass in progress; that
// pass skips marked hooks and erases them when it ends.
void World::RemoveHook(int id) {
    for (auto& list : hooks_)
        for (auto& h : list)
            if (h->id == id) h->removed = true;
}

void World::RunHooks(FramePhase phase) {
    auto& list = hooks_[static_cast<int>(phase)];
    // Read once, so a hook appended during the pass waits for the next one.
    size_t n = list.size();
    bool anyRemoved = false;
    for (size_t i = 0; i < n; ++i) {
        if (list[i]->removed) {
            anyRemoved = true;
            continue;
        }
        std::shared_ptr<Hook> keep = list[i];  // a hook may add or remove hooks
        keep->fn();
    }
    // Looks again because a hook may have been marked after the loop passed it, for instance by
    // removing itself.
    for (auto& h : list) anyRemoved = anyRemoved || h->removed;
    if (anyRemoved) std::erase_if(list, [](const std::shared_ptr<Hook>& h) { return h->removed; });
}

GameObject* World::Adopt(std::unique_ptr<GameObject> go) {
    // The index lets ReleaseFromStore find the object without a search; it must be kept right
    // whenever an element moves.
    go->storeIndex_ = store_.size();
    store_.push_back(std::move(go));
    return store_.back().get();
}

// Hands out one reusable buffer per nesting depth, emptied but with its capacity kept. The buffers
// sit behind unique_ptr, so growing the vector for a deeper lease does not move one that an outer
// caller still holds.
World::ActivationScratch& World::LeaseActivationScratch() {
    if (activationDepth_ == activationScratch_.size()) activationScratch_.push_back(std::make_unique<ActivationScratch>());
    ActivationScratch& s = *activationScratch_[activationDepth_++];
    s.objects.clear();
    s.ids.clear();
    return s;
}

void World::RegisterBehaviour(MonoBehaviour* b) {
    constexpr uint32_t kUpdateBits[3] = {kHookFixedUpdate, kHookUpdate, kHookLateUpdate};
    for (int k = 0; k <= kAllBehaviours; ++k) {
        // The last list takes every behaviour, whatever its bits; testing k first also keeps the
        // index inside kUpdateBits. Lists 0, 1 and 2 match the argument of RunUpdate.
        if (k < kAllBehaviours && (b->hooks_ & kUpdateBits[k]) == 0) continue;
        b->slots_[k] = static_cast<int>(behaviours_[k].items.size());
        behaviours_[k].items.push_back(b);
    }
}

// ---- The frame ----

void World::Frame() { Frame(frameClock_->Tick()); }

// Game time uses the clamped delta, while realtimeSinceStartup and a following fake clock take the
// raw one. The order of the phases is part of the contract: Start runs after the fixed steps, so a
// behaviour's first FixedUpdate comes in a later frame than its Start.
void World::Frame(double realDelta) {
    inFrame_ = true;
    // 1. time
    double unscaled = std::clamp(realDelta, 0.0, time_.maximumDeltaTime);
    if (realDelta > time_.maximumDeltaTime)
        Log::Info("frame", "a frame of {:.3f} s counts as {:.3f} s of game time", realDelta, time_.maximumDeltaTime);
    ++time_.frameCount;
    time_.unscaledDeltaTime = unscaled;
    time_.deltaTime = unscaled * time_.timeScale;
    time_.unscaledTime += unscaled;
    time_.realtimeSinceStartup += realDelta;
    time_.time += time_.deltaTime;
    if (auto* fake = dynamic_cast<FakeWallClock*>(wallClock_.get()); fake && fake->followFrames)
        fake->Advance(realDelta);

    // 2. input
    RunHooks(FramePhase::Input);

    // 3. fixed steps
    fixedAccumulator_ += time_.deltaTime;
    int steps = 0;
    // The remainder carries over to the next frame: with a step of 0.02 s, a delta of 0.05 s gives
    // two steps and leaves 0.01 s. The small tolerance stops rounding error from delaying a step
    // that is due.
    while (fixedAccumulator_ + 1e-9 >= time_.fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        ++steps;
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        RunUpdate(0);
        RunHooks(FramePhase::Physics);
        time_.inFixedStep = false;
    }
    if (steps == kMaxFixedStepsPerFrame && fixedAccumulator_ + 1e-9 >= time_.fixedDeltaTime) {
        // Do not spiral after a stall: the steps left over are dropped.
        Log::Warning("frame", "{} fixed steps in one frame; {:.3f} s of fixed steps dropped", kMaxFixedStepsPerFrame,
                     fixedAccumulator_);
        fixedAccumulator_ = 0;
    }

    // 4. pointer events
    RunHooks(FramePhase::Pointer);
    // 5. Start
    RunStarts();
    // 6. Update
    RunUpdate(1);
    // 7. routines
    routines_->Tick();
    // 8. invocations, delayed destroys
    invokes_->Tick();
    // Runs before the flush below, so an object whose delay ends in this frame is also freed in
    // it.
    ProcessDelayedDestroys();
    // 9. tweens
    RunHooks(FramePhase::Tweens);
    // 10. LateUpdate
    RunUpdate(2);
    // 11. render
    RunHooks(FramePhase::Render);
    // 12. end of frame
    RunHooks(FramePhase::EndOfFrame);
    // The flush has to precede compaction, as it is what leaves the null gaps, and both wait until
    // this frame's update loops are over.
    FlushDestroyed();
    if (hasPendingScene_) DoLoadScene();
    CompactBehaviours();
    inFrame_ = false;
}

void World::RunStarts() {
    std::vector<ObjectId> pending;
    // Taking the whole queue means a behaviour queued by some Start waits for the next call, and
    // the loop never walks a vector that is growing.
    pending.swap(pendingStart_);
    for (ObjectId id : pending) {
        auto* b = static_cast<MonoBehaviour*>(Object::Resolve(id));
        if (!b || b->started_ || !b->live_) continue;
        // Set before the call, so that Start cannot be entered twice.
        b->started_ = true;
        b->Start();
    }
}

void World::RunUpdate(int which) {
    // Behaviours registered meanwhile wait for the next round (they have not started yet anyway).
    const std::vector<MonoBehaviour*>& list = behaviours_[which].items;
    const size_t n = list.size();
    // Goes by index because a callback may register behaviours and make the vector reallocate.
    // Destroyed ones are still allocated until the flush, so testing IsAlive on them is valid.
    for (size_t i = 0; i < n; ++i) {
        MonoBehaviour* b = list[i];
        if (!b || !b->IsAlive() || !b->live_ || !b->started_) continue;
        switch (which) {
            case 0: b->FixedUpdate(); break;
            case 1: b->Update(); break;
            default: b->LateUpdate(); break;
        }
    }
}

void World::CompactBehaviours() {
    for (int k = 0; k <= kAllBehaviours; ++k) {
        BehaviourList& l = behaviours_[k];
        // Compacts only with at least 64 gaps that fill a quarter of the list or more. Of 300
        // entries, 70 gaps wait (280 < 300) and 75 are compacted.
        if (l.nulls < 64 || l.nulls * 4 < l.items.size()) continue;
        std::erase(l.items, nullptr);
        // Erasing moved the survivors, so their stored slots are rewritten to match.
        for (size_t i = 0; i < l.items.size(); ++i) l.items[i]->slots_[k] = static_cast<int>(i);
        l.nulls = 0;
    }
}

// ---- Destruction ----

void World::Destroy(Object* o, double delaySeconds) {
    if (!o || !o->IsAlive()) return;
    if (delaySeconds > 0) {
        // Keeps the id, not the pointer, because the target may be freed before it is due. The
        // delay counts scaled game time: 2 s asked for at time 10 falls due at 12, and a timeScale
        // of 0 holds it back.
        delayedDestroys_.push_back({o->id(), time_.time + delaySeconds});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(o)) {
        MarkSubtreeDestroyed(go);
    } else if (auto* c = dynamic_cast<Component*>(o)) {
        if (dynamic_cast<Transform*>(c) == c->gameObject()->transform()) {
            Log::Error("object", "a transform cannot be destroyed alone; destroy \"{}\" instead", c->name());
            return;
        }
        MarkComponentDestroyed(c);
    }
}

void World::MarkComponentDestroyed(Component* c) {
    if (c->isMonoBehaviour()) {
        auto* mb = static_cast<MonoBehaviour*>(c);
        mb->StopAllCoroutines();
        invokes_->Cancel(mb->id(), {});
    }
    // From here on the component counts as dead, but its memory and its place in the behaviour
    // lists remain until FlushDestroyed.
    c->MarkDestroyed();
    destroyedComponents_.push_back(c);
}

void World::MarkSubtreeDestroyed(GameObject* go) {
    std::vector<GameObject*> subtree;
    go->CollectSubtree(subtree);
    for (GameObject* g : subtree) {
        // Parts destroyed earlier in the frame were already marked and queued.
        if (!g->IsAlive()) continue;
        for (auto& c : g->components_) {
            if (!c->IsAlive()) continue;
            if (c->isMonoBehaviour()) {
                auto* mb = static_cast<MonoBehaviour*>(c.get());
                mb->StopAllCoroutines();
                invokes_->Cancel(mb->id(), {});
            }
            c->MarkDestroyed();
        }
        g->MarkDestroyed();
    }
    // Only the top is queued; FreeSubtree gathers the descendants again.
    destroyedObjects_.push_back(go);
}

void World::ProcessDelayedDestroys() {
    if (delayedDestroys_.empty()) return;
    // Due entries are moved out first, so Destroy does not run while the list is being erased
    // from.
    std::vector<DelayedDestroy> due;
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
        if (time_.time + 1e-6 < d.due) return false;
        due.push_back(d);
        return true;
    });
    for (auto& d : due)
        if (Object* o = Object::Resolve(d.target)) Destroy(o);
}

void World::FlushDestroyed() {
    int round = 0;
    // OnDisable and OnDestroy may destroy more: each round frees what the one before added.
    for (; round < kMaxFlushRounds && (!destroyedObjects_.empty() || !destroyedComponents_.empty()); ++round) {
        std::vector<Component*> comps;
        comps.swap(destroyedComponents_);
        std::vector<GameObject*> objs;
        objs.swap(destroyedObjects_);
        // Components go before objects, since FreeLoneComponent reads the owner, which must still
        // be allocated.
        for (Component* c : comps) FreeLoneComponent(c);
        // Only the topmost of each dead subtree: its descendants go with it.
        std::erase_if(objs, [](GameObject* g) {
            // If a child and then its parent are destroyed in one frame, both are queued. The
            // child is dropped here because its parent is dead; otherwise it would be freed twice.
            Transform* p = g->transform()->parent();
            return p && !p->gameObject()->IsAlive();
        });
        for (GameObject* top : objs) FreeSubtree(top);
    }
    if (round == kMaxFlushRounds && (!destroyedObjects_.empty() || !destroyedComponents_.empty()))
        Log::Warning("object", "destroy hooks kept destroying for {} rounds; {} objects and {} components wait for the next flush",
                     kMaxFlushRounds, destroyedObjects_.size(), destroyedComponents_.size());
}

void World::UnlistBehaviour(Component* c) {
    if (!c->isMonoBehaviour()) return;
    auto* mb = static_cast<MonoBehaviour*>(c);
    for (int k = 0; k <= kAllBehaviours; ++k) {
        if (mb->slots_[k] < 0) continue;
        // Leaves a gap instead of erasing, so loops in progress and the slots of other behaviours
        // stay correct.
        behaviours_[k].items[static_cast<size_t>(mb->slots_[k])] = nullptr;
        ++behaviours_[k].nulls;
        mb->slots_[k] = -1;
    }
}

void World::FreeLoneComponent(Component* c) {
    GameObject* g = c->gameObject();
    if (!g->IsAlive()) return;  // goes with its object
    if (c->isBehaviour()) {
        auto* b = static_cast<Behaviour*>(c);
        if (b->live_) {
            // Cleared before the callback, so the disable is reported once.
            b->live_ = false;
            b->EnabledChanged(false);
        }
        if (b->awoken_) b->BehaviourDestroy();
    }
    // Must happen before the erase below frees the component, or the lists would keep a dangling
    // pointer.
    UnlistBehaviour(c);
    auto& list = g->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

void World::FreeSubtree(GameObject* top) {
    std::vector<GameObject*> subtree;
    top->CollectSubtree(subtree);
    // Every OnDisable before any OnDestroy, as for a scene unloading.
    for (GameObject* g : subtree)
        for (auto& c : g->components_)
            if (auto* b = c->isBehaviour() ? static_cast<Behaviour*>(c.get()) : nullptr; b && b->live_) {
                b->live_ = false;
                b->EnabledChanged(false);
            }
    for (GameObject* g : subtree)
        for (size_t i = 0; i < g->components_.size(); ++i)
            if (auto* b = g->components_[i]->isBehaviour() ? static_cast<Behaviour*>(g->components_[i].get()) : nullptr;
                b && b->awoken_) {
                // Clearing the flag first limits each behaviour to one destroy call.
                b->awoken_ = false;
                b->BehaviourDestroy();
            }
    // Hooks may have reparented things; recollect before freeing.
    subtree.clear();
    top->CollectSubtree(subtree);
    // Detaches the top from what stays alive, so no surviving parent or scene keeps a link to
    // freed memory.
    top->transform()->Unlink();
    for (GameObject* g : subtree)
        for (auto& c : g->components_) UnlistBehaviour(c.get());
    // Children first, so no live link points at freed memory while freeing.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) ReleaseFromStore(*it);
}

// Removes in constant time by swapping with the last element. Releasing index 1 of 5 moves the
// object at 4 into 1 and updates its storeIndex_, and the pop then frees g.
void World::ReleaseFromStore(GameObject* g) {
    size_t idx = g->storeIndex_;
    assert(store_[idx].get() == g);
    if (idx != store_.size() - 1) {
        std::swap(store_[idx], store_.back());
        store_[idx]->storeIndex_ = idx;
    }
    store_.pop_back();
}

void World::DestroyAll() {
    for (Scene* s : {active_, &persistent_}) {
        // A copy, because the scene's own list changes as roots are unlinked.
        std::vector<GameObject*> roots = s->roots();
        for (GameObject* r : roots) Destroy(r);
    }
    FlushDestroyed();
    // Objects created by OnDestroy hooks while everything was being destroyed.
    for (int i = 0; i < kMaxShutdownRounds && !store_.empty(); ++i) {
        std::vector<GameObject*> left;
        for (auto& g : store_)
            if (g->IsAlive() && !g->transform()->parent()) left.push_back(g.get());
        for (GameObject* g : left) Destroy(g);
        FlushDestroyed();
    }
    if (!store_.empty())
        Log::Warning("object", "destroy hooks kept creating objects for {} rounds; {} objects are left", kMaxShutdownRounds,
                     store_.size());
}

// Moves the whole tree of go into the persistent scene. DoLoadScene destroys only the roots of the
// active scene, so the tree outlives a load.
void World::DontDestroyOnLoad(GameObject* go) {
    if (!go || !go->IsAlive()) return;
    GameObject* root = go->transform()->root()->gameObject();
    if (root != go) Log::Warning("object", "DontDestroyOnLoad of \"{}\" keeps its root \"{}\"", go->name(), root->name());
    if (root->scene() == &persistent_) return;
    // Leaves the old scene's roots before joining the new one, so the tree is never listed in
    // both.
    root->transform()->Unlink();
    std::vector<GameObject*> subtree;
    root->CollectSubtree(subtree);
    for (GameObject* g : subtree) g->scene_ = &persistent_;
    persistent_.AddRoot(root);
}

// ---- Scenes ----

void World::LoadScene(std::string name) {
    pendingScene_ = std::move(name);
    hasPendingScene_ = true;
}

void World::DoLoadScene() {
    // Request and name are taken before any hook or the loader runs, so a LoadScene made by one of
    // them stays pending for a later frame.
    hasPendingScene_ = false;
    std::string name = std::move(pendingScene_);
    std::vector<GameObject*> roots = active_->roots();
    for (GameObject* r : roots) Destroy(r);
    FlushDestroyed();
    active_->name_ = name;
    // The same Scene object is reused for every load, and a fresh handle tells one load from the
    // next.
    active_->handle_ = nextSceneHandle_++;
    active_->loaded_ = false;
    bool ok = false;
    if (sceneLoader_) ok = sceneLoader_(name);
    if (!ok) Log::Error("scene", "scene \"{}\" could not be loaded; it stays empty", name);
    active_->loaded_ = true;
    Log::Info("scene", "scene \"{}\" loaded", name);
    sceneLoaded_.Emit(*active_);
}

// Visits parents before children and siblings in order: roots A (with children B, C) and D give A,
// B, C, D. The explicit stack is filled in reverse for that. A dead object is skipped along with
// its descendants, and children are read after fn, so those it adds are visited too.
void World::ForEachObject(const std::function<void(GameObject*)>& fn) {
    for (Scene* s : {active_, &persistent_}) {
        std::vector<GameObject*> stack(s->roots().rbegin(), s->roots().rend());
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            if (!g->IsAlive()) continue;
            fn(g);
            auto& ch = g->transform()->children();
            for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back((*it)->gameObject());
        }
    }
}

void World::AwakeSubtree(GameObject* root) {
    if (!root || !root->activeInHierarchy()) return;
    std::vector<GameObject*> subtree;
    root->CollectSubtree(subtree);
    // Ids are collected first because an Awake may destroy behaviours or change the component
    // lists; each is resolved again just before use.
    std::vector<ObjectId> ids;
    for (GameObject* g : subtree)
        for (auto& c : g->components_)
            if (c->isBehaviour()) ids.push_back(c->id());
    for (ObjectId id : ids)
        if (auto* b = static_cast<Behaviour*>(Object::Resolve(id))) Wake(b);
}

// Awake runs once in a behaviour's life, and enabling follows only if it is still wanted. Callers
// may repeat the call: awoken_ and live_ make a second one do nothing.
void World::Wake(Behaviour* b) {
    if (!b->IsAlive() || !b->gameObject()->activeInHierarchy()) return;
    if (!b->awoken_) {
        b->awoken_ = true;
        b->BehaviourAwake();
        if (!b->IsAlive()) return;
    }
    // The active state is tested again, since Awake may have deactivated the object.
    if (b->enabled_ && !b->live_ && b->gameObject()->activeInHierarchy()) {
        b->live_ = true;
        b->EnabledChanged(true);
    }
}

// ---- Application events ----

void World::Broadcast(const std::function<void(MonoBehaviour*)>& fn) {
    std::vector<ObjectId> ids;
    ids.reserve(behaviours_[kAllBehaviours].items.size());
    for (MonoBehaviour* b : behaviours_[kAllBehaviours].items)
        if (b && b->IsAlive() && b->live_) ids.push_back(b->id());
    for (ObjectId id : ids)
        if (auto* b = static_cast<MonoBehaviour*>(Object::Resolve(id)); b && b->live_) fn(b);
}

void World::SendApplicationPause(bool paused) { Broadcast([paused](MonoBehaviour* b) { b->OnApplicationPause(paused); }); }
void World::SendApplicationFocus(bool focused) { Broadcast([focused](MonoBehaviour* b) { b->OnApplicationFocus(focused); }); }
void World::SendApplicationQuit() { Broadcast([](MonoBehaviour* b) { b->OnApplicationQuit(); }); }

}  // namespace engine
