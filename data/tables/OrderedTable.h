#pragma once
// OrderedTable<K, V>: a keyed table that keeps its rows in insertion (file) order, as the game's
// readers expect when they walk a table, and never creates a row on lookup: Find gives null for a
// key that is absent. TryAdd keeps the first row of a key. Owned by the table loader; rows are not
// moved once loading is over, so pointers from Find stay valid while the table is unchanged.
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

template <class K, class V>
class OrderedTable {
public:
    using Entry = std::pair<K, V>;

    // False (and the row dropped) when the key is already there.
    bool TryAdd(const K& key, V value) {
        if (index_.count(key)) return false;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return true;
    }
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    bool Contains(const K& key) const { return index_.count(key) > 0; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
    std::unordered_map<K, size_t> index_;
};
