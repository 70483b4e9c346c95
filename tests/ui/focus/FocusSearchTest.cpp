// The focus items' neighbour choice: the weighted direction search as a table of layouts, and the
// explicit, blocked, several and excepted neighbours around it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIModule.h"
#include "engine/ui/UIMaterial.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"
#include "ui/UiTypes.h"
#include "ui/focus/FocusItem.h"

namespace {

using engine::Vector3;
using namespace QuibPlugin::Focus;

// The base scoring, open to the table.
class ProbeItem : public FocusItem {
public:
    using FocusItem::Score;
};

// Bits that a table row ORs together, so that a transparent item can still count: kOtherParent |
// kClear | kIgnoreAlpha is 1 + 8 + 16 = 25. The OR gives a plain unsigned, which would not convert
// back to Flag by itself, so the flags are passed around as unsigned.
enum Flag : unsigned {
    kNone = 0,
    kOtherParent = 1,     // under another parent than the searching item
    kNoRaycast = 2,       // its image is no raycast target
    kGrey = 4,            // its image is greyed
    kClear = 8,           // its image is fully transparent
    kIgnoreAlpha = 16,    // with kClear: transparency not tested
    kHiddenGroup = 32,    // a canvas group of alpha 0 on it
    kSwitchedOff = 64,    // IsActive set false by code
    kOtherRoot = 128,     // in another focus area
};

// One item placed around the searching one. Self stands at the origin, so x and y are also the
// offset that distance and angle are taken from.
struct Candidate {
    const char* name;
    float x, y;
    unsigned flags = kNone;
    float expectedScore = NAN;  // NAN: skipped by the search
};

// One layout and its outcome. The candidates keep their order in the focus list, and that order
// decides between equal scores.
struct SearchCase {
    const char* what;
    FocusDirType dir;
    std::vector<Candidate> candidates;
    const char* winner;  // "" for the item itself (nothing found)
    // Goes into Self's RootWeight and is added for candidates of its own area. With a weight of 1,
    // Near scores 1 + 1 = 2 from another area, while Mine at twice the distance gets 1/2 + 1 + 1 =
    // 2.5 and wins.
    float rootWeight = 0;
};

class FocusSearchTest : public testing_support::WorldTest {
protected:
    FocusSearchTest() { RegisterUiTypes(); }

    // A parentless object with its own FocusRoot, so items under two of these belong to different
    // areas.
    engine::GameObject* Area(const char* name) {
        engine::GameObject* go = engine::CreateUIObject(name, nullptr);
        go->AddComponent<FocusRoot>();
        return go;
    }
    // T picks the item variant under test; the default is the one whose Score the table can call.
    template <class T = ProbeItem>
    T* Item(engine::GameObject* parent, const char* name, float x, float y, unsigned flags = kNone) {
        engine::GameObject* go = engine::CreateUIObject(name, parent->transform());
        go->transform()->SetPosition({x, y, 0});
        auto* image = go->AddComponent<engine::Image>();
        if (flags & kNoRaycast) image->SetRaycastTarget(false);
        if (flags & kGrey) image->SetMaterial(engine::UIMaterial::Grey());
        if (flags & kClear) image->SetColor({1, 1, 1, 0});
        if (flags & kHiddenGroup) go->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
        T* item = go->AddComponent<T>();
        item->IgnoreAlpha = flags & kIgnoreAlpha;
        if (flags & kSwitchedOff) item->SetIsActive(false);
        // Called by hand because the table searches without running a frame first, and the area
        // weight needs the root to be known by then.
        item->FindRoot();
        return item;
    }
};

TEST_F(FocusSearchTest, TheBestScoredCandidateInTheDirectionWins) {
    // A score is 1/distance plus the cosine of the angle to the direction. Straight ahead the
    // cosine is 1, so 0.5 away gives 2 + 1 = 3 and 2 away gives 0.5 + 1 = 1.5.
    const float straight05 = 1 / 0.5f + 1, straight2 = 1 / 2.0f + 1;
    // The diagonal item lies at distance 1 and gets 1 + 0.707 = 1.707, which beats the 0.25 + 1 =
    // 1.25 of the item straight ahead at 4.
    const float diag = 1 + std::sqrt(0.5f), far4 = 0.25f + 1;
    // The parent bonus needs both a shared parent and a short distance: the sibling at 0.5 gets 3
    // + 1500 = 1503, the sibling at 2 stays at 1.5. Where scores differ, several rows list the
    // loser first, so a search that just took the first match would fail them.
    const SearchCase cases[] = {
        {"near beats far straight ahead", FocusDirType::Right,
         {{"Near", 0.5f, 0, kOtherParent, straight05}, {"Far", 2, 0, kOtherParent, straight2}}, "Near"},
        {"a close straight sibling gets the parent bonus", FocusDirType::Right,
         {{"Far", 2, 0, kOtherParent, straight2}, {"Near", 0.5f, 0, kNone, straight05 + 1500}}, "Near"},
        {"no bonus beyond the near limit", FocusDirType::Right, {{"Sibling", 2, 0, kNone, straight2}}, "Sibling"},
        {"45 degrees close beats straight far", FocusDirType::Right,
         {{"Ahead", 4, 0, kOtherParent, far4}, {"Diagonal", std::sqrt(0.5f), std::sqrt(0.5f), kOtherParent, diag}},
         "Diagonal"},
        {"up and down are y", FocusDirType::Up,
         {{"Below", 0, -1, kOtherParent}, {"Above", 0, 3, kOtherParent, 1 / 3.0f + 1}}, "Above"},
        {"left is negative x", FocusDirType::Left,
         {{"Right", 1, 0, kOtherParent}, {"Left", -3, 0, kOtherParent, 1 / 3.0f + 1}}, "Left"},
        {"behind or beside is never chosen", FocusDirType::Right,
         {{"Behind", -1, 0, kOtherParent}, {"Beside", 0.1f, 1, kOtherParent}}, ""},
        {"equal scores: the earlier one", FocusDirType::Down,
         {{"First", 1, -1, kOtherParent, 1 / std::sqrt(2.0f) + std::sqrt(0.5f)},
          {"Second", -1, -1, kOtherParent, 1 / std::sqrt(2.0f) + std::sqrt(0.5f)}},
         "First"},
        {"inactive candidates are skipped", FocusDirType::Right,
         {{"NoRaycast", 1, 0, kOtherParent | kNoRaycast}, {"Grey", 1.1f, 0, kOtherParent | kGrey},
          {"Clear", 1.2f, 0, kOtherParent | kClear}, {"Hidden", 1.3f, 0, kOtherParent | kHiddenGroup},
          {"Off", 1.4f, 0, kOtherParent | kSwitchedOff}, {"Last", 5, 0, kOtherParent, 0.2f + 1}},
         "Last"},
        {"a transparent one counts when alpha is ignored", FocusDirType::Right,
         {{"Clear", 1.2f, 0, kOtherParent | kClear | kIgnoreAlpha, 1 / 1.2f + 1}, {"Far", 5, 0, kOtherParent, 1.2f}},
         "Clear"},
        {"the same area's weight", FocusDirType::Right,
         {{"Near", 1, 0, kOtherParent | kOtherRoot, 2}, {"Mine", 2, 0, kOtherParent, 1.5f + 1}}, "Mine", 1},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* area = Area("Area");
        engine::GameObject* other = Area("Other");
        engine::GameObject* row = engine::CreateUIObject("Row", area->transform());
        engine::GameObject* otherRow = engine::CreateUIObject("OtherRow", area->transform());
        ProbeItem* self = Item(row, "Self", 0, 0);
        self->RootWeight = c.rootWeight;
        // Self heads the list it searches, so Get has to cope with meeting the searching item
        // itself.
        FocusList list{self};
        std::vector<ProbeItem*> items;
        for (const Candidate& k : c.candidates) {
            // kOtherRoot is tested first and wins over kOtherParent, since the row that sets it
            // sets both.
            engine::GameObject* parent = (k.flags & kOtherRoot) ? other : (k.flags & kOtherParent) ? otherRow : row;
            items.push_back(Item(parent, k.name, k.x, k.y, k.flags));
            list.push_back(items.back());
        }
        const Vector3 dir = FocusItem::DirVector(c.dir);
        for (size_t i = 0; i < items.size(); ++i) {
            float score = -1;
            // Score is not relied on to notice inactive items: IsActive is asked first, and an
            // inactive candidate is never scored.
            const bool scored = items[i]->IsActive() && self->Score(*items[i], self->GetFocusPos(true), dir, score);
            // NAN equals nothing, itself included, so only isnan can recognise a skipped
            // candidate. Beside at (0.1, 1) is skipped although it lies slightly to the right: its
            // cosine is about 0.1, under the 0.2 a base item asks for.
            if (std::isnan(c.candidates[i].expectedScore)) EXPECT_FALSE(scored) << c.candidates[i].name;
            else {
                EXPECT_TRUE(scored) << c.candidates[i].name;
                // At 1503 neighbouring floats are about 0.00012 apart, more than this tolerance,
                // so the bonus row has to match exactly.
                EXPECT_NEAR(score, c.candidates[i].expectedScore, 1e-4) << c.candidates[i].name;
            }
        }
        FocusItem* got = self->Get(c.dir, &list);
        // A search that finds nothing returns the searching item and not null, so an empty winner
        // stands for Self.
        EXPECT_EQ(got->name(), *c.winner ? std::string(c.winner) : std::string("Self"));
        // Both areas go and a frame runs before the next row, which builds objects of the same
        // names again.
        engine::Destroy(area);
        engine::Destroy(other);
        Step();
    }
}

// Two items on one spot have distance 0, which leaves neither a 1/distance nor an angle to score,
// so the search drops the twin and stays where it is.
TEST_F(FocusSearchTest, ACandidateOnTheItemItselfIsSkippedWithAnError) {
    engine::GameObject* area = Area("Area");
    ProbeItem* self = Item(area, "Self", 3, 3);
    ProbeItem* twin = Item(area, "Twin", 3, 3);
    testing_support::ExpectErrors allowed;
    FocusList list{self, twin};
    EXPECT_EQ(self->Get(FocusDirType::Right, &list), self);
    EXPECT_TRUE(testing_support::LogContains("找到完全重合的点，跳过Twin", engine::LogLevel::Error));
}

// The items searching here are not in the list themselves. A search to the right would pick Near,
// at 1 + 1 before any bonus against 0.25 + 1 for Far, so each result of Far proves that something
// other than the plain search decided.
TEST_F(FocusSearchTest, ExplicitBlockedSeveralAndExceptedNeighbours) {
    engine::GameObject* area = Area("Area");
    engine::GameObject* row = engine::CreateUIObject("Row", area->transform());
    ProbeItem* near = Item(row, "Near", 1, 0);
    ProbeItem* far = Item(row, "Far", 4, 0);
    ProbeItem* above = Item(row, "Above", 0, 2);
    ProbeItem* off = Item(row, "Off", 0, 3, kSwitchedOff);
    FocusList list{near, far, above, off};

    ProbeItem* plain = Item(row, "Plain", 0, 0);
    plain->Right = far;
    plain->FirstFocus = true;
    EXPECT_EQ(plain->Get(FocusDirType::Right, &list), far) << "the explicit neighbour, not the search";
    EXPECT_FALSE(plain->FirstFocus) << "leaving by a direction key releases the first focus";
    plain->Up = off;
    EXPECT_EQ(plain->Get(FocusDirType::Up, &list), above) << "an inactive explicit neighbour falls back to the search";
    plain->DisableLeft = true;
    // An active explicit neighbour is set on purpose: the block has to win over it, not just over
    // a search that finds nothing on the left.
    plain->Left = near;
    EXPECT_EQ(plain->Get(FocusDirType::Left, &list), plain) << "a blocked direction stays";
    // Right still names the active Far, so a null list stops the move before explicit neighbours
    // are looked at.
    EXPECT_EQ(plain->Get(FocusDirType::Right, nullptr), plain) << "no list, no move";

    auto* multi = Item<FocusItemMulti>(row, "Multi", 0, 0);
    multi->Rights = {off, far};
    EXPECT_EQ(multi->Get(FocusDirType::Right, &list), far) << "the first active one of the list";
    multi->Ups = {off};
    EXPECT_EQ(multi->Get(FocusDirType::Up, &list), above) << "none active: the search";

    auto* except = Item<FocusItemWithExcept>(row, "Except", 0, 0);
    // Only the search is narrowed: with Near excepted, Far is the best item left on the right.
    except->RightExcept = {near};
    EXPECT_EQ(except->Get(FocusDirType::Right, &list), far);
    except->FirstFocus = true;
    except->Up = above;
    EXPECT_EQ(except->Get(FocusDirType::Up, &list), above);
    EXPECT_TRUE(except->FirstFocus) << "an explicit neighbour keeps this variant's first focus";
}

// This variant asks for a cosine of 0.45, and its bonus follows the scroll view row a button
// belongs to, not the transform parent.
TEST_F(FocusSearchTest, AScrollViewButtonNeedsACloserMatchAndPrefersItsRow) {
    engine::GameObject* area = Area("Area");
    engine::GameObject* view = engine::CreateUIObject("View", area->transform());
    auto rowOf = [&](const char* name) {
        engine::GameObject* r = engine::CreateUIObject(name, view->transform());
        r->AddComponent<FocusScrollViewItem>();
        return r;
    };
    engine::GameObject* rowA = rowOf("RowA");
    engine::GameObject* rowB = rowOf("RowB");
    // Moved away from View so that RowB shares no view with RowA, and its buttons earn no row
    // bonus from Self.
    rowB->transform()->SetParent(area->transform());  // a row of another view
    auto* self = Item<FocusScrollViewButton>(rowA, "Self", 0, 0);
    // 0.4 of a match would pass the base items' 0.2 but not this one's 0.45.
    auto* wide = Item<FocusScrollViewButton>(rowB, "Wide", 0.4f, std::sqrt(1 - 0.16f));
    // Scores about 1/2 + 1 = 1.5, while Sibling at 30 has only 1/30 + 1 = 1.03 of its own. Sibling
    // can win only through the row bonus, with about 1001.03.
    auto* inOtherRow = Item<FocusScrollViewButton>(rowB, "OtherRow", 2, -0.01f);
    auto* inMyRowFar = Item<FocusScrollViewButton>(rowB, "Sibling", 30, 0);
    Step();  // Start finds each button's row
    FocusList list{self, wide};
    EXPECT_EQ(self->Get(FocusDirType::Right, &list), self);
    // Assigned after the Step, since Start looks up the row itself. The button still hangs under
    // RowB, so it is mItem that counts.
    inMyRowFar->mItem = rowA->GetComponent<FocusScrollViewItem>();  // a row of this view
    list = {self, inOtherRow, inMyRowFar};
    EXPECT_EQ(self->Get(FocusDirType::Right, &list), inMyRowFar) << "a button of a row of the same view gets 1000 more";
}

}  // namespace
