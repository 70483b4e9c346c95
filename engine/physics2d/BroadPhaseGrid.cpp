#include "engine/physics2d/BroadPhaseGrid.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>

namespace engine {
namespace {

// Orders floats as their values do (negative zero before zero; a NaN, which the world never adds,
// only makes the sweep longer).
uint32_t SortableBits(float v) {
    const auto u = std::bit_cast<uint32_t>(v);
    return (u & 0x80000000u) ? ~u : (u | 0x80000000u);
}

}  // namespace

void BroadPhaseGrid::SetCellSize(float size) {
    assert(size > 0.0f && std::isfinite(size));
    cellSize_ = size;
    invCell_ = 1.0f / size;
}

void BroadPhaseGrid::Clear() { items_.clear(); }

void BroadPhaseGrid::Build() {
    swept_ = items_.size() <= kSweepMaxItems;
    if (swept_) {
        BuildSweep();
    } else {
        BuildGrid();
    }
}

void BroadPhaseGrid::BuildSweep() {
    const size_t n = items_.size();
    // Along the axis the centres spread most on: fewer boxes share a stretch of it.
    float sx = 0, sxx = 0, sy = 0, syy = 0;
    for (const Item& it : items_) {
        const float cx = it.min.x + it.max.x, cy = it.min.y + it.max.y;
        sx += cx, sxx += cx * cx, sy += cy, syy += cy * cy;
    }
    const float fn = static_cast<float>(n);
    sweepY_ = n > 0 && syy * fn - sy * sy > sxx * fn - sx * sx;
    sweepKeys_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const float lo = sweepY_ ? items_[i].min.y : items_[i].min.x;
        sweepKeys_[i] = (static_cast<uint64_t>(SortableBits(lo)) << 32) | static_cast<uint32_t>(i);
    }
    std::sort(sweepKeys_.begin(), sweepKeys_.end());
    sweep_.resize(n);
    for (size_t i = 0; i < n; ++i) sweep_[i] = items_[static_cast<uint32_t>(sweepKeys_[i])];
}

void BroadPhaseGrid::BuildGrid() {
    large_.clear();
    entries_.clear();
    // Items in category order (stable), so that the entries come grouped by category: the bucket
    // sort below keeps that order within each bucket.
    size_t categoryStart[kCategorySlots + 1] = {};
    for (const Item& it : items_) ++categoryStart[CategorySlot(it.category) + 1];
    for (size_t c = 0; c < kCategorySlots; ++c) categoryStart[c + 1] += categoryStart[c];
    sweepKeys_.resize(items_.size());
    for (uint32_t i = 0; i < items_.size(); ++i) sweepKeys_[categoryStart[CategorySlot(items_[i].category)]++] = i;
    for (const uint64_t key : sweepKeys_) {
        const auto index = static_cast<uint32_t>(key);
        Item& it = items_[index];
        const int32_t x0 = Cell(it.min.x), x1 = Cell(it.max.x), y0 = Cell(it.min.y), y1 = Cell(it.max.y);
        const int64_t cells = (static_cast<int64_t>(x1) - x0 + 1) * (static_cast<int64_t>(y1) - y0 + 1);
        it.large = cells > kMaxCellsPerItem;
        if (it.large) {
            large_.push_back(index);
            continue;
        }
        if (entries_.empty()) {
            minCx_ = x0, maxCx_ = x1, minCy_ = y0, maxCy_ = y1;
        } else {
            minCx_ = std::min(minCx_, x0), maxCx_ = std::max(maxCx_, x1);
            minCy_ = std::min(minCy_, y0), maxCy_ = std::max(maxCy_, y1);
        }
        for (int32_t y = y0; y <= y1; ++y)
            for (int32_t x = x0; x <= x1; ++x)
                entries_.push_back({CellKey(x, y), it.min, it.max, it.id, it.category, it.mask, 0});
    }
    std::sort(large_.begin(), large_.end());  // in the order of Add
    const size_t n = entries_.size();
    const int64_t width = static_cast<int64_t>(maxCx_) - minCx_ + 1;
    const int64_t height = static_cast<int64_t>(maxCy_) - minCy_ + 1;
    const int64_t denseLimit = std::max<int64_t>(4096, static_cast<int64_t>(n) * 4);
    if (n == 0) {
        bucketCount_ = 0;
    } else if (width * height <= denseLimit) {
        bucketCount_ = static_cast<uint32_t>(width * height);
        for (Entry& e : entries_) {
            const auto cx = static_cast<int32_t>(e.cell >> 32);
            const auto cy = static_cast<int32_t>(e.cell & 0xFFFFFFFFu);
            e.bucketOrRunEnd = static_cast<uint32_t>((static_cast<int64_t>(cy) - minCy_) * width + (cx - minCx_));
        }
    } else {
        // Spread out: hash into about two buckets per entry.
        uint32_t bits = 6;
        while ((size_t{1} << bits) < n * 2 && bits < 20) ++bits;
        bucketCount_ = 1u << bits;
        for (Entry& e : entries_) e.bucketOrRunEnd = HashBucket(e.cell, bits);
    }
    // A stable counting sort by bucket: each bucket holds runs of one category (in the order of Add
    // within a run) that the pair walk can skip whole.
    bucketStart_.assign(bucketCount_ + 1, 0);
    for (const Entry& e : entries_) ++bucketStart_[e.bucketOrRunEnd + 1];
    for (uint32_t b = 0; b < bucketCount_; ++b) bucketStart_[b + 1] += bucketStart_[b];
    sorted_.resize(n);
    for (const Entry& e : entries_) sorted_[bucketStart_[e.bucketOrRunEnd]++] = e;
    // bucketStart_[b] now holds the end of bucket b; shift back to starts.
    for (uint32_t b = bucketCount_; b > 0; --b) bucketStart_[b] = bucketStart_[b - 1];
    bucketStart_[0] = 0;

    for (uint32_t b = 0; b < bucketCount_; ++b) {
        const uint32_t begin = bucketStart_[b], end = bucketStart_[b + 1];
        uint32_t runEnd = end;
        for (uint32_t i = end; i > begin; --i) {
            Entry& e = sorted_[i - 1];
            if (i < end && sorted_[i].category != e.category) runEnd = i;
            e.bucketOrRunEnd = runEnd;
        }
    }
}

}  // namespace engine
