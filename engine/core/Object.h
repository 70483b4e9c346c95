#pragma once
// Object: the base of everything that lives in the world (game objects and components), and Ref<T>,
// the weak reference by which objects name each other.
//
// Every live Object has a slot in one process-wide table: slot index + generation. A Ref stores the
// pair and resolves it on use, so it reads as null from the moment the target is destroyed (marked
// by Destroy, before its memory is freed at the end of the frame). Main thread only.
#include <cstdint>
#include <type_traits>

namespace engine {

struct ObjectId {
    uint32_t slot = 0;   // 0 = none
    uint32_t generation = 0;
    constexpr bool operator==(const ObjectId&) const = default;
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Unique while the process runs; never reused.
    int GetInstanceID() const { return instanceId_; }
    ObjectId id() const { return id_; }
    // False from the moment Destroy was called on this object (or an ancestor).
    bool IsAlive() const { return !destroyed_; }

    // Resolves an id to a live object, or null. Inline: the frame resolves hundreds of refs.
    static Object* Resolve(ObjectId id);
    // Objects destroyed so far (from the moment Destroy marks them), process-wide: a list of refs
    // checked once need not be resolved again to find the dead while this stays.
    static uint64_t destroyedCount();

protected:
    Object();

private:
    friend class World;
    friend class GameObject;
    void MarkDestroyed();  // the slot reads empty from now on

    ObjectId id_;
    int instanceId_;
    bool destroyed_ = false;
};

namespace detail {
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
// The slot table as Resolve reads it; Object.cpp owns and grows the storage. Constant-initialised,
// so an object made during static initialisation finds it in place.
struct ObjectSlotView {
    ObjectSlot* data = nullptr;
    uint32_t size = 0;
};
extern constinit ObjectSlotView g_objectSlots;
}  // namespace detail

inline Object* Object::Resolve(ObjectId id) {
    const detail::ObjectSlotView& t = detail::g_objectSlots;
    if (id.slot == 0 || id.slot >= t.size) return nullptr;
    const detail::ObjectSlot& s = t.data[id.slot];
    return s.generation == id.generation ? s.object : nullptr;
}

// Weak reference to an Object of type T. Copyable, cheap, never dangling.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* p) : id_(p ? static_cast<const Object*>(p)->id() : ObjectId{}) {}  // NOLINT
    Ref(T& p) : id_(static_cast<const Object&>(p).id()) {}                      // NOLINT
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& o) : id_(o.id()) {}  // NOLINT

    // The target, or null once it is destroyed. The pointer is valid until the end of the frame.
    T* get() const {
        Object* o = Object::Resolve(id_);
        if constexpr (std::is_same_v<T, Object>) return o;
        else return static_cast<T*>(o);
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    ObjectId id() const { return id_; }
    // Compares identity, not liveness (like comparing the original object references).
    bool operator==(const Ref& o) const { return id_ == o.id_; }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { id_ = {}; }

private:
    ObjectId id_;
};

}  // namespace engine
