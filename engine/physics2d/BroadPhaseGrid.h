#pragma once
// BroadPhaseGrid: a uniform grid over bounding boxes, rebuilt each step by PhysicsWorld2D (its
// owner) with Clear/Add/Build, then walked with ForEachPair. Each box is filed under every cell it
// covers; a pair is reported once, from the cell holding the lower-left corner of the pair's
// intersection. Boxes covering too many cells go to a list tested against everything.
// When the occupied cells span a small rectangle (the usual play field) cells are indexed densely;
// otherwise they are hashed into buckets. A few boxes (up to kSweepMaxItems) skip the grid: they are
// sorted along the axis they spread most on and swept, which costs less than filing ~4 cells per box
// and at worst tests every pair of a small set. Storage is reused: once warm a rebuild allocates nothing.
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class BroadPhaseGrid {
public:
    // Cells per box beyond which a box is tested against all others instead.
    static constexpr int kMaxCellsPerItem = 64;
    // Up to this many boxes a step sorts and sweeps them instead of filing them in the grid.
    static constexpr size_t kSweepMaxItems = 128;

    void SetCellSize(float size);
    float CellSize() const { return cellSize_; }

    void Clear();
    // `id` is the caller's; it comes back in ForEachPair. Two boxes pair only when each one's
    // `category` bit is in the other's `mask` (masks must be symmetric, like a layer matrix).
    void Add(uint32_t id, Vector2 min, Vector2 max, uint32_t category = 1, uint32_t mask = ~0u) {
        items_.push_back({min, max, id, category, mask, false});
    }
    // Sets every added box's mask to masks[i], i the index of its category's lowest bit (a box of
    // no category meets nothing): for callers whose masks follow from the categories present.
    void SetMasksByCategory(const uint32_t (&masks)[32]) {
        for (Item& it : items_) it.mask = it.category ? masks[std::countr_zero(it.category)] : 0u;
    }
    void Build();

    // Calls f(idA, idB) once for every pair of added boxes that overlap (closed boxes), in an order
    // that depends on the bucket layout: callers that need an order sort the pairs.
    template <class F> void ForEachPair(F&& f) const;

    size_t ItemCount() const { return items_.size(); }
    // Whether the last Build chose the sweep (for tests and benches).
    bool Swept() const { return swept_; }

private:
    struct Item {
        Vector2 min, max;
        uint32_t id;
        uint32_t category, mask;
        bool large;
    };
    // The box and filter are copied in so that the pair walk reads one array only.
    struct Entry {
        uint64_t cell;  // CellKey
        Vector2 min, max;
        uint32_t id;
        uint32_t category, mask;
        // While sorting, the bucket; once sorted, the end of this entry's run of one category within
        // its bucket, so that the walk skips a whole run its mask refuses.
        uint32_t bucketOrRunEnd;
    };
    // Floor of v / cell, clamped so that far-away boxes cannot overflow; no libm call on the hot path.
    int32_t Cell(float v) const {
        const float c = Mathf::Clamp(v * invCell_, -1.0e9f, 1.0e9f);
        const auto i = static_cast<int32_t>(c);
        return i - (c < static_cast<float>(i) ? 1 : 0);
    }
    static uint64_t CellKey(int32_t cx, int32_t cy) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(cx)) << 32) | static_cast<uint32_t>(cy);
    }
    // Groups categories by their lowest bit (a category of no bit pairs with nothing).
    static constexpr size_t kCategorySlots = 33;
    static size_t CategorySlot(uint32_t category) {
        return category ? static_cast<size_t>(std::countr_zero(category)) : 32;
    }
    // Fibonacci hashing: the high bits of the product spread neighbouring and mirrored cells.
    static uint32_t HashBucket(uint64_t cellKey, uint32_t bits) {
        return static_cast<uint32_t>((cellKey * 0x9E3779B97F4A7C15ull) >> (64 - bits));
    }
    // Branch-free: the outcome is close to random, so branches would mispredict.
    template <class A, class B> static bool Overlap(const A& a, const B& b) {
        return (a.min.x <= b.max.x) & (b.min.x <= a.max.x) & (a.min.y <= b.max.y) & (b.min.y <= a.max.y);
    }

    float cellSize_ = 1.0f;
    float invCell_ = 1.0f;
    uint32_t bucketCount_ = 0;
    int32_t minCx_ = 0, minCy_ = 0, maxCx_ = 0, maxCy_ = 0;  // over the filed cells
    std::vector<Item> items_;
    std::vector<uint32_t> large_;      // items tested against all
    std::vector<Entry> entries_;       // grouped by category, unsorted by cell
    std::vector<Entry> sorted_;        // grouped by bucket, then by category
    std::vector<uint32_t> bucketStart_;  // bucketCount_ + 1 offsets into sorted_
    bool swept_ = false;
    bool sweepY_ = false;  // the sweep's axis: y, else x
    // Sweep: the sortable lower edge, then the item's index; grid: the items in category order.
    std::vector<uint64_t> sweepKeys_;
    std::vector<Item> sweep_;  // the items ordered by their lower edge on the sweep's axis

    void BuildGrid();
    void BuildSweep();
    template <bool kAlongY, class F> void Sweep(F& f) const;
};

template <bool kAlongY, class F> void BroadPhaseGrid::Sweep(F& f) const {
    const size_t n = sweep_.size();
    for (size_t i = 0; i < n; ++i) {
        const Item& a = sweep_[i];
        const float end = kAlongY ? a.max.y : a.max.x;
        for (size_t j = i + 1; j < n; ++j) {
            const Item& o = sweep_[j];
            if ((kAlongY ? o.min.y : o.min.x) > end) break;  // sorted: every later one starts further on
            if ((a.mask & o.category) && Overlap(a, o)) f(a.id, o.id);
        }
    }
}

template <class F> void BroadPhaseGrid::ForEachPair(F&& f) const {
    if (swept_) {
        if (sweepY_) {
            Sweep<true>(f);
        } else {
            Sweep<false>(f);
        }
        return;
    }
    for (uint32_t b = 0; b < bucketCount_; ++b) {
        const uint32_t begin = bucketStart_[b], end = bucketStart_[b + 1];
        for (uint32_t i = begin; i + 1 < end; ++i) {
            const Entry& a = sorted_[i];
            for (uint32_t j = i + 1; j < end;) {
                const Entry& o = sorted_[j];
                if (!(a.mask & o.category)) {
                    j = o.bucketOrRunEnd;  // the rest of this category is refused too
                    continue;
                }
                ++j;
                // Another cell in the same bucket, or apart.
                if (o.cell != a.cell || !Overlap(a, o)) continue;
                // Report only from the cell of the intersection's lower-left corner.
                if (CellKey(Cell(std::max(a.min.x, o.min.x)), Cell(std::max(a.min.y, o.min.y))) != a.cell) continue;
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
            if ((a.mask & o.category) && Overlap(a, o)) f(a.id, o.id);
        }
    }
}

}  // namespace engine
