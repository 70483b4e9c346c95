#pragma once
// BroadPhaseGrid: a uniform hashed grid over bounding boxes, rebuilt each step by PhysicsWorld2D
// (its owner) with Clear/Add/Build, then walked with ForEachPair. Each box is filed under every
// cell it covers; a pair is reported once, from the cell holding the lower-left corner of the
// pair's intersection. Boxes covering too many cells go to a list tested against everything.
// Storage is reused: after the first steps a rebuild allocates nothing.
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class BroadPhaseGrid {
public:
    // Cells per box beyond which a box is tested against all others instead.
    static constexpr int kMaxCellsPerItem = 64;

    void SetCellSize(float size);
    float CellSize() const { return cellSize_; }

    void Clear();
    // `id` is the caller's; it comes back in ForEachPair.
    void Add(uint32_t id, Vector2 min, Vector2 max);
    void Build();

    // Calls f(idA, idB) once for every pair of added boxes that overlap (closed boxes), in an order
    // that depends on the bucket layout: callers that need an order sort the pairs.
    template <class F> void ForEachPair(F&& f) const;

    size_t ItemCount() const { return items_.size(); }

private:
    struct Item {
        uint32_t id;
        Vector2 min, max;
        bool large;
    };
    struct Entry {
        uint32_t item;
        int32_t cx, cy;
    };
    int32_t Cell(float v) const;
    uint32_t Bucket(int32_t cx, int32_t cy) const {
        return ((static_cast<uint32_t>(cx) * 73856093u) ^ (static_cast<uint32_t>(cy) * 19349663u)) & (bucketCount_ - 1);
    }
    static bool Overlap(const Item& a, const Item& b) {
        return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
    }

    float cellSize_ = 1.0f;
    float invCell_ = 1.0f;
    uint32_t bucketCount_ = 64;
    std::vector<Item> items_;
    std::vector<uint32_t> large_;      // items tested against all
    std::vector<Entry> entries_;       // unsorted, as added
    std::vector<Entry> sorted_;        // grouped by bucket
    std::vector<uint32_t> bucketStart_;  // bucketCount_ + 1 offsets into sorted_
};

template <class F> void BroadPhaseGrid::ForEachPair(F&& f) const {
    for (uint32_t b = 0; b < bucketCount_; ++b) {
        const uint32_t begin = bucketStart_[b], end = bucketStart_[b + 1];
        for (uint32_t i = begin; i + 1 < end; ++i) {
            const Entry& ei = sorted_[i];
            const Item& a = items_[ei.item];
            for (uint32_t j = i + 1; j < end; ++j) {
                const Entry& ej = sorted_[j];
                if (ej.cx != ei.cx || ej.cy != ei.cy) continue;  // another cell in the same bucket
                const Item& o = items_[ej.item];
                if (!Overlap(a, o)) continue;
                // Report only from the cell of the intersection's lower-left corner.
                if (Cell(std::max(a.min.x, o.min.x)) != ei.cx || Cell(std::max(a.min.y, o.min.y)) != ei.cy) continue;
                f(a.id, o.id);
            }
        }
    }
    for (size_t li = 0; li < large_.size(); ++li) {
        const uint32_t l = large_[li];
        const Item& a = items_[l];
        for (uint32_t k = 0; k < items_.size(); ++k) {
            if (k == l) continue;
            const Item& o = items_[k];
            if (o.large && k < l) continue;  // a pair of large items is reported by the first
            if (Overlap(a, o)) f(a.id, o.id);
        }
    }
}

}  // namespace engine
