#pragma once
// NameIndex: the name lookup of a wide JSON object. An open-addressing table of member positions
// with their names' hashes, hashing the names where they are stored, so it copies no name and
// allocates one array (not a node per member). Positions are relative to the `members` pointer each
// call is given: the caller's list may move between calls, its order may not change without a Build.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace QuibPlugin::Data::Json {

class JToken;

class NameIndex {
public:
    using Member = std::pair<std::string, std::shared_ptr<JToken>>;

    // Eight bytes a step, each step mixed by a multiply: fast on short names, no library call.
    static uint32_t Hash(std::string_view name) {
        const char* p = name.data();
        size_t n = name.size();
        uint64_t h = (n + 1) * 0x9E3779B97F4A7C15ull;
        for (; n >= 8; p += 8, n -= 8) {
            uint64_t v;
            std::memcpy(&v, p, 8);
            h = (h ^ v) * 0xBF58476D1CE4E5B9ull;
            h ^= h >> 29;
        }
        if (n > 0) {
            uint64_t v = 0;
            std::memcpy(&v, p, n);
            h = (h ^ v) * 0x94D049BB133111EBull;
        }
        h ^= h >> 32;
        return static_cast<uint32_t>(h);
    }

    bool Active() const { return !slots_.empty(); }
    // Forgets every position; the table's memory stays for the next Build.
    void Reset() {
        slots_.clear();
        count_ = 0;
    }
    // Indexes members[0..count).
    void Build(const Member* members, size_t count) {
        size_t capacity = 16;
        while (capacity < count * 2) capacity *= 2;
        slots_.assign(capacity, Slot{});
        count_ = 0;
        for (size_t i = 0; i < count; ++i) Place(i, Hash(members[i].first));
    }
    // The position of `name` (whose Hash is `hash`) among the indexed members, or -1.
    long Find(const Member* members, std::string_view name, uint32_t hash) const {
        const size_t mask = slots_.size() - 1;
        for (size_t s = hash & mask;; s = (s + 1) & mask) {
            const Slot slot = slots_[s];
            if (slot.position == 0) return -1;
            if (slot.hash == hash && members[slot.position - 1].first == name) return static_cast<long>(slot.position - 1);
        }
    }
    long Find(const Member* members, std::string_view name) const { return Find(members, name, Hash(name)); }
    // Indexes the member just appended at members[count - 1], whose name's Hash is `hash`.
    void Add(size_t count, uint32_t hash) {
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        Place(count - 1, hash);
    }

private:
    struct Slot {
        uint32_t position = 0;  // + 1; 0 is free
        uint32_t hash = 0;
    };
    void Place(size_t position, uint32_t hash) {
        const size_t mask = slots_.size() - 1;
        size_t s = hash & mask;
        while (slots_[s].position != 0) s = (s + 1) & mask;
        slots_[s] = Slot{static_cast<uint32_t>(position + 1), hash};
        ++count_;
    }
    void Grow() {
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.assign(old.size() * 2, Slot{});
        count_ = 0;
        for (const Slot& slot : old)
            if (slot.position != 0) Place(slot.position - 1, slot.hash);
    }

    std::vector<Slot> slots_;
    size_t count_ = 0;
};

}  // namespace QuibPlugin::Data::Json
