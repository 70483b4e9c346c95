// Gift boxes on the home board: where free boxes fall, and a box opening into its plane exactly once.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "home/board/GiftBox.h"
#include "home/board/GiftBoxController.h"
#include "home/board/GiftBoxTypes.h"
#include "tests/home/board/BoardTestSupport.h"

namespace {

class GiftBoxTest : public board_test::BoardTest {
protected:
    GiftBoxTest() {
        RegisterGiftBoxTypes();
        controller = engine::GameObject::Create("GiftBoxController")->AddComponent<GiftBoxController>();
        Frames(1);
    }

    GiftBox* BoxAt(int id) {
        engine::GameObject* go = Place(id)->GetBox();
        return go ? go->GetComponent<GiftBox>() : nullptr;
    }
    int BoxCount() {
        int n = 0;
        for (int id = 0; id < 15; ++id) n += BoxAt(id) ? 1 : 0;
        return n;
    }
    int PlaneCount() {
        int n = 0;
        for (int id = 0; id < 15; ++id) n += Place(id)->GetPlane() ? 1 : 0;
        return n;
    }

    GiftBoxController* controller = nullptr;
};

struct FreeBoxCase {
    const char* name;
    std::vector<int> planes;  // place ids holding a plane
    std::vector<int> boxes;   // place ids holding a box
    bool guideDone;
    bool paused;
    int expected;  // the place the free box falls on; -1: none
};

TEST_F(GiftBoxTest, FreeBoxFallsOnTheFirstFreeParkingPlaceOnly) {
    const FreeBoxCase cases[] = {
        {"empty board", {}, {}, true, false, 0},
        {"planes first", {0, 1, 2}, {}, true, false, 3},
        {"a box is no free place", {0}, {1, 2}, true, false, 3},
        {"gaps between", {1, 3}, {0}, true, false, 2},
        {"combat places never", {0, 1, 2, 3, 4, 5, 6, 7, 8}, {9}, true, false, -1},
        {"only combat places free", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {}, true, false, -1},
        {"tutorial not done", {}, {}, false, false, -1},
        {"suspended by a dialog", {}, {}, true, true, -1},
    };
    for (const FreeBoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int id = 0; id < 15; ++id) {
            if (AirPlane* p = Place(id)->GetPlane()) engine::Destroy(p->gameObject());
            if (engine::GameObject* b = Place(id)->GetBox()) engine::Destroy(b);
        }
        Frames(1);
        for (int id : c.planes) Put(1, id);
        for (int id : c.boxes) controller->SpawnABox(Place(id), 0, true, 0);  // higher: never opens alone
        data->CombatHelp = c.guideDone;
        GiftBoxController::pause() = c.paused;
        std::set<int> taken(c.planes.begin(), c.planes.end());
        taken.insert(c.boxes.begin(), c.boxes.end());

        GiftBox* box = controller->CheckGiftBox();
        if (c.expected < 0) {
            EXPECT_EQ(box, nullptr);
            EXPECT_EQ(BoxCount(), static_cast<int>(c.boxes.size()));
        } else {
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->parkPlace.get(), Place(c.expected));
            EXPECT_EQ(BoxAt(c.expected), box);
            EXPECT_FALSE(taken.count(c.expected));
            // What stood there before is untouched.
            for (int id : c.planes) EXPECT_NE(Place(id)->GetPlane(), nullptr);
        }
    }
}

TEST_F(GiftBoxTest, FreeBoxesComeEveryTenSecondsWithLowLevels) {
    data->SetUnlockPlaneLevel(5);  // U - 8 < 1: every free box holds a level-1 plane
    Seconds(9.9);
    EXPECT_EQ(BoxCount(), 0);
    Seconds(0.2);
    ASSERT_EQ(BoxCount(), 1);
    EXPECT_EQ(BoxAt(0)->planeIndex, 0);
    Seconds(10);
    EXPECT_GE(BoxCount() + PlaneCount(), 2);
}

TEST_F(GiftBoxTest, BoxOpensIntoItsPlaneOnceAfterItsDelay) {
    GiftBox* box = controller->SpawnABox(Place(2), 3, false, 5);
    ASSERT_NE(box, nullptr);
    Seconds(4.9);
    EXPECT_EQ(BoxAt(2), box);
    EXPECT_EQ(LevelAt(2), 0);
    Seconds(0.2);  // the timer fires: the box opens
    ASSERT_TRUE(box->opened());
    box->Click();  // a tap while it opens changes nothing
    box->Click();
    Seconds(0.6);
    EXPECT_EQ(BoxAt(2), nullptr);
    EXPECT_EQ(LevelAt(2), 4);
    EXPECT_EQ(PlaneCount(), 1);
    Seconds(6);  // no earlier timer brings a second plane
    EXPECT_EQ(PlaneCount(), 1);
}

TEST_F(GiftBoxTest, TappedBoxOpensOnceAndAHeldHigherBoxNotAtAll) {
    GiftBox* box = controller->SpawnABox(Place(0), 1, false, 100);
    ASSERT_NE(box, nullptr);
    Seconds(0.3);  // the drop-in ends
    Press(At(0));
    ReleaseAt(At(0));
    ReleaseAt(At(0));
    Seconds(0.6);
    EXPECT_EQ(LevelAt(0), 2);
    EXPECT_EQ(PlaneCount(), 1);

    // A higher box its own dialog holds ignores taps (they would open it again under the dialog).
    GiftBox* higher = controller->SpawnABox(Place(1), 1, true, 0);
    ASSERT_NE(higher, nullptr);
    higher->SetInDialog(true);
    higher->Click();
    Seconds(1);
    EXPECT_FALSE(higher->opened());
    EXPECT_EQ(BoxAt(1), higher);
    // Another dialog open over the screen: a tap opens it at once as an ordinary box.
    higher->SetInDialog(false);
    BoardLinks::Get().isDialogShowed = [] { return true; };
    higher->Click();
    Seconds(0.6);
    EXPECT_EQ(BoxAt(1), nullptr);
    EXPECT_EQ(LevelAt(1), 2);
}

TEST_F(GiftBoxTest, BoxesAreSavedAndComeBackAsBoxes) {
    controller->SpawnABox(Place(4), 6, true, 0);
    controller->SpawnABox(Place(5), 2, false, 100);
    SaveObject record = board->BoardRecord();
    ASSERT_EQ(record.listBoxes.size(), 2u);
    EXPECT_EQ(record.listBoxes[0].parkId, 4);
    EXPECT_EQ(record.listBoxes[0].planeLevel, 7);
    EXPECT_TRUE(record.listBoxes[0].higherBox);
    EXPECT_EQ(record.listBoxes[1].planeLevel, 3);
    EXPECT_FALSE(record.listBoxes[1].higherBox);
}

}  // namespace
