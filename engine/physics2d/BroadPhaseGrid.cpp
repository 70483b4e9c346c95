#include "engine/physics2d/BroadPhaseGrid.h"

#include <cassert>
#include <cmath>

namespace engine {

void BroadPhaseGrid::SetCellSize(float size) {
    assert(size > 0.0f && std::isfinite(size));
    cellSize_ = size;
    invCell_ = 1.0f / size;
}

int32_t BroadPhaseGrid::Cell(float v) const {
    // Clamped so that far-away or huge boxes cannot overflow the integer conversion.
    const float c = std::floor(v * invCell_);
    return static_cast<int32_t>(Mathf::Clamp(c, -1.0e9f, 1.0e9f));
}

void BroadPhaseGrid::Clear() {
    items_.clear();
    large_.clear();
    entries_.clear();
}

void BroadPhaseGrid::Add(uint32_t id, Vector2 min, Vector2 max) {
    const auto index = static_cast<uint32_t>(items_.size());
    const int32_t x0 = Cell(min.x), x1 = Cell(max.x), y0 = Cell(min.y), y1 = Cell(max.y);
    const int64_t cells = (static_cast<int64_t>(x1) - x0 + 1) * (static_cast<int64_t>(y1) - y0 + 1);
    const bool large = cells > kMaxCellsPerItem;
    items_.push_back({id, min, max, large});
    if (large) {
        large_.push_back(index);
        return;
    }
    for (int32_t y = y0; y <= y1; ++y)
        for (int32_t x = x0; x <= x1; ++x) entries_.push_back({index, x, y});
}

void BroadPhaseGrid::Build() {
    // About two buckets per entry keeps chains short; the count only grows, so storage is reused.
    uint32_t want = 64;
    while (want < entries_.size() * 2 && want < (1u << 20)) want <<= 1;
    if (want > bucketCount_) bucketCount_ = want;
    bucketStart_.assign(bucketCount_ + 1, 0);
    for (const Entry& e : entries_) ++bucketStart_[Bucket(e.cx, e.cy) + 1];
    for (uint32_t b = 0; b < bucketCount_; ++b) bucketStart_[b + 1] += bucketStart_[b];
    sorted_.resize(entries_.size());
    // Counting sort, stable, so the walk order follows the order of Add.
    for (const Entry& e : entries_) {
        const uint32_t b = Bucket(e.cx, e.cy);
        sorted_[bucketStart_[b]++] = e;
    }
    // bucketStart_[b] now holds the end of bucket b; shift back to starts.
    for (uint32_t b = bucketCount_; b > 0; --b) bucketStart_[b] = bucketStart_[b - 1];
    bucketStart_[0] = 0;
}

}  // namespace engine
