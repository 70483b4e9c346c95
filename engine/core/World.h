#pragma once
// World: the engine context. It owns every GameObject, the scenes, the clocks, the random source, the
// routine and invocation schedulers and the module services (physics, input, tweens, rendering), and
// drives the frame. Static facades (Time, Random, SceneManager, Resources, ...) read the current
// world; a test creates a fresh World and destroys it at the end.
//
// The frame, in this order (World::Frame):
//   1. time: advance the clocks (real delta capped, scaled by timeScale)
//   2. Input hooks: poll input and platform events
//   3. fixed steps (0..n, accumulated): FixedUpdate, then Physics hooks (step, trigger contacts)
//   4. Pointer hooks: pointer events on colliders and on the UI
//   5. Start for components enabled since the last frame
//   6. Update
//   7. routines resumed
//   8. delayed invocations (Invoke / InvokeRepeating) and delayed destroys that are due
//   9. Tween hooks
//  10. LateUpdate
//  11. Render hooks
//  12. end of frame: EndOfFrame hooks, deferred destruction (OnDisable, OnDestroy, free), then a
//      pending scene load
// Objects created during a frame get their Start on the next frame. Hooks of one phase run in
// ascending order.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

class Object;
class GameObject;
class Component;
class MonoBehaviour;
class Behaviour;
class RoutineScheduler;
class InvokeScheduler;

enum class FramePhase { Input, Physics, Pointer, Tweens, Render, EndOfFrame, Count };

class World {
public:
    // Limits of one frame; each logs a line when it is hit.
    // Fixed steps run in one frame at most; the rest of the accumulated time is dropped (a stall must
    // not make the next frames slower still). The real delta is capped at TimeState::maximumDeltaTime.
    static constexpr int kMaxFixedStepsPerFrame = 8;
    // End-of-frame flush rounds (destroy hooks destroying more); what is left waits for the next flush.
    static constexpr int kMaxFlushRounds = 64;
    // Shutdown passes over objects that destroy hooks created while everything was being destroyed.
    static constexpr int kMaxShutdownRounds = 4;

    World();
    World(std::unique_ptr<FrameClock> frameClock, std::unique_ptr<WallClock> wallClock, uint64_t seed);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world the facades read. Set by the constructor; the previous one is restored on destruction.
    static World* Current();

    // ---- Frame ----
    void Frame();                  // with the frame clock's delta
    void Frame(double realDelta);  // with a given real delta
    bool inFrame() const { return inFrame_; }
    int AddHook(FramePhase phase, std::function<void()> fn, int order = 0);
    void RemoveHook(int id);

    // ---- Lifetime ----
    // Marks `o` (a GameObject with its subtree, or one component) destroyed at once; OnDisable and
    // OnDestroy run and memory is freed at the end of the frame. With a delay, after that much game time.
    void Destroy(Object* o, double delaySeconds = 0);
    void DontDestroyOnLoad(GameObject* go);
    // Runs the end-of-frame flush now (outside a frame: tests and shutdown).
    void FlushDestroyed();
    // Destroys every object of every scene (the restart after a patch; shutdown).
    void DestroyAll();

    // ---- Building trees ----
    // While a BuildScope lives, added components are not awoken; AwakeSubtree then runs Awake and
    // OnEnable, parent first, for every component of an active subtree not yet awoken.
    class BuildScope {
    public:
        explicit BuildScope(World& w) : w_(w) { ++w_.buildDepth_; }
        ~BuildScope() { --w_.buildDepth_; }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& w_;
    };
    bool building() const { return buildDepth_ > 0; }
    void AwakeSubtree(GameObject* root);

    // ---- Application events, broadcast to every live MonoBehaviour ----
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    // ---- Scenes ----
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return persistent_; }
    void LoadScene(std::string name);
    Event<Scene&>& sceneLoaded() { return sceneLoaded_; }
    void SetSceneLoader(SceneLoader loader) { sceneLoader_ = std::move(loader); }
    // Live objects of the loaded scenes (active first, then persistent), roots before children.
    void ForEachObject(const std::function<void(GameObject*)>& fn);

    // ---- Context ----
    TimeState& time() { return time_; }
    FrameClock& frameClock() { return *frameClock_; }
    WallClock& wallClock() { return *wallClock_; }
    void SetFrameClock(std::unique_ptr<FrameClock> c) { frameClock_ = std::move(c); }
    void SetWallClock(std::unique_ptr<WallClock> c) { wallClock_ = std::move(c); }
    RandomSource& random() { return random_; }
    RoutineScheduler& routines() { return *routines_; }
    InvokeScheduler& invokes() { return *invokes_; }

    // Module services, one per type, created on first use and destroyed with the world (after every
    // object, in reverse order of creation).
    template <class T> T& Service() {
        const size_t slot = ServiceSlot<T>();
        if (slot < serviceSlots_.size() && serviceSlots_[slot]) return *static_cast<T*>(serviceSlots_[slot]);
        auto holder = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
        T* raw = static_cast<T*>(holder.get());
        serviceOrder_.push_back(std::move(holder));
        RememberService(slot, raw);
        return *raw;
    }
    template <class T> T* FindService() {
        const size_t slot = ServiceSlot<T>();
        return slot < serviceSlots_.size() ? static_cast<T*>(serviceSlots_[slot]) : nullptr;
    }

    size_t objectCount() const { return store_.size(); }

private:
    friend class GameObject;
    friend class Behaviour;
    friend class MonoBehaviour;
    friend class Transform;

    GameObject* Adopt(std::unique_ptr<GameObject> go);
    struct ActivationScratch {
        std::vector<GameObject*> objects;
        std::vector<ObjectId> ids;
    };
    ActivationScratch& LeaseActivationScratch();
    void ReturnActivationScratch() { --activationDepth_; }
    // Awake (the first time) and OnEnable for one behaviour of an active object.
    static void Wake(Behaviour* b);
    void RegisterBehaviour(MonoBehaviour* b);
    void MarkSubtreeDestroyed(GameObject* go);
    void MarkComponentDestroyed(Component* c);
    // The end-of-frame flush, step by step.
    void FreeLoneComponent(Component* c);  // destroyed alone, its object lives on
    void FreeSubtree(GameObject* top);      // OnDisable, OnDestroy, unlink, free (children first)
    void UnlistBehaviour(Component* c);     // out of the update order
    void ReleaseFromStore(GameObject* g);
    void RunHooks(FramePhase phase);
    void RunStarts();
    void RunUpdate(int which);  // 0 FixedUpdate, 1 Update, 2 LateUpdate
    void ProcessDelayedDestroys();
    void DoLoadScene();
    void Broadcast(const std::function<void(MonoBehaviour*)>& fn);
    void CompactBehaviours();

    World* previous_ = nullptr;
    std::unique_ptr<FrameClock> frameClock_;
    std::unique_ptr<WallClock> wallClock_;
    RandomSource random_;
    TimeState time_;
    double fixedAccumulator_ = 0;
    bool inFrame_ = false;
    int buildDepth_ = 0;

    Scene scenes_[2];
    Scene* active_;
    Scene& persistent_;
    int nextSceneHandle_ = 1;
    std::string pendingScene_;
    bool hasPendingScene_ = false;
    SceneLoader sceneLoader_;
    Event<Scene&> sceneLoaded_;

    std::vector<std::unique_ptr<GameObject>> store_;
    // Update order, null where removed: the behaviours overriding FixedUpdate, Update and LateUpdate,
    // and (last) every behaviour, for broadcasts.
    struct BehaviourList {
        std::vector<MonoBehaviour*> items;
        size_t nulls = 0;
    };
    static constexpr int kAllBehaviours = 3;
    BehaviourList behaviours_[4];
    std::vector<ObjectId> pendingStart_;
    std::vector<GameObject*> destroyedObjects_;
    std::vector<Component*> destroyedComponents_;
    struct DelayedDestroy {
        ObjectId target;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys_;

    struct Hook {
        int id;
        int order;
        std::function<void()> fn;
        bool removed = false;
    };
    // Shared so that a running hook stays alive while hooks are added or removed, without copying
    // its function every frame.
    std::vector<std::shared_ptr<Hook>> hooks_[static_cast<int>(FramePhase::Count)];
    int nextHookId_ = 1;

    std::vector<std::unique_ptr<ActivationScratch>> activationScratch_;
    size_t activationDepth_ = 0;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<InvokeScheduler> invokes_;
    std::vector<std::shared_ptr<void>> serviceOrder_;
    // Services by a small number per type (hashing the type's name on every lookup cost more than
    // most services' work); empty where a service was never asked for through this world.
    std::vector<void*> serviceSlots_;
    static size_t NextServiceSlot();
    template <class T> static size_t ServiceSlot() {
        static const size_t slot = NextServiceSlot();
        return slot;
    }
    void RememberService(size_t slot, void* service) {
        if (slot >= serviceSlots_.size()) serviceSlots_.resize(slot + 1, nullptr);
        serviceSlots_[slot] = service;
    }
};

// Shorthands for game code.
inline void Destroy(Object* o, double delaySeconds = 0) { World::Current()->Destroy(o, delaySeconds); }
inline void DontDestroyOnLoad(GameObject* go) { World::Current()->DontDestroyOnLoad(go); }

}  // namespace engine
