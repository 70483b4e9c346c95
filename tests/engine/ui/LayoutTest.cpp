// Layout group and fitter maths on plain numbers, then the components in a tree, and the scaler rule.
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutMath.h"
#include "engine/ui/LayoutRebuilder.h"
#include "tests/engine/ui/UITestSupport.h"

namespace {
using engine::LayoutChildSize;
using engine::LayoutMath;
using engine::LayoutSlot;
using engine::LayoutTotals;
using engine::Vector2;

TEST(LayoutMath, TotalsAlongAndAcrossTheStack) {
    // Each child is given as min, preferred, flexible.
    const LayoutChildSize kids[] = {{10, 50, 0}, {20, 30, 1}, {0, 40, 2}};
    // Along the stack the children add up: mins 10 + 20 + 0 = 30, preferred 50 + 30 + 40 = 120,
    // flexible 0 + 1 + 2 = 3. The padding of 8 is added once and the spacing of 5 between
    // neighbours only.
    LayoutTotals along = LayoutMath::CalcAlongAxis(kids, 3, 8, 5, false);
    EXPECT_FLOAT_EQ(along.min, 8 + 30 + 10);         // padding + mins + 2 spacings
    EXPECT_FLOAT_EQ(along.preferred, 8 + 120 + 10);
    EXPECT_FLOAT_EQ(along.flexible, 3);
    // Across the stack the largest child decides and spacing plays no part: min 20 + 8 = 28,
    // preferred 50 + 8 = 58, flexible 2.
    LayoutTotals across = LayoutMath::CalcAlongAxis(kids, 3, 8, 5, true);
    EXPECT_FLOAT_EQ(across.min, 28);
    EXPECT_FLOAT_EQ(across.preferred, 58);
    EXPECT_FLOAT_EQ(across.flexible, 2);
    // With no children just the padding is left; counting one spacing fewer than children must not
    // give minus one spacing here.
    LayoutTotals none = LayoutMath::CalcAlongAxis(kids, 0, 8, 5, false);
    EXPECT_FLOAT_EQ(none.min, 8);
    EXPECT_FLOAT_EQ(none.preferred, 8);
}

TEST(LayoutMath, PlacesAlongTheStack) {
    // The sizes along the stack are worked out from the totals: with mins of 10 each the total min
    // is 20 + 10 + 10 = 40 and the total preferred 80 + 10 + 10 = 100. Size 70 lies halfway
    // between, so the children get 10 + 40 / 2 = 30 and 10 + 20 / 2 = 20. Size 200 leaves 100
    // over, which flexible weights 1 and 3 split into 25 and 75.
    struct Case {
        const char* name;
        float size;
        float alignment;
        bool control;
        LayoutChildSize kids[2];
        // The children's own sizes, which matter only when control is false.
        float own[2];
        LayoutSlot want[2];
    } cases[] = {
        // Exactly the preferred size: each child at its preferred size, spacing 10, padding 4.
        {"preferred", 4 + 50 + 10 + 30 + 6, 0, true, {{10, 50, 0}, {10, 30, 0}}, {0, 0}, {{4, 50}, {64, 30}}},
        // Surplus, no flexible: the block is aligned (0.5 moves it by half the surplus).
        {"surplus centred", 200, 0.5f, true, {{10, 50, 0}, {10, 30, 0}}, {0, 0}, {{4 + 50, 50}, {64 + 50, 30}}},
        // Surplus with flexible: it is shared 1:3.
        {"flexible share", 200, 0, true, {{10, 50, 1}, {10, 30, 3}}, {0, 0}, {{4, 75}, {89, 105}}},
        // Below preferred: sizes lerp from min towards preferred (halfway here).
        {"between min and preferred", 4 + 10 + 30 + 20 + 6, 0, true, {{10, 50, 0}, {10, 30, 0}}, {0, 0}, {{4, 30}, {44, 20}}},
        // Sizes not controlled: children keep their own size and are aligned in their slot.
        {"uncontrolled", 4 + 50 + 10 + 30 + 6, 1, false, {{50, 50, 0}, {30, 30, 0}}, {50, 30}, {{4, 50}, {64, 30}}},
    };
    for (const Case& c : cases) {
        // Here the padding is the sum of both ends, 4 + 6 = 10.
        LayoutTotals t = LayoutMath::CalcAlongAxis(c.kids, 2, 10, 10, false);
        LayoutSlot out[2];
        // Placement needs the leading padding of 4 as well as the sum of 10, and the totals must
        // come from the same children, padding and spacing, or the surplus is wrong.
        LayoutMath::SetAlongAxis(c.kids, c.own, 2, t, c.size, 4, 10, 10, c.alignment, false, c.control, out);
        for (int i = 0; i < 2; ++i) {
            EXPECT_FLOAT_EQ(out[i].position, c.want[i].position) << c.name << " child " << i;
            EXPECT_FLOAT_EQ(out[i].size, c.want[i].size) << c.name << " child " << i;
        }
    }
}

TEST(LayoutMath, PlacesAcrossTheStack) {
    const LayoutChildSize kids[] = {{10, 40, 0}, {10, 40, 1}, {60, 80, 0}};
    const float own[] = {40, 40, 80};
    LayoutTotals t = LayoutMath::CalcAlongAxis(kids, 3, 10, 0, true);
    LayoutSlot out[3];
    // A 60 tall row, padding 5+5, children centred: a fixed child is its preferred, a flexible one
    // fills the inner size, a child whose min exceeds the inner size keeps its min.
    LayoutMath::SetAlongAxis(kids, own, 3, t, 60, 5, 10, 0, 0.5f, true, true, out);
    // The inner size is 60 - 10 = 50, so the fixed child leaves 10 over and sits at 5 + 10 / 2 =
    // 10.
    EXPECT_FLOAT_EQ(out[0].size, 40);
    EXPECT_FLOAT_EQ(out[0].position, 10);
    EXPECT_FLOAT_EQ(out[1].size, 50);
    EXPECT_FLOAT_EQ(out[1].position, 5);
    EXPECT_FLOAT_EQ(out[2].size, 60);
    // Centring a child larger than the inner size gives a negative surplus: 5 + (50 - 60) / 2 = 0,
    // so it runs evenly into the padding on both sides.
    EXPECT_FLOAT_EQ(out[2].position, 0);
}

TEST(LayoutMath, GridCellsByCornerAxisAndConstraint) {
    LayoutMath::GridSettings g;
    g.cellSize = {100, 50};
    g.spacing = {10, 5};
    // Left, right, top, bottom: the first cell therefore starts at 10, 20.
    g.padding = {10, 10, 20, 20};
    struct Case {
        const char* name;
        LayoutMath::Corner corner;
        LayoutMath::GridAxis axis;
        LayoutMath::Constraint constraint;
        int count;
        // The top-left corner of each cell in index order, with y running down. Columns are 100 +
        // 10 = 110 apart and rows 50 + 5 = 55. The start corner changes which cell index 0 takes,
        // while the block of cells stays in place.
        Vector2 want[5];
    } cases[] = {
        // 340 wide: (340 - 20 + 10) / 110 = 3 columns.
        {"flexible, rows first", LayoutMath::Corner::UpperLeft, LayoutMath::GridAxis::Horizontal,
         LayoutMath::Constraint::Flexible, 5, {{10, 20}, {120, 20}, {230, 20}, {10, 75}, {120, 75}}},
        {"from the upper right", LayoutMath::Corner::UpperRight, LayoutMath::GridAxis::Horizontal,
         LayoutMath::Constraint::Flexible, 5, {{230, 20}, {120, 20}, {10, 20}, {230, 75}, {120, 75}}},
        {"from the lower left", LayoutMath::Corner::LowerLeft, LayoutMath::GridAxis::Horizontal,
         LayoutMath::Constraint::Flexible, 5, {{10, 75}, {120, 75}, {230, 75}, {10, 20}, {120, 20}}},
        {"two columns", LayoutMath::Corner::UpperLeft, LayoutMath::GridAxis::Horizontal,
         LayoutMath::Constraint::FixedColumnCount, 5, {{10, 20}, {120, 20}, {10, 75}, {120, 75}, {10, 130}}},
        {"columns first, two rows", LayoutMath::Corner::UpperLeft, LayoutMath::GridAxis::Vertical,
         LayoutMath::Constraint::FixedRowCount, 5, {{10, 20}, {10, 75}, {120, 20}, {120, 75}, {230, 20}}},
    };
    for (const Case& c : cases) {
        g.startCorner = c.corner;
        g.startAxis = c.axis;
        g.constraint = c.constraint;
        // Set for all cases, though the flexible ones work out their columns from the width and
        // still get three.
        g.constraintCount = 2;
        Vector2 out[5];
        LayoutMath::GridPlace(g, c.count, {340, 400}, out);
        for (int i = 0; i < c.count; ++i) EXPECT_EQ(out[i], c.want[i]) << c.name << " cell " << i;
    }
    g.constraint = LayoutMath::Constraint::FixedColumnCount;
    g.constraintCount = 2;
    float mn = 0, pref = 0;
    // Two fixed columns need 20 + 2 x 100 + 10 = 230, whatever the number of cells.
    LayoutMath::GridWidth(g, 5, mn, pref);
    EXPECT_FLOAT_EQ(mn, 20 + 210);
    // Five cells in two columns make three rows, 40 + 150 + 10 = 200. The width can be 0 because a
    // fixed column count does not need it.
    EXPECT_FLOAT_EQ(LayoutMath::GridHeight(g, 5, 0), 40 + 3 * 55 - 5);
    g.constraint = LayoutMath::Constraint::Flexible;
    // A flexible grid has to be told the width before its height is known: 340 gives three
    // columns, so two rows and 145.
    EXPECT_FLOAT_EQ(LayoutMath::GridHeight(g, 5, 340), 40 + 2 * 55 - 5);
    // Aligned in the middle: the 3-wide block (320 of 320 inner) has no surplus across, 2 rows of 105 in 360.
    g.childAlignment = engine::TextAnchor::MiddleCenter;
    // The last case of the table left the axis vertical, and the settings are shared, so it is set
    // back.
    g.startAxis = LayoutMath::GridAxis::Horizontal;
    Vector2 out[5];
    LayoutMath::GridPlace(g, 5, {340, 400}, out);
    // The surplus down is 360 - 105 = 255, half of which moves the first row from 20 to 147.5.
    EXPECT_EQ(out[0], (Vector2{10, 20 + (400 - 105 - 40) * 0.5f}));
}

TEST(CanvasScaler, ScaleFactorMatchesWidthOrHeight) {
    using M = engine::CanvasScaler::ScreenMatchMode;
    // The reference is 1080 x 1920. A 1080 x 2400 screen has ratios 1 and 1.25; match 0 takes the
    // width's, 1 the height's, and 0.5 their geometric mean, about 1.118. For 2160 x 1920 the
    // ratios are 2 and 1: Expand takes the smaller and Shrink the larger. A screen with no width
    // gives 1 instead of a scale of zero.
    struct Case {
        Vector2 screen;
        M mode;
        float match;
        float want;
    } cases[] = {
        {{1080, 1920}, M::MatchWidthOrHeight, 0, 1},
        {{540, 960}, M::MatchWidthOrHeight, 0.5f, 0.5f},
        {{1080, 2400}, M::MatchWidthOrHeight, 0, 1},
        {{1080, 2400}, M::MatchWidthOrHeight, 1, 1.25f},
        {{1080, 2400}, M::MatchWidthOrHeight, 0.5f, std::sqrt(1.25f)},  // logarithmic blend
        {{2160, 1920}, M::Expand, 0, 1},
        {{2160, 1920}, M::Shrink, 0, 2},
        {{0, 1920}, M::MatchWidthOrHeight, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(engine::CanvasScaler::ScaleFactorFor(c.screen, {1080, 1920}, c.mode, c.match), c.want, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

// ---- Components ----

class LayoutComponentsTest : public ui_test::UITest {
protected:
    engine::RectTransform* Root(Vector2 size) {
        engine::GameObject* go = engine::CreateUIObject("Root");
        auto* rt = static_cast<engine::RectTransform*>(go->transform());
        rt->SetSizeDelta(size);
        return rt;
    }
    static engine::LayoutElement* Element(engine::RectTransform* parent, const char* name, float prefW, float prefH,
                                          float flexH = -1) {
        // Starts at 10 x 10, unlike the sizes the tests expect, so a row the layout never reached
        // is noticed. With flexH left at -1 a row takes no share of the surplus.
        engine::RectTransform* rt = MakeRect(parent->gameObject(), name, {0, 0}, {10, 10});
        auto* e = rt->gameObject()->AddComponent<engine::LayoutElement>();
        e->SetPreferredWidth(prefW);
        e->SetPreferredHeight(prefH);
        e->SetFlexibleHeight(flexH);
        return e;
    }
    // The child's rect in the parent's space, measured from the parent's top-left corner (y down).
    static engine::Rect FromTopLeft(const engine::RectTransform* child) {
        const engine::RectTransform* p = child->parentRect();
        engine::Vector3 lp = child->localPosition();
        engine::Rect r = child->rect();
        float left = lp.x + r.x - p->rect().xMin();
        float top = p->rect().yMax() - (lp.y + r.yMax());
        return {left, top, r.width, r.height};
    }
};

TEST_F(LayoutComponentsTest, VerticalGroupStacksRowsFromTheTop) {
    engine::RectTransform* root = Root({300, 400});
    auto* group = root->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    group->SetPadding({10, 10, 20, 0});
    group->SetSpacing(5);
    // Otherwise the rows would all be stretched, and B would not be the only one to take the
    // surplus.
    group->SetChildForceExpandHeight(false);
    auto* a = Element(root, "A", 100, 50);
    auto* b = Element(root, "B", 100, 30, 1);  // takes the surplus
    auto* skipped = Element(root, "Skipped", 100, 1000);
    skipped->SetIgnoreLayout(true);
    // Lays out at once, so the first checks need no frame.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(root);

    EXPECT_EQ(FromTopLeft(a->rectTransform()), (engine::Rect{10, 20, 280, 50}));
    // B starts at 20 + 50 + 5 = 75 and, with no bottom padding, reaches the parent's lower edge at
    // 400.
    EXPECT_EQ(FromTopLeft(b->rectTransform()), (engine::Rect{10, 75, 280, 400 - 75}));
    // The skipped row's 1000 is left out, and so is a second spacing for it.
    EXPECT_FLOAT_EQ(group->preferredHeight(), 20 + 50 + 5 + 30);

    // A change is picked up by the next frame's layout without asking.
    a->SetPreferredHeight(100);
    Step();
    EXPECT_EQ(FromTopLeft(b->rectTransform()), (engine::Rect{10, 125, 280, 400 - 125}));
    // A deactivated row leaves the stack.
    a->gameObject()->SetActive(false);
    Step();
    // B moves up to the top padding itself: the spacing goes together with the row that left.
    EXPECT_EQ(FromTopLeft(b->rectTransform()).y, 20);
}

TEST_F(LayoutComponentsTest, HorizontalGroupAlignsFixedSizeChildren) {
    engine::RectTransform* root = Root({300, 100});
    auto* group = root->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // With size control and forced expansion off, the group only moves the children, which keep
    // the sizes given to them below.
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    group->SetChildAlignment(engine::TextAnchor::MiddleRight);
    group->SetSpacing(10);
    engine::RectTransform* a = MakeRect(root->gameObject(), "A", {0, 0}, {40, 20});
    engine::RectTransform* b = MakeRect(root->gameObject(), "B", {0, 0}, {60, 40});
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    // The block is 40 + 10 + 60 = 110 wide and ends at the right edge, so A starts at 190. Each
    // child is centred in the height by itself: (100 - 20) / 2 = 40 for A and (100 - 40) / 2 = 30
    // for B.
    EXPECT_EQ(FromTopLeft(a), (engine::Rect{300 - 110, 40, 40, 20}));
    EXPECT_EQ(FromTopLeft(b), (engine::Rect{300 - 60, 30, 60, 40}));
}

TEST_F(LayoutComponentsTest, FitterGrowsAListWithItsRows) {
    engine::RectTransform* viewport = Root({300, 200});
    engine::RectTransform* content = MakeRect(viewport->gameObject(), "Content", {0, 0}, {0, 0});
    // Stretched along the parent's top edge with a width delta of 0, the content takes its width
    // of 300 from the viewport. The pivot at the top makes it grow downwards.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    auto* group = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    group->SetSpacing(4);
    group->SetChildForceExpandHeight(false);
    auto* fitter = content->gameObject()->AddComponent<engine::ContentSizeFitter>();
    fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 20; ++i) Element(content, "Row", 100, 40);
    Step();
    // Twenty rows of 40 and nineteen gaps of 4 make 876, far taller than the 200 viewport: the
    // height follows the rows and not the parent.
    EXPECT_FLOAT_EQ(content->rect().height, 20 * 40 + 19 * 4);
    EXPECT_FLOAT_EQ(content->rect().width, 300);
    // The last row sits at the bottom of the grown content.
    auto* last = static_cast<engine::RectTransform*>(content->GetChild(19));
    EXPECT_FLOAT_EQ(FromTopLeft(last).y, 19 * 44);
    fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::MinSize);
    Step();
    // Only the nineteen gaps remain, 76 in all.
    EXPECT_FLOAT_EQ(content->rect().height, 19 * 4);  // rows have no min height
}

TEST_F(LayoutComponentsTest, GridLaysCellsInTheParent) {
    engine::RectTransform* root = Root({340, 400});
    auto* grid = root->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 5});
    grid->SetPadding({10, 10, 20, 20});
    std::vector<engine::RectTransform*> cells;
    // The cells start at 1 x 1, so the sizes checked below can only come from the grid's cell
    // size.
    for (int i = 0; i < 4; ++i) cells.push_back(MakeRect(root->gameObject(), "Cell", {0, 0}, {1, 1}));
    Step();
    EXPECT_EQ(FromTopLeft(cells[0]), (engine::Rect{10, 20, 100, 50}));
    // The parent is wide enough for three columns, so index 3 opens the second row at 20 + 50 + 5
    // = 75.
    EXPECT_EQ(FromTopLeft(cells[3]), (engine::Rect{10, 75, 100, 50}));
}

}  // namespace
