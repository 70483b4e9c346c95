/*
 * Gives each Object a slot in the process-wide table when it is constructed and frees the slot
 * when it is marked destroyed, after which ids held elsewhere resolve to null.
 */
#include "engine/core/Object.h"

#include <cassert>
#include <vector>

namespace engine {
namespace detail {
constinit ObjectSlotView g_objectSlots{};
}  // namespace detail

namespace {
using Slot = detail::ObjectSlot;
// Slot 0 stays empty so that a zero id means none. Never destroyed: objects outliving static
// destruction still resolve.
std::vector<Slot>& Slots() {
    static auto* slots = new std::vector<Slot>(1);
    return *slots;
}
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}
int g_nextInstanceId = 1;
uint64_t g_destroyedCount = 0;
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
        // Growth may move the storage, so the view that Resolve reads is renewed here.
        detail::g_objectSlots = {slots.data(), static_cast<uint32_t>(slots.size())};
    }
    slots[index].object = this;
    id_ = {index, slots[index].generation};
}

Object::~Object() { MarkDestroyed(); }

uint64_t Object::destroyedCount() { return g_destroyedCount; }

void Object::MarkDestroyed() {
    // Destroying may mark the object before its destructor does; a second pass would free the slot
    // twice.
    if (destroyed_) return;
    destroyed_ = true;
    ++g_destroyedCount;
    auto& slots = Slots();
    Slot& s = slots[id_.slot];
    assert(s.object == this);
    s.object = nullptr;
    // Keeps old ids from matching a reused slot: {5, 1} stays null after slot 5 is handed out as
    // {5, 2}.
    ++s.generation;
    FreeSlots().push_back(id_.slot);
}

}  // namespace engine
