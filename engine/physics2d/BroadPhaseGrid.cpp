#include "engine/physics2d/BroadPhaseGrid.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

void BroadPhaseGrid::SetCellSize(float size) {
    assert(size > 0.0f && std::isfinite(size));
    cellSize_ = size;
    invCell_ = 1.0f / size;
}

void BroadPhaseGrid::Clear() {
    items_.clear();
    large_.clear();
    entries_.clear();
}

void BroadPhaseGrid::Add(uint32_t id, Vector2 min, Vector2 max, uint32_t category, uint32_t mask) {
    const auto index = static_cast<uint32_t>(items_.size());
    const int32_t x0 = Cell(min.x), x1 = Cell(max.x), y0 = Cell(min.y), y1 = Cell(max.y);
    const int64_t cells = (static_cast<int64_t>(x1) - x0 + 1) * (static_cast<int64_t>(y1) - y0 + 1);
    const bool large = cells > kMaxCellsPerItem;
    items_.push_back({min, max, id, category, mask, large});
    if (large) {
        large_.push_back(index);
        return;
    }
    if (entries_.empty()) {
        minCx_ = x0, maxCx_ = x1, minCy_ = y0, maxCy_ = y1;
    } else {
        minCx_ = std::min(minCx_, x0), maxCx_ = std::max(maxCx_, x1);
        minCy_ = std::min(minCy_, y0), maxCy_ = std::max(maxCy_, y1);
    }
    for (int32_t y = y0; y <= y1; ++y)
        for (int32_t x = x0; x <= x1; ++x) entries_.push_back({CellKey(x, y), min, max, id, category, mask, 0});
}

void BroadPhaseGrid::Build() {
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
    // Two stable counting sorts: by category, then by bucket, so that each bucket holds runs of one
    // category (in the order of Add within a run) that the pair walk can skip whole.
    size_t categoryStart[kCategorySlots + 1] = {};
    for (const Entry& e : entries_) ++categoryStart[CategorySlot(e.category) + 1];
    for (size_t c = 0; c < kCategorySlots; ++c) categoryStart[c + 1] += categoryStart[c];
    byCategory_.resize(n);
    for (const Entry& e : entries_) byCategory_[categoryStart[CategorySlot(e.category)]++] = e;

    bucketStart_.assign(bucketCount_ + 1, 0);
    for (const Entry& e : byCategory_) ++bucketStart_[e.bucketOrRunEnd + 1];
    for (uint32_t b = 0; b < bucketCount_; ++b) bucketStart_[b + 1] += bucketStart_[b];
    sorted_.resize(n);
    for (const Entry& e : byCategory_) sorted_[bucketStart_[e.bucketOrRunEnd]++] = e;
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
