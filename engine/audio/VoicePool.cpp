/*
 * Hands out slots in two steps: PickSlot chooses without changing anything, then Start claims the
 * slot. A handle pairs a slot with its generation, so reusing the slot makes older handles fail in
 * Find.
 */
#include "engine/audio/VoicePool.h"

#include <algorithm>
#include <cassert>

namespace engine {

VoicePool::VoicePool(int capacity) : voices_(static_cast<size_t>(std::max(capacity, 1))) {
    assert(capacity > 0 && "a device needs at least one voice");
}

int VoicePool::ActiveCount() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

int VoicePool::PickSlot(bool& stolen) const {
    stolen = false;
    int oldest = -1;
    for (int i = 0; i < capacity(); ++i) {
        const Voice& v = voices_[static_cast<size_t>(i)];
        if (!v.active) return i;
        // If slots 0, 1 and 2 have start orders 5 (looping), 7 and 6, slot 2 is taken: the oldest
        // that does not loop.
        if (!v.loop && (oldest < 0 || v.startOrder < voices_[static_cast<size_t>(oldest)].startOrder)) oldest = i;
    }
    stolen = oldest >= 0;
    return oldest;
}

VoiceHandle VoicePool::Start(int slot, const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    Voice& v = at(slot);
    ++v.generation;
    if (v.generation == 0) v.generation = 1;  // 0 means "no voice"
    v.clip = clip;
    v.volume = volume;
    v.loop = loop;
    v.active = true;
    v.paused = false;
    v.startOrder = nextOrder_++;
    v.elapsed = 0;
    return {static_cast<std::uint32_t>(slot), v.generation};
}

// The generation is left alone so that the next Start moves past it; the clip reference is
// dropped, which may free the samples.
void VoicePool::Free(int slot) {
    Voice& v = at(slot);
    v.active = false;
    v.paused = false;
    v.clip.reset();
}

Voice* VoicePool::Find(VoiceHandle h) {
    return const_cast<Voice*>(static_cast<const VoicePool*>(this)->Find(h));
}

const Voice* VoicePool::Find(VoiceHandle h) const {
    if (!h || h.slot >= voices_.size()) return nullptr;
    const Voice& v = voices_[h.slot];
    return v.active && v.generation == h.generation ? &v : nullptr;
}

}  // namespace engine
