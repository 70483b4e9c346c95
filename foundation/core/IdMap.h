#pragma once
// IdMap: a flat hash map from object ids to a 32-bit value, for the pools' bookkeeping. Open
// addressing with linear probing and backward-shift deletion; it grows only when it holds more than
// half its capacity, so a pool in steady state (as many inserts as erases) never allocates.
// Owned by value by its user; main thread only.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace VelUtility {

class IdMap {
public:
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    // The value stored for `id`, or null.
    uint32_t* Find(engine::ObjectId id) {
        if (slots_.empty() || id.slot == 0) return nullptr;
        for (size_t i = Home(id);; i = (i + 1) & mask_) {
            Entry& e = slots_[i];
            if (e.key.slot == 0) return nullptr;
            if (e.key == id) return &e.value;
        }
    }
    // Inserts or overwrites.
    void Set(engine::ObjectId id, uint32_t value) {
        if (uint32_t* v = Find(id)) {
            *v = value;
            return;
        }
        if ((size_ + 1) * 2 > slots_.size()) Grow();
        for (size_t i = Home(id);; i = (i + 1) & mask_) {
            Entry& e = slots_[i];
            if (e.key.slot == 0) {
                e = {id, value};
                ++size_;
                return;
            }
        }
    }
    bool Erase(engine::ObjectId id) {
        if (slots_.empty() || id.slot == 0) return false;
        size_t i = Home(id);
        for (;; i = (i + 1) & mask_) {
            if (slots_[i].key.slot == 0) return false;
            if (slots_[i].key == id) break;
        }
        // Backward shift: pull later members of the probe run into the hole so no tombstones remain.
        size_t hole = i;
        for (size_t j = (hole + 1) & mask_; slots_[j].key.slot != 0; j = (j + 1) & mask_) {
            size_t home = Home(slots_[j].key);
            bool movable = hole <= j ? (home <= hole || home > j) : (home <= hole && home > j);
            if (movable) {
                slots_[hole] = slots_[j];
                hole = j;
            }
        }
        slots_[hole] = {};
        --size_;
        return true;
    }
    // Forgets every entry; keeps the capacity.
    void Clear() {
        for (Entry& e : slots_) e = {};
        size_ = 0;
    }

private:
    struct Entry {
        engine::ObjectId key;
        uint32_t value = 0;
    };
    size_t Home(engine::ObjectId id) const {
        uint64_t h = (static_cast<uint64_t>(id.slot) << 32 | id.generation) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(h >> 32) & mask_;
    }
    void Grow() {
        std::vector<Entry> old;
        old.swap(slots_);
        slots_.assign(old.empty() ? 16 : old.size() * 2, Entry{});
        mask_ = slots_.size() - 1;
        size_ = 0;
        for (const Entry& e : old)
            if (e.key.slot != 0) Set(e.key, e.value);
    }

    std::vector<Entry> slots_;
    size_t mask_ = 0;
    size_t size_ = 0;
};

}  // namespace VelUtility
