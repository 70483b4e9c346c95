#include "engine/physics2d/BroadPhaseGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

using namespace engine;

namespace {

struct Box {
    Vector2 min, max;
};

using PairList = std::vector<std::pair<uint32_t, uint32_t>>;

PairList Normalised(PairList p) {
    for (auto& [a, b] : p)
        if (a > b) std::swap(a, b);
    std::sort(p.begin(), p.end());
    return p;
}

PairList BruteForce(const std::vector<Box>& boxes) {
    PairList out;
    for (uint32_t i = 0; i < boxes.size(); ++i)
        for (uint32_t j = i + 1; j < boxes.size(); ++j) {
            const Box& a = boxes[i];
            const Box& b = boxes[j];
            if (a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y) out.push_back({i, j});
        }
    return out;
}

PairList FromGrid(BroadPhaseGrid& grid, const std::vector<Box>& boxes) {
    grid.Clear();
    for (uint32_t i = 0; i < boxes.size(); ++i) grid.Add(i, boxes[i].min, boxes[i].max);
    grid.Build();
    PairList out;
    grid.ForEachPair([&](uint32_t a, uint32_t b) { out.push_back({a, b}); });
    return out;
}

}  // namespace

// Every overlapping pair exactly once, whatever the cell size, box sizes (some spanning many
// cells, some on exact cell borders, some far from the origin) and rebuild history.
TEST(BroadPhaseGrid, MatchesBruteForceExactlyOnce) {
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> pos(-10.0f, 10.0f);
    std::uniform_real_distribution<float> small(0.02f, 1.5f);
    BroadPhaseGrid grid;
    for (float cell : {0.5f, 1.0f, 3.0f}) {
        grid.SetCellSize(cell);
        for (int round = 0; round < 4; ++round) {
            std::vector<Box> boxes;
            const int n = 150 + round * 100;
            for (int i = 0; i < n; ++i) {
                const Vector2 c{pos(rng), pos(rng)};
                const Vector2 h{small(rng), small(rng)};
                boxes.push_back({c - h, c + h});
            }
            boxes.push_back({{-30, -0.5f}, {30, 0.5f}});  // a wall over many cells
            boxes.push_back({{-1, -30}, {1, 30}});        // crossing it
            boxes.push_back({{1, 1}, {2, 2}});             // exactly on cell borders
            boxes.push_back({{2, 2}, {3, 3}});             // touching the previous at a corner
            boxes.push_back({{-5000, -5000}, {-4999, -4999}});
            boxes.push_back({{-5000.5f, -5000.5f}, {-4999.5f, -4999.5f}});
            boxes.push_back({{0, 0}, {0, 0}});  // a point
            SCOPED_TRACE(::testing::Message() << "cell " << cell << " round " << round);
            const PairList got = FromGrid(grid, boxes);
            const PairList normalised = Normalised(got);
            EXPECT_EQ(std::adjacent_find(normalised.begin(), normalised.end()), normalised.end()) << "a pair twice";
            EXPECT_EQ(normalised, BruteForce(boxes));
        }
    }
}

// Category and mask filter inside the grid: only pairs whose masks admit each other, including
// pairs with a box large enough to skip the cells, boxes of several categories crowding one cell
// (the walk skips whole runs of a refused category), on a dense play field and spread out so far
// that the cells are hashed.
TEST(BroadPhaseGrid, CategoryMaskFiltersPairs) {
    struct Layout {
        const char* name;
        float spread;  // boxes' centres within +-spread, in groups of clusters
        float half;    // boxes' half size
    };
    for (const Layout& layout : {Layout{"dense", 4.0f, 0.3f}, Layout{"crowded", 1.5f, 0.2f}, Layout{"hashed", 3000.0f, 0.6f}}) {
        SCOPED_TRACE(layout.name);
        std::mt19937 rng(99);
        std::uniform_real_distribution<float> pos(-layout.spread, layout.spread);
        std::uniform_real_distribution<float> near(-1.0f, 1.0f);
        std::vector<Box> boxes;
        std::vector<uint32_t> group;
        Vector2 cluster{};
        for (int i = 0; i < 400; ++i) {
            if (i % 20 == 0) cluster = {pos(rng), pos(rng)};  // clusters, so that hashed cells still meet
            const Vector2 c = cluster + Vector2{near(rng), near(rng)};
            boxes.push_back({c - Vector2{layout.half, layout.half}, c + Vector2{layout.half, layout.half}});
            group.push_back(static_cast<uint32_t>((i * 7) % 4));
        }
        boxes.push_back({{-20, -1}, {20, 1}});  // large, group 1
        group.push_back(1);
        // Group 0 meets 1 and 3; group 2 meets itself only; group 3 meets 0 and itself.
        const uint32_t masks[4] = {(1u << 1) | (1u << 3), 1u << 0, 1u << 2, (1u << 0) | (1u << 3)};
        BroadPhaseGrid grid;
        grid.Clear();
        for (uint32_t i = 0; i < boxes.size(); ++i) grid.Add(i, boxes[i].min, boxes[i].max, 1u << group[i], masks[group[i]]);
        grid.Build();
        PairList got;
        grid.ForEachPair([&](uint32_t a, uint32_t b) { got.push_back({a, b}); });
        PairList expected;
        for (const auto& [a, b] : BruteForce(boxes))
            if (masks[group[a]] & (1u << group[b])) expected.push_back({a, b});
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(Normalised(got), expected);

        // The same masks set afterwards from the categories.
        uint32_t byCategory[32] = {};
        for (uint32_t g = 0; g < 4; ++g) byCategory[g] = masks[g];
        byCategory[5] = ~0u;  // a category no box has
        grid.Clear();
        for (uint32_t i = 0; i < boxes.size(); ++i) grid.Add(i, boxes[i].min, boxes[i].max, 1u << group[i], 0);
        grid.SetMasksByCategory(byCategory);
        grid.Build();
        PairList later;
        grid.ForEachPair([&](uint32_t a, uint32_t b) { later.push_back({a, b}); });
        EXPECT_EQ(Normalised(later), expected);
    }
}

// Small sets are sorted and swept rather than filed in cells: the same pairs, exactly once, with the
// category filter, for sets on either side of the switch, laid out along x, along y (the sweep turns
// to the axis they spread on), in one crowded spot, sparse, with boxes touching only along the sweep
// axis, walls, points, zero-sized and mirrored-zero edges; rebuilt from large to small and back, so
// that storage left from a bigger step is not read.
TEST(BroadPhaseGrid, SmallSetsSweptMatchBruteForce) {
    struct Layout {
        const char* name;
        Vector2 spread;  // centres within +-spread
        float half;
    };
    const Layout layouts[] = {
        {"row", {40.0f, 1.0f}, 0.6f},      {"column", {1.0f, 40.0f}, 0.6f}, {"crowded", {0.5f, 0.5f}, 0.4f},
        {"sparse", {5000.0f, 3000.0f}, 2.0f}, {"mixed sizes", {6.0f, 6.0f}, 1.5f},
    };
    const size_t limit = BroadPhaseGrid::kSweepMaxItems;
    const size_t counts[] = {0, 1, 2, 3, 17, limit - 8, limit, limit + 1, 600, 5, limit};
    BroadPhaseGrid grid;
    std::mt19937 rng(4242);
    for (const Layout& layout : layouts) {
        for (const size_t count : counts) {
            SCOPED_TRACE(::testing::Message() << layout.name << ", " << count << " boxes");
            std::uniform_real_distribution<float> px(-layout.spread.x, layout.spread.x);
            std::uniform_real_distribution<float> py(-layout.spread.y, layout.spread.y);
            std::uniform_real_distribution<float> size(0.05f, layout.half);
            std::vector<Box> boxes;
            for (size_t i = 0; i < count; ++i) {
                const Vector2 c{px(rng), py(rng)};
                const Vector2 h{size(rng), size(rng)};
                boxes.push_back({c - h, c + h});
            }
            // Fixed boxes replace the first random ones, so that the count stays as listed.
            const Box fixed[] = {
                {{0, 0}, {1, 1}},         {{1, 0}, {2, 1}},        // touch along x
                {{0, 1}, {1, 2}},                                   // touches the first along y
                {{-0.0f, -3}, {0.0f, -2}}, {{0.0f, -2.5f}, {0.5f, -2}},  // zero width at a signed zero
                {{3, 3}, {3, 3}},         {{3, 2}, {4, 3}},         // a point on a corner
                {{-50, -0.25f}, {50, 0.25f}},                        // a wall across the row
                {{-0.25f, -50}, {0.25f, 50}},                        // and one down the column
            };
            for (size_t i = 0; i < std::size(fixed) && i < boxes.size(); ++i) boxes[i] = fixed[i];
            std::vector<uint32_t> group;
            for (size_t i = 0; i < boxes.size(); ++i) group.push_back(static_cast<uint32_t>((i * 5 + i / 3) % 3));
            // Group 0 meets everything; group 1 meets 0 and 2; group 2 meets 0, 1 and itself.
            const uint32_t masks[3] = {7u, 1u | 4u, 7u};
            grid.Clear();
            for (uint32_t i = 0; i < boxes.size(); ++i)
                grid.Add(i, boxes[i].min, boxes[i].max, 1u << group[i], masks[group[i]]);
            grid.Build();
            EXPECT_EQ(grid.Swept(), count <= limit);
            PairList got;
            grid.ForEachPair([&](uint32_t a, uint32_t b) { got.push_back({a, b}); });
            const PairList normalised = Normalised(got);
            EXPECT_EQ(std::adjacent_find(normalised.begin(), normalised.end()), normalised.end()) << "a pair twice";
            PairList expected;
            for (const auto& [a, b] : BruteForce(boxes))
                if (masks[group[a]] & (1u << group[b])) expected.push_back({a, b});
            EXPECT_EQ(normalised, expected);
            if (count >= std::size(fixed)) {
                // The touching ones are found whichever axis the sweep took.
                for (const auto& pair : {std::pair<uint32_t, uint32_t>{0, 1}, {0, 2}, {5, 6}})
                    EXPECT_NE(std::find(normalised.begin(), normalised.end(), pair), normalised.end())
                        << pair.first << "-" << pair.second;
            }
        }
    }
}
