#pragma once
// NameIndex: the name lookup of a wide JSON object. An open-addressing table of member positions
// that hashes the names where they are stored, so it copies no name and allocates one array (not a
// node per member). Positions are relative to the `members` pointer each call is given: the caller's
// list may move between calls, its order may not change without a Build.
#include <cstddef>
#include <cstdint>
#include <functional>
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
        slots_.assign(capacity, 0);
        count_ = 0;
        for (size_t i = 0; i < count; ++i) Place(members, i);
    }
    // The position of `name` among the indexed members, or -1.
    long Find(const Member* members, std::string_view name) const {
        const size_t mask = slots_.size() - 1;
        for (size_t s = Hash(name) & mask;; s = (s + 1) & mask) {
            const uint32_t slot = slots_[s];
            if (slot == 0) return -1;
            if (members[slot - 1].first == name) return static_cast<long>(slot - 1);
        }
    }
    // Indexes the member just appended at members[count - 1].
    void Add(const Member* members, size_t count) {
        if ((count_ + 1) * 2 > slots_.size()) {
            Build(members, count);
            return;
        }
        Place(members, count - 1);
    }

private:
    static size_t Hash(std::string_view name) { return std::hash<std::string_view>()(name); }
    void Place(const Member* members, size_t position) {
        const size_t mask = slots_.size() - 1;
        size_t s = Hash(members[position].first) & mask;
        while (slots_[s] != 0) s = (s + 1) & mask;
        slots_[s] = static_cast<uint32_t>(position + 1);
        ++count_;
    }

    std::vector<uint32_t> slots_;  // position + 1; 0 is free
    size_t count_ = 0;
};

}  // namespace QuibPlugin::Data::Json
