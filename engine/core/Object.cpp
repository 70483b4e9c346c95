#include "engine/core/Object.h"

#include <cassert>
#include <vector>

namespace engine {
namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
// Slot 0 stays empty so that a zero id means none.
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);
    return slots;
}
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}
int g_nextInstanceId = 1;
}  // namespace

Object::Object() : instanceId_(g_nextInstanceId++) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[index].object = this;
    id_ = {index, slots[index].generation};
}

Object::~Object() { MarkDestroyed(); }

void Object::MarkDestroyed() {
    if (destroyed_) return;
    destroyed_ = true;
    auto& slots = Slots();
    Slot& s = slots[id_.slot];
    assert(s.object == this);
    s.object = nullptr;
    ++s.generation;
    FreeSlots().push_back(id_.slot);
}

Object* Object::Resolve(ObjectId id) {
    if (id.slot == 0) return nullptr;
    auto& slots = Slots();
    if (id.slot >= slots.size()) return nullptr;
    const Slot& s = slots[id.slot];
    return s.generation == id.generation ? s.object : nullptr;
}

}  // namespace engine
