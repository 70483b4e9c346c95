#pragma once
// The voice bookkeeping that every device shares: fixed slots, handles with generations, the order
// in which voices started, and the rule for taking a voice when all are busy. Owned by its device.
#include "engine/audio/AudioDevice.h"

#include <vector>

namespace engine {

struct Voice {
    std::shared_ptr<const AudioClip> clip;  // keeps the samples alive while the voice plays
    float volume = 1.0f;
    bool loop = false;
    bool active = false;
    bool paused = false;
    std::uint32_t generation = 0;
    std::uint64_t startOrder = 0;
    double elapsed = 0;  // seconds played; kept by the null device only
};

class VoicePool {
public:
    explicit VoicePool(int capacity);

    int capacity() const { return static_cast<int>(voices_.size()); }
    int ActiveCount() const;

    // A free slot; else the slot of the oldest voice that does not loop (`stolen` set: the caller
    // cuts that sound off); else -1.
    int PickSlot(bool& stolen) const;
    VoiceHandle Start(int slot, const std::shared_ptr<const AudioClip>& clip, float volume, bool loop);
    void Free(int slot);

    Voice* Find(VoiceHandle handle);
    const Voice* Find(VoiceHandle handle) const;
    Voice& at(int slot) { return voices_[static_cast<size_t>(slot)]; }
    const Voice& at(int slot) const { return voices_[static_cast<size_t>(slot)]; }

private:
    std::vector<Voice> voices_;
    std::uint64_t nextOrder_ = 1;
};

}  // namespace engine
