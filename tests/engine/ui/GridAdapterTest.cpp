// The virtualising grid: a list of 1,000 items scrolled end to end with its cells recycled, cells
// placed by index in lists and grids, smooth scrolls to an index, and snapping after a drag, driven
// by a scripted pointer on the manual clock (1/60 s per frame).
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/GridAdapter.h"
#include "engine/ui/GridSnapper.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/ControlsTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {
using controls_test::Screen;
using engine::CellViewsHolder;
using engine::GameObject;
using engine::GridAdapter;
using engine::RectTransform;
using engine::Vector2;

// A holder that finds its label once; the adapter fills it with the item index.
class LabelHolder : public CellViewsHolder {
public:
    // label stays null when no Text is found below the root; UpdateCellViewsHolder tests for that
    // before writing to it.
    void CollectViews() override { label = root()->gameObject()->GetComponentInChildren<engine::Text>(true); }
    engine::Text* label = nullptr;
};

// The grid under test, recording what the adapter asks of it. A test that measures one step clears
// updates first, since ResetItems already binds the rows in view.
class TestGrid : public GridAdapter {
public:
    // Item indexes in the order they were bound, repeats included, so a test can check the order
    // as a vector or just the members as a set.
    std::vector<int> updates;
    int holdersMade = 0;
    // Counts cells taken out of use with no next item. A cell that passes straight from one row to
    // another comes with a new index of 0 or more and is not counted.
    int recycledToNothing = 0;

protected:
    // The item index is ignored because one kind of holder serves all items, so a holder can be
    // rebound to whichever row comes into view.
    std::unique_ptr<CellViewsHolder> CreateViewsHolder(int) override {
        ++holdersMade;
        return std::make_unique<LabelHolder>();
    }
    void UpdateCellViewsHolder(CellViewsHolder& h) override {
        updates.push_back(h.ItemIndex());
        // The cast holds because CreateViewsHolder makes nothing but LabelHolder; a second holder
        // type would need a check here.
        if (auto* l = static_cast<LabelHolder&>(h).label) l->SetText("Item " + std::to_string(h.ItemIndex()));
    }
    void OnBeforeRecycleOrDisableViewsHolder(CellViewsHolder&, int newIndex) override {
        if (newIndex < 0) ++recycledToNothing;
    }
};

class GridAdapterTest : public controls_test::ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // The last test looks the grid types up by name in the type registry.
        engine::RegisterGridTypes();
    }
    // A 200 x 400 view at the canvas centre (screen 440..640 x 760..1160) over cells of `cell`.
    TestGrid* MakeGrid(bool horizontal, Vector2 cell, int perGroup = 1) {
        engine::Image* view = Img(root, "List", {0, 0}, {200, 400});
        view->gameObject()->AddComponent<engine::RectMask2D>();
        auto* grid = view->gameObject()->AddComponent<TestGrid>();
        RectTransform* content = MakeRect(view->gameObject(), "Content", {0, 0}, {0, 0});
        RectTransform* tpl = MakeRect(view->gameObject(), "Cell", {0, 0}, cell);
        MakeRect(tpl->gameObject(), "Label", {0, 0}, cell)->gameObject()->AddComponent<engine::Text>();
        // Content, axes, template and group size are all set before the Step that runs Start,
        // because Init works from them. A test that changes layout fields afterwards has to call
        // Init again, as the grid test does.
        grid->SetContent(content);
        grid->SetHorizontal(horizontal);
        grid->SetVertical(!horizontal);
        grid->itemPrefab = tpl;
        grid->cellsPerGroup = perGroup;
        Step();  // Start: Init
        return grid;
    }
    // Counts the children of the content whose own active flag is set. Cells kept for reuse stay
    // there as inactive children, so this number should equal VisibleItemsCount while childCount
    // may be larger.
    static int ActiveCells(GridAdapter* g) {
        int n = 0;
        for (engine::Transform* t : g->content()->children()) n += t->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
    // Every bound cell shows its own item and sits where that item belongs in a one-column list.
    static void ExpectCellsMatchIndexes(TestGrid* g, float cellLength) {
        for (CellViewsHolder* h : g->visibleHolders()) {
            auto* rt = h->root();
            // A failed ASSERT leaves only this helper, not the test that called it, so the caller
            // runs on.
            ASSERT_TRUE(rt->gameObject()->activeSelf());
            EXPECT_EQ(static_cast<LabelHolder*>(h)->label->text(), "Item " + std::to_string(h->ItemIndex()));
            // Pivot 0.5: the cell's centre lies half a cell below its slot's top.
            EXPECT_NEAR(rt->anchoredPosition().y, -(h->ItemIndex() * cellLength + cellLength / 2), 0.01f);
        }
    }
};

TEST_F(GridAdapterTest, ThousandItemsScrolledEndToEndKeepOnlyTheVisibleCells) {
    TestGrid* g = MakeGrid(false, {200, 100});
    // The content is 1000 x 100 = 100000 long and the view 400, so the largest offset is 99600.
    g->ResetItems(1000);
    EXPECT_FLOAT_EQ(g->ContentLength(), 100000);
    // View 400 over cells 100: rows 0..4 touch the view, plus one buffer row after.
    EXPECT_EQ(g->VisibleItemsCount(), 6);
    ExpectCellsMatchIndexes(g, 100);

    std::set<int> seen;
    int maxLive = 0;
    // A stride of 337 is three rows and a bit, so the view's edge keeps landing at different
    // places inside a row. The bound runs one stride past the maximum so that the last pass, 295
    // full strides at 99415 and then 99752, is clamped to 99600 and tests the very end.
    for (float offset = 0; offset < g->MaxScrollOffset() + 337; offset += 337) {
        g->SetScrollOffset(std::min(offset, g->MaxScrollOffset()));
        Step();
        // Truncation gives the row under the top edge: offset 337 gives row 3, and the view then
        // reaches to 737, inside row 7, which is first + 4.
        const int first = static_cast<int>(g->ScrollOffset() / 100);
        ASSERT_NE(g->GetItemViewsHolderIfVisible(first), nullptr) << "the row at the top is shown";
        // At the very end first is 996 and first + 4 would be 1000, one past the last item, hence
        // the limit of 999.
        ASSERT_NE(g->GetItemViewsHolderIfVisible(std::min(999, first + 4)), nullptr);
        maxLive = std::max(maxLive, g->VisibleItemsCount());
        EXPECT_EQ(ActiveCells(g), g->VisibleItemsCount());
        ExpectCellsMatchIndexes(g, 100);
        for (CellViewsHolder* h : g->visibleHolders()) seen.insert(h->ItemIndex());
    }
    // At most five rows in view and a buffer row at each end.
    EXPECT_LE(maxLive, 7);
    // One more than the live maximum is allowed, so a spare holder may exist, but the number must
    // not grow with the distance scrolled.
    EXPECT_LE(g->CreatedHoldersCount(), 8);
    EXPECT_EQ(g->holdersMade, g->CreatedHoldersCount());
    // The template hangs under the view and not under the content, so the children of the content
    // are exactly the created cells.
    EXPECT_EQ(static_cast<int>(g->content()->childCount()), g->CreatedHoldersCount());
    EXPECT_TRUE(seen.count(999));
    EXPECT_NEAR(g->verticalNormalizedPosition(), 0, 1e-4f) << "at the bottom end";

    // And back to the top, dragging with the pointer: cells keep being reused.
    const int made = g->holdersMade;
    // Position 1 is the top and 0 the end. The jump crosses the whole list at once, so no row is
    // in view both before and after it and the cells must all be rebound.
    g->SetVerticalNormalizedPosition(1);
    Step();
    EXPECT_EQ(g->GetItemViewsHolderIfVisible(0)->ItemIndex(), 0);
    ExpectCellsMatchIndexes(g, 100);
    EXPECT_EQ(g->holdersMade, made);
}

TEST_F(GridAdapterTest, DraggingScrollsAndRebindsTheCellsThatLeave) {
    TestGrid* g = MakeGrid(false, {200, 100});
    // Without inertia the list stays where the pointer left it, so the rows can be named exactly
    // after the release.
    g->SetInertia(false);
    g->ResetItems(50);
    // Drops the first binding of rows 0 to 5, leaving only what the drag causes.
    g->updates.clear();
    Press(Screen(0, 0));
    // This first move starts the drag without counting towards the scroll; the offset is measured
    // from here, 270 - 20 = 250.
    Move(Screen(0, 20));
    Move(Screen(0, 270));  // content up by 250: rows 2..6 in view
    EXPECT_NEAR(g->ScrollOffset(), 250, 0.01f);
    Release(Screen(0, 270));
    // Offset 250 shows 250 to 650, which is rows 2 to 6, and one buffer row on each side makes it
    // 1 to 7.
    EXPECT_EQ(g->visibleHolders().front()->ItemIndex(), 1);
    EXPECT_EQ(g->visibleHolders().back()->ItemIndex(), 7);
    // Only the newly shown rows were filled; rows still in view were not filled again.
    EXPECT_EQ(std::set<int>(g->updates.begin(), g->updates.end()), (std::set<int>{6, 7}));
    ExpectCellsMatchIndexes(g, 100);
    EXPECT_EQ(g->recycledToNothing, 0) << "row 0's cell went straight to row 6";
    // Six holders served rows 0 to 5. Rows 1 to 7 need seven, and only row 0's cell was free, so
    // exactly one more is made.
    EXPECT_EQ(g->holdersMade, 7);
}

TEST_F(GridAdapterTest, GridsFillGroupsAcrossAndResetByCount) {
    TestGrid* g = MakeGrid(false, {60, 100}, 3);
    g->spacing = {10, 20};
    g->paddingLeft = 5;
    g->paddingTop = 7;
    // MakeGrid has already run Init with the default spacing and padding, so it runs again to take
    // in the new values.
    g->Init();
    g->ResetItems(10);
    // Four rows of 3 (the last holds one): 7 + 4 x 100 + 3 x 20.
    EXPECT_FLOAT_EQ(g->ContentLength(), 467);
    // Item 4 is row 1, column 1: x = 5 + 70 + 30 = 105 and y = -(7 + 120 + 50) = -177. Item 9
    // opens row 3, which starts at 367 and so still touches the 400 tall view.
    struct Case {
        int index;
        float x, y;  // the cell's centre from the content's top-left
    } cases[] = {{0, 35, -57}, {1, 105, -57}, {2, 175, -57}, {4, 105, -177}, {9, 35, -417}};
    for (const Case& c : cases) {
        CellViewsHolder* h = g->GetItemViewsHolderIfVisible(c.index);
        ASSERT_NE(h, nullptr) << c.index;
        EXPECT_NEAR(h->root()->anchoredPosition().x, c.x, 0.01f) << c.index;
        EXPECT_NEAR(h->root()->anchoredPosition().y, c.y, 0.01f) << c.index;
    }
    g->ResetItems(0);
    EXPECT_EQ(g->VisibleItemsCount(), 0);
    EXPECT_EQ(ActiveCells(g), 0);
    // With no rows neither cells nor spacing count, and only the top padding of 7 is left.
    EXPECT_FLOAT_EQ(g->ContentLength(), 7);
    g->updates.clear();
    g->ResetItems(3);
    // Compared as a vector: after an empty list each item is bound once, in ascending order.
    EXPECT_EQ(g->updates, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ActiveCells(g), 3);
}

TEST_F(GridAdapterTest, ResettingToFewerItemsClampsTheOffset) {
    TestGrid* g = MakeGrid(false, {200, 100});
    g->ResetItems(100);
    g->ScrollTo(90);
    EXPECT_NEAR(g->ScrollOffset(), 9000, 0.01f);
    // Ten rows are 1000 long, so the largest offset falls from 9600 to 1000 - 400 = 600 and the
    // old 9000 has to come down with it.
    g->ResetItems(10);
    EXPECT_NEAR(g->ScrollOffset(), 600, 0.01f) << "the last page of ten rows";
    EXPECT_EQ(g->visibleHolders().back()->ItemIndex(), 9);
}

TEST_F(GridAdapterTest, SmoothScrollReachesTheIndex) {
    // The expected offset is the item's start plus itemPivot of its length minus viewportPoint of
    // the view, held between 0 and the maximum. For item 7 in the horizontal list that is 350 + 25
    // - 0.8 x 200 = 215; item 0 centred would give -150 and becomes 0.
    struct Case {
        bool horizontal;
        int index;
        float viewportPoint, itemPivot, duration;
        float expectOffset;
    } cases[] = {
        {false, 500, 0.5f, 0.5f, 0.5f, 500 * 100 + 50 - 200},  // centred
        {false, 10, 0, 0, 0.25f, 1000},                       // at the top
        {false, 999, 0, 0, 0.25f, 99600},                     // clamped to the end
        {false, 0, 0.5f, 0.5f, 0.25f, 0},                     // clamped to the start
        {true, 7, 0.8f, 0.5f, 0.1f, 7 * 50 + 25 - 160},       // horizontal, 200 wide view
        {false, 42, 0.5f, 0.5f, 0, 42 * 100 + 50 - 200},      // duration 0: at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        TestGrid* g = MakeGrid(c.horizontal, c.horizontal ? Vector2{50, 400} : Vector2{200, 100});
        g->ResetItems(1000);
        int done = 0;
        g->SmoothScrollTo(c.index, c.duration, c.viewportPoint, c.itemPivot, [&] { ++done; });
        // With duration 0 the scroll and its callback are finished before SmoothScrollTo returns,
        // so there is nothing to step through.
        if (c.duration > 0) {
            EXPECT_EQ(done, 0);
            // Two frames are about 0.033 s, less than the shortest duration of 0.1 s, so the
            // scroll must still be running.
            Step(2);
            EXPECT_TRUE(g->IsSmoothScrolling());
            tw.StepSeconds(c.duration);
        }
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(g->IsSmoothScrolling());
        EXPECT_NEAR(g->ScrollOffset(), c.expectOffset, 0.01f);
        EXPECT_NE(g->GetItemViewsHolderIfVisible(c.index), nullptr);
        Step(3);
        EXPECT_EQ(done, 1) << "called once";
        EXPECT_NEAR(g->ScrollOffset(), c.expectOffset, 0.01f) << "stays";
        // Each case builds its grid at the same place on the canvas, so the old one goes before
        // the next is made.
        engine::Destroy(g->gameObject());
        Step();
    }
}

TEST_F(GridAdapterTest, ADragCancelsASmoothScrollWithoutItsCallback) {
    TestGrid* g = MakeGrid(false, {200, 100});
    g->ResetItems(100);
    int done = 0;
    g->SmoothScrollTo(50, 1.0f, 0, 0, [&] { ++done; });
    Step(3);
    Press(Screen(0, 0));
    Move(Screen(0, 20));
    EXPECT_FALSE(g->IsSmoothScrolling());
    // Read after the drag has taken over, so the next 40 of pointer travel is the only thing that
    // may change it.
    const float at = g->ScrollOffset();
    Move(Screen(0, 60));
    EXPECT_NEAR(g->ScrollOffset(), at + 40, 0.01f) << "the finger moves the list";
    Release(Screen(0, 60));
    // 90 frames are 1.5 s, longer than the whole 1 s scroll, so a callback that was merely late
    // would show up here.
    Step(90);
    EXPECT_EQ(done, 0);
}

TEST_F(GridAdapterTest, SnapsTheNearestItemToTheSnapPointAfterADrag) {
    struct Case {
        bool inertia;
        float drag;
        int expectIndex;
    } cases[] = {
        {false, 130, 3},  // centre at 330: item 3's centre (350) is nearest
        {false, 90, 2},   // 290: item 2 (250) and 3 (350) - 2 is nearer
        {true, 260, -1},  // flung: snaps once the speed has fallen, to wherever it stopped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drag);
        TestGrid* g = MakeGrid(false, {200, 100});
        auto* snapper = g->gameObject()->AddComponent<engine::GridSnapper>();
        snapper->snapDuration = 0.2f;
        g->SetInertia(c.inertia);
        g->ResetItems(100);
        std::vector<int> snapped;
        // The listener writes to a vector local to this pass, so the grid and its snapper must be
        // destroyed before the pass ends.
        snapper->onSnapped.AddListener([&](int i) { snapped.push_back(i); });
        Press(Screen(0, 0));
        Move(Screen(0, 20));
        // The 20 that start the drag are added on top, so the list itself moves by exactly c.drag.
        Move(Screen(0, 20 + c.drag));
        Release(Screen(0, 20 + c.drag));
        if (!c.inertia) {
            EXPECT_TRUE(g->IsSmoothScrolling()) << "no inertia: snaps at once";
        }
        // Four seconds leave room for the list to slow down and for the 0.2 s snap after it.
        Step(240);
        ASSERT_EQ(snapped.size(), 1u);
        const int index = snapped[0];
        // A flung list has no index fixed in the table, so the centring check below uses whichever
        // index the snapper reported.
        if (c.expectIndex >= 0) {
            EXPECT_EQ(index, c.expectIndex);
        } else {
            EXPECT_GT(index, 3) << "travelled on past the release point";
        }
        EXPECT_NEAR(g->ScrollOffset(), index * 100 + 50 - 200, 0.01f) << "item centred in the view";
        EXPECT_EQ(snapper->CurrentIndex(), index);
        EXPECT_FALSE(snapper->IsWaitingToSnap());
        engine::Destroy(g->gameObject());
        Step();
    }
}

TEST_F(GridAdapterTest, MissingTemplateLogsAndStaysEmpty) {
    engine::Image* view = Img(root, "List", {0, 0}, {200, 400});
    auto* g = view->gameObject()->AddComponent<TestGrid>();
    g->SetContent(MakeRect(view->gameObject(), "Content", {0, 0}, {0, 0}));
    // Set up before the Step, because that is where Start runs Init and the missing template is
    // first noticed.
    testing_support::ExpectErrors guard;
    Step();
    g->ResetItems(5);
    EXPECT_TRUE(testing_support::LogContains("cell template missing"));
    EXPECT_EQ(g->VisibleItemsCount(), 0);
    EXPECT_FALSE(g->IsInitialized());
}

TEST_F(GridAdapterTest, ParametersComeFromTemplateFields) {
    const engine::TypeInfo* t = engine::TypeRegistry::Get().Find("GridSnapper");
    ASSERT_NE(t, nullptr);
    EXPECT_NE(t->FindField("snapAt"), nullptr);
    const engine::TypeInfo* a = engine::TypeRegistry::Get().Find("GridAdapter");
    ASSERT_NE(a, nullptr);
    // Templates set component fields by name, so renaming a registered field cuts off the
    // templates that use it.
    for (const char* f : {"itemPrefab", "cellsPerGroup", "cellSize", "spacing", "paddingTop", "bufferGroups",
                          "content", "viewport", "horizontal", "elasticity"})
        EXPECT_NE(a->FindField(f), nullptr) << f;
}

}  // namespace
