// The board: layout, ids, the queries (empty place, nearest place, merge pairs, lowest plane),
// combat power, pads and the atlas holder's names.
#include <gtest/gtest.h>

#include <vector>

#include "tests/home/board/BoardTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

// Fills the board with planes of chosen levels and compares what ParkingManager, ParkingPlace and
// PlaneSprite answer, with no pointer input. Places 0-9 are for parking and 10-14 for combat, and
// much of what is checked is which of the two groups a query looks at and that ties go to the
// lower id. Each test starts from the board that the fixture's constructor booted, so the places
// already exist when the test body runs.
class BoardQueriesTest : public board_test::BoardTest {
protected:
    // Keeps the order of the list, so the expected vectors check the order of the pairs as well as
    // their members. Each plane must stand on a place.
    std::vector<int> Ids(const std::vector<AirPlane*>& planes) {
        std::vector<int> out;
        for (AirPlane* p : planes) out.push_back(p->parkingPlace->Id);
        return out;
    }
};

TEST_F(BoardQueriesTest, FifteenPlacesLaidOutWithCombatPlacesLast) {
    ASSERT_EQ(board->places.size(), 15u);
    const float xs[] = {-2.56f, -1.28f, 0.0f, 1.28f, 2.56f};
    for (int k = 0; k < 15; ++k) {
        ParkingPlace* p = Place(k);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->Id, k);
        EXPECT_EQ(p->Combat, k >= 10);
        if (k < 10) {
            // Two rows of five: k % 5 picks the column and k < 5 the row. Place 7 is column 2 of
            // the second row, at x 0 and y -2.784.
            engine::Vector3 local = p->transform()->localPosition();
            EXPECT_NEAR(local.x, xs[k % 5], 1e-5f) << k;
            EXPECT_NEAR(local.y, k < 5 ? -1.568f : -2.784f, 1e-5f) << k;
        }
    }
    EXPECT_EQ(Place(10)->gameObject()->name(), "Combat0") << "the scene's first five children are the combat places";
    EXPECT_EQ(board->GetPlace(15), nullptr);
    EXPECT_EQ(board->GetPlace(-1), nullptr);
    // Boot has already built the places, so this is a second call.
    board->SpawnPlaces();
    EXPECT_EQ(board->places.size(), 15u) << "only the first call builds";
}

TEST_F(BoardQueriesTest, EmptyPlacesAreParkingPlacesInIdOrder) {
    // Leaves places 2, 7 and 9 free.
    for (int k = 0; k < 10; ++k)
        if (k != 2 && k != 7 && k != 9) Put(1, k);
    EXPECT_EQ(board->GetEmptyPlace(), Place(2));
    EXPECT_EQ(board->GetEmptyPlace(3), (std::vector<ParkingPlace*>{Place(2), Place(7), Place(9)}));
    // The argument is an upper limit: three places are free and two come back. With fewer free
    // than asked for, the list is just shorter, as the next check shows.
    EXPECT_EQ(board->GetEmptyPlace(2).size(), 2u);
    Put(1, 2);
    Put(1, 7);
    EXPECT_EQ(board->GetEmptyPlace(3), std::vector<ParkingPlace*>{Place(9)});
    Put(1, 9);
    EXPECT_EQ(board->GetEmptyPlace(), nullptr) << "empty combat places do not count";
    // A gift box fills a place too.
    engine::GameObject* box = engine::GameObject::Create("Box", Place(11)->transform());
    // A plain child object with this tag is enough to make the place count as filled.
    box->SetTag("Box");
    EXPECT_FALSE(Place(11)->IsEmpty());
    EXPECT_EQ(Place(11)->GetBox(), box);
    EXPECT_EQ(Place(11)->GetPlane(), nullptr);
}

TEST_F(BoardQueriesTest, NearestPlaceIsStrictlyWithinPointEight) {
    const engine::Vector3 c = At(3);
    EXPECT_EQ(board->GetNearestPlace(c), Place(3));
    // The offset is about 0.58 long, inside the 0.8 limit.
    EXPECT_EQ(board->GetNearestPlace(c + engine::Vector3{0.3f, -0.5f, 0}), Place(3));
    EXPECT_EQ(board->GetNearestPlace(At(12)), Place(12)) << "combat places too";
    // Halfway between two places both are within 0.8: the first in id order wins.
    EXPECT_EQ(board->GetNearestPlace((At(3) + At(4)) * 0.5f), Place(3));
    // At the outer edges (exact equality is covered by ComparePosition's own test).
    EXPECT_EQ(board->GetNearestPlace(At(4) + engine::Vector3{0.799f, 0, 0}), Place(4));
    // Place 4 is at the right end of its row, so no neighbour takes over once its own limit is
    // passed.
    EXPECT_EQ(board->GetNearestPlace(At(4) + engine::Vector3{0.801f, 0, 0}), nullptr);
    EXPECT_EQ(board->GetNearestPlace(At(9) + engine::Vector3{0, -0.801f, 0}), nullptr);
}

TEST_F(BoardQueriesTest, MergePairsSkipTheHighestLevelAndHeldPlanes) {
    // Levels 3, 5, 3, 5, 3 on places 0-4.
    const int levels[] = {3, 5, 3, 5, 3};
    for (int k = 0; k < 5; ++k) Put(levels[k], k);
    // The list is flat, two entries to a pair: places 0 and 2 hold the level 3 pair, 1 and 3 the
    // level 5 pair. The third level 3 plane, on place 4, has no partner and is left out.
    // GetMergePlane stops at the first pair.
    EXPECT_EQ(Ids(board->GetAllMergePlane()), (std::vector<int>{0, 2, 1, 3}));
    EXPECT_EQ(Ids(board->GetMergePlane()), (std::vector<int>{0, 2}));
}

TEST_F(BoardQueriesTest, HintPairsAcrossCombatPlacesButAutoMergeStaysOnParking) {
    Put(4, 0);
    Put(4, 12);
    EXPECT_EQ(Ids(board->GetMergePlane()), (std::vector<int>{0, 12}));
    EXPECT_TRUE(board->GetAllMergePlane().empty());

    const int top = PlaneSprite::LevelCount();
    Put(top, 5);
    Put(top, 6);
    // With the level 4 pair gone, the two planes of the highest level are the only candidates
    // left. No frame runs before the queries, so they must leave out destroyed planes at once.
    engine::Destroy(Place(0)->GetPlane()->gameObject());
    engine::Destroy(Place(12)->GetPlane()->gameObject());
    EXPECT_TRUE(board->GetMergePlane().empty()) << "a pair of the highest level is never offered";
    EXPECT_TRUE(board->GetAllMergePlane().empty());
}

TEST_F(BoardQueriesTest, LowPlaneOnlyWhenEveryPlaceHoldsAPlane) {
    for (int k = 0; k < 15; ++k) Put(k == 14 ? 9 : 5 + (k % 3), k);  // levels 5, 6, 7, ...
    // SetPlane takes an index counted from 0, so 2 means level 3. Places 6 and 13 now tie for the
    // lowest level, and the lower id wins.
    Place(6)->GetPlane()->SetPlane(2);  // level 3 on place 6
    Place(13)->GetPlane()->SetPlane(2);
    EXPECT_EQ(board->GetLowPlane(), Place(6)->GetPlane()) << "the first of the lowest level";
    engine::Destroy(Place(4)->GetPlane()->gameObject());
    EXPECT_EQ(board->GetLowPlane(), nullptr) << "one empty place: no suggestion";
}

TEST_F(BoardQueriesTest, CombatPowerPositionsAndPads) {
    EXPECT_FALSE(board->NowHaveCombat());
    EXPECT_EQ(board->GetEmptyCombatPlace(), At(10));
    // With no plane on the board the answer is the zero vector.
    EXPECT_EQ(board->GetFirstPlanePosition(), (engine::Vector3{0, 0, 0}));
    Put(2, 4);
    Put(3, 10);
    Put(5, 12);
    const auto* row3 = GameConfigLoader::Ins()->BasePlayData.Find(3);
    const auto* row5 = GameConfigLoader::Ins()->BasePlayData.Find(5);
    // Only the planes on places 10 and 12 count. The level 2 plane parked on place 4 adds nothing.
    EXPECT_EQ(board->GetCombatPower(), row3->CombatEffectiveness + row5->CombatEffectiveness);
    EXPECT_TRUE(board->NowHaveCombat());
    // Place 10 is taken, so the next empty combat place in id order answers, as a position and not
    // as a place.
    EXPECT_EQ(board->GetEmptyCombatPlace(), At(11));
    EXPECT_EQ(board->GetFirstPlanePosition(), At(4));

    // Pads: ChangeShow(false) hides a combat pad only when HideTarmac is on; parking pads never change.
    struct Row {
        bool hideTarmac;
        bool show;
        bool drawn;
    };
    // Taken together, the rows say that the combat pad is drawn when `show` is true or HideTarmac
    // is off.
    for (const Row& r : std::vector<Row>{{true, false, false}, {false, false, true}, {true, true, true}}) {
        data->HideTarmac = r.hideTarmac;
        Place(11)->ChangeShow(r.show);
        EXPECT_EQ(Place(11)->pad()->enabled(), r.drawn);
        Place(1)->ChangeShow(r.show);
        EXPECT_TRUE(Place(1)->pad()->enabled());
    }
    data->HideTarmac = true;
    // Place 10 holds a plane and place 11 is empty, which is why the same two calls leave their
    // pads different.
    board->ShowAndHideCombat(true);
    board->ShowAndHideCombat(false);
    EXPECT_FALSE(Place(10)->pad()->enabled());
    EXPECT_TRUE(Place(11)->pad()->enabled()) << "an empty combat place keeps its pad";
}

TEST_F(BoardQueriesTest, AtlasHolderNames) {
    PlaneSprite* atlas = PlaneSprite::Ins();
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->MaxPlaneCount(), 41);
    EXPECT_EQ(GameConfigLoader::MaxPlaneCount(), 41);
    EXPECT_EQ(PlaneSprite::PlaneSpriteName(7), "plane07");
    EXPECT_EQ(PlaneSprite::PlaneSpriteName(12), "plane12");
    // Sprite indices run from 0 to 40, so 41 is the first one past the end.
    EXPECT_TRUE(atlas->GetSpriteByIndex(40));
    EXPECT_FALSE(atlas->GetSpriteByIndex(41));
    // Five levels share an icon, and an icon group spans 75 levels but has ten icons. Levels 46-50
    // reach 1_10, levels 51-75 stay on it, and 76 starts the next group at 2_1.
    const std::vector<std::pair<int, const char*>> ranks = {{1, "1_1"}, {5, "1_1"},   {6, "1_2"},  {50, "1_10"},
                                                            {75, "1_10"}, {76, "2_1"}, {150, "2_10"}};
    for (const auto& [level, name] : ranks) EXPECT_EQ(PlaneSprite::RankIconName(level), name) << level;
    EXPECT_TRUE(atlas->GetRankIcon(76));
    EXPECT_TRUE(atlas->GetMedalIcon(1));
}

}  // namespace
