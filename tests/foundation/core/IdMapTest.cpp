// The pools' flat id map against a reference map, through growth and many erasures.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <utility>

#include "foundation/core/IdMap.h"

using engine::ObjectId;
using VelUtility::IdMap;

namespace {

// Both maps get the same operations, and the fixed seed 7 makes a failing run repeat. Slots 1 to
// 300 with generations 1 to 3 give at most 900 distinct ids, so 20000 operations often overwrite
// or erase ids that are present.
TEST(IdMapTest, AgreesWithAReferenceMapThroughRandomInsertsAndErases) {
    IdMap m;
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> ref;
    std::mt19937 rng(7);
    for (int op = 0; op < 20000; ++op) {
        // Few distinct slots and generations, so probe runs collide and wrap around often.
        ObjectId id{static_cast<uint32_t>(1 + rng() % 300), static_cast<uint32_t>(1 + rng() % 3)};
        auto key = std::make_pair(id.slot, id.generation);
        if (rng() % 3 == 0) {
            EXPECT_EQ(m.Erase(id), ref.erase(key) == 1);
        } else {
            auto v = static_cast<uint32_t>(rng());
            m.Set(id, v);
            ref[key] = v;
        }
        // Equal sizes plus a hit with the right value for each reference key also rule out
        // leftover entries in the map, since one extra would make the sizes differ.
        if (op % 500 == 0) {
            ASSERT_EQ(m.size(), ref.size());
            for (auto& [k, v] : ref) {
                uint32_t* got = m.Find({k.first, k.second});
                ASSERT_NE(got, nullptr);
                EXPECT_EQ(*got, v);
            }
        }
    }
    m.Clear();
    EXPECT_TRUE(m.empty());
    EXPECT_EQ(m.Find({1, 1}), nullptr);
}

TEST(IdMapTest, TheNullIdIsNeverStored) {
    IdMap m;
    EXPECT_EQ(m.Find({}), nullptr);
    EXPECT_FALSE(m.Erase({}));
    m.Set({5, 1}, 9);
    EXPECT_EQ(m.Find({5, 2}), nullptr) << "another generation of the slot is another object";
    EXPECT_EQ(*m.Find({5, 1}), 9u);
}

}  // namespace
