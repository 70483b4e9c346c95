// The grid list and scroll widgets: the data-bound list from its template (binding, rebinding,
// several cell views, a list that shrank), the paged snapping view (page points, slow and fast
// swipes, clicks on pages, indicators and scale), the row/column layouter, and the templates.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateValidator.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UITestSupport.h"
#include "tests/support/LogCapture.h"
#include "engine/core/TypeRegistry.h"
#include "ui/widgets/ButtonSound.h"
#include "ui/widgets/MyController.h"
#include "ui/widgets/GridListWidgets.h"
#include "ui/widgets/ListView.h"
#include "ui/widgets/MyCell.h"
#include "ui/widgets/ScrollViewContent.h"
#include "ui/widgets/SimpleCellView.h"
#include "ui/widgets/SimpleScroller.h"
#include "ui/widgets/SnapScrollRect.h"

namespace {
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// A second cell view beside MyCell: records what it was given.
class EchoCell : public SimpleCellView {
public:
    // The cast throws if the list holds anything but a Color. Only the red part is kept, which is
    // enough to tell the test colours apart.
    void UpdateCell(SimpleViewHolder& h, const std::any& data) override {
        seen.push_back({h.ItemIndex(), std::any_cast<engine::Color>(data).r});
    }
    // One entry is added for every binding, so a cell that is filled twice shows up as two
    // entries.
    std::vector<std::pair<int, float>> seen;
};

// Shared set-up for the list and paging tests: a canvas to build under, the template folder, the
// registered widgets and a counter in place of the button sound.
class GridListWidgetsTest : public ui_test::UITest {
protected:
    // The base set-up must run first. The resource root and the widget types have to be known
    // before a test instantiates a template, since the templates are found by path and hold these
    // components.
    void SetUp() override {
        UITest::SetUp();
        engine::Resources::SetRoots({std::string(SKY_SOURCE_DIR) + "/resources"});
        RegisterGridListWidgets();
        engine::TypeRegistry::Get().Class<EchoCell>("EchoCell").Base<SimpleCellView>();
        root = MakeCanvas();
        // The player is shared by all buttons and the lambda captures this fixture, so the earlier
        // player is kept and put back when the test ends.
        oldSound = ButtonSound::SetPlayer([this] { ++sounds; });
    }
    void TearDown() override {
        ButtonSound::SetPlayer(oldSound);
        UITest::TearDown();
    }
    // Screen point of canvas point (x, y) from the centre of the 1080 x 1920 screen.
    static Vector2 Screen(float x, float y) { return {540 + x, 960 + y}; }
    SimpleScroller* MakeList(int count) {
        GameObject* go = engine::Instantiate("UI/GridListTest", root->transform());
        EXPECT_NE(go, nullptr);
        // The count has to be set before the step below, because the controller reads it when it
        // starts. Set later, the list would be bound with the template's own count.
        go->GetComponent<MyController>()->count = count;
        Step();  // Start: MyController binds its colours
        return go->GetComponent<SimpleScroller>();
    }
    // Titles come in the order of the visible holders, and buffer rows outside the view are
    // included.
    static std::vector<std::string> Titles(SimpleScroller* s) {
        std::vector<std::string> out;
        for (engine::CellViewsHolder* h : s->visibleHolders())
            out.push_back(h->root()->gameObject()->GetComponent<MyCell>()->titleText->text());
        return out;
    }
    GameObject* root = nullptr;
    int sounds = 0;
    ButtonSound::Player oldSound;
};

TEST_F(GridListWidgetsTest, TheTestListBindsItsColoursAndMakesItsViewportAndContent) {
    SimpleScroller* s = MakeList(151);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetItemsCount(), 151);
    ASSERT_NE(s->viewport(), nullptr);
    EXPECT_EQ(s->viewport()->name(), "ViewPort");
    EXPECT_EQ(s->content()->name(), "Content");
    EXPECT_EQ(s->content()->parent(), s->viewport());
    EXPECT_FALSE(s->itemPrefab->gameObject()->activeSelf()) << "the template is hidden";
    auto* le = s->itemPrefab->gameObject()->GetComponent<engine::LayoutElement>();
    ASSERT_NE(le, nullptr);
    EXPECT_FLOAT_EQ(le->preferredHeight(), 120);
    // View 800 over rows of 120 + 10 from 10: rows 0..6 touch it, one buffer row after.
    std::vector<std::string> want;
    // Row i starts at 10 + 130 * i. Row 6 starts at 790, still inside the view of 800, and row 7
    // at 920 is the buffer row.
    for (int i = 0; i <= 7; ++i) want.push_back(" Item " + std::to_string(i));
    EXPECT_EQ(Titles(s), want);
    // This refers to the colour stored in the list, not to a copy, and the cell must show exactly
    // the entry at its own index.
    const auto& colour = std::any_cast<const engine::Color&>(s->Data()[3]);
    auto* cell3 = s->GetItemViewsHolderIfVisible(3)->root()->gameObject();
    EXPECT_EQ(cell3->GetComponent<engine::Image>()->color(), colour);
    EXPECT_EQ(colour.a, 1);

    // Scrolled to the end: cells recycled, titles follow the indexes.
    s->SetVerticalNormalizedPosition(0);
    Step();
    EXPECT_EQ(Titles(s).back(), " Item 150");
    // Eight cells were needed at the top. A limit of ten for 151 rows holds only if scrolling
    // reuses holders instead of making new ones.
    EXPECT_LE(s->CreatedHoldersCount(), 10);
}

TEST_F(GridListWidgetsTest, SetDatasRebindsAndEveryCellViewIsFilled) {
    SimpleScroller* s = MakeList(0);
    EXPECT_EQ(s->VisibleItemsCount(), 0) << "an empty list shows no cells";
    // A second cell view on the template: both are called with the same data.
    s->itemPrefab->gameObject()->AddComponent<EchoCell>();
    // Entry i has red 0.1 * (i + 1), so an index mixed up with a neighbour's data would be
    // noticed.
    std::vector<std::any> colors = {engine::Color{0.1f, 0, 0, 1}, engine::Color{0.2f, 0, 0, 1},
                                    engine::Color{0.3f, 0, 0, 1}};
    s->SetDatas(colors);
    ASSERT_EQ(Titles(s), (std::vector<std::string>{" Item 0", " Item 1", " Item 2"}));
    for (int i = 0; i < 3; ++i) {
        GameObject* cell = s->GetItemViewsHolderIfVisible(i)->root()->gameObject();
        auto* echo = cell->GetComponent<EchoCell>();
        // Exactly one entry means that a cell is bound once per SetDatas. The check also stops the
        // test before an empty list is indexed.
        ASSERT_EQ(echo->seen.size(), 1u);
        EXPECT_EQ(echo->seen[0].first, i);
        EXPECT_FLOAT_EQ(echo->seen[0].second, 0.1f * (i + 1));
        EXPECT_FLOAT_EQ(cell->GetComponent<engine::Image>()->color().r, 0.1f * (i + 1));
    }
    // Clearing takes away only the cells. The data has to be removed or replaced separately.
    s->ClearActive();
    EXPECT_EQ(s->VisibleItemsCount(), 0);
    EXPECT_EQ(s->Data().size(), 3u) << "the data stays";
}

TEST_F(GridListWidgetsTest, AListThatShrankAfterBindingIsNotReadPastItsEnd) {
    SimpleScroller* s = MakeList(0);
    s->SetDatas({engine::Color::red(), engine::Color::green(), engine::Color::blue()});
    s->SetData({engine::Color::red()});  // changed without SetDatas: the count stays 3
    testing_support::ExpectErrors guard;
    // Refreshing binds the three visible cells again, but only index 0 still has data. Index 1
    // must be reported instead of read, and the item count is not corrected on the way.
    s->RefreshVisibleItems();
    EXPECT_EQ(s->GetItemsCount(), 3);
    EXPECT_TRUE(testing_support::LogContains("item 1 of 1 has no data"));
}

TEST_F(GridListWidgetsTest, PagePoints) {
    // Points are spread evenly at i / (screens - 1), so five screens lie 0.25 apart. One screen
    // would divide by zero and gets the single point 0; no screens give no points.
    struct Case {
        int screens;
        std::vector<float> points;
    } cases[] = {{5, {0, 0.25f, 0.5f, 0.75f, 1}}, {1, {0}}, {2, {0, 1}}, {0, {}}};
    for (const Case& c : cases) {
        GameObject* go = engine::CreateUIObject("Pages", root->transform());
        go->AddComponent<engine::ScrollRect>();
        auto* s = go->AddComponent<SnapScrollRect>();
        s->InitPoints(c.screens);
        EXPECT_EQ(s->screens, c.screens);
        EXPECT_EQ(s->points, c.points) << c.screens;
    }
}

TEST_F(GridListWidgetsTest, SwipeRules) {
    GameObject* go = engine::CreateUIObject("Pages", root->transform());
    go->AddComponent<engine::ScrollRect>();
    auto* s = go->AddComponent<SnapScrollRect>();
    s->InitPoints(5);
    // Slow swipes: nearest page, first of equals.
    struct Near {
        float f;
        int page;
    } near[] = {{0.6f, 2}, {0.625f, 2}, {0.9f, 4}, {-0.3f, 0}, {0.13f, 1}};
    // 0.625 is 0.125 away from both page 2 and page 3, and the lower page wins. 0.13 is 0.12 from
    // page 1 and 0.13 from page 0. Positions beyond the ends fall to the end page.
    for (const Near& n : near) EXPECT_EQ(s->NearestPage(n.f), n.page) << n.f;
    // Fast swipes from a page in a direction.
    struct Fast {
        // The page the swipe started from, and its direction: 1 towards higher pages, -1 towards
        // lower ones.
        int from, direction;
        float f;
        int page;
    } fast[] = {
        {3, -1, 0.7f, 2},   // page 3 is not within 0.05 of 0.7; page 2 lies below it
        {3, -1, 0.74f, 3},  // within the tolerance: stays
        {1, 1, 0.3f, 2},    // the next point above the position
        {4, 1, 1.1f, 4},    // nothing above: the last page
        {0, -1, -0.1f, 0},  // nothing below: page 0
    };
    for (const Fast& c : fast) {
        // FastSwipePage takes only the position as an argument and reads the start page and
        // direction from the object, so both must be set before each call. With index 1, direction
        // 1 and 0.3, the first point above is 0.5, page 2.
        s->index = c.from;
        s->direction = c.direction;
        EXPECT_EQ(s->FastSwipePage(c.f), c.page) << c.from << " " << c.f;
    }
}

class SnapPagesTest : public GridListWidgetsTest {
protected:
    void SetUp() override {
        GridListWidgetsTest::SetUp();
        view = engine::Instantiate("UI/SnapPagesTest", root->transform());
        // When this fails in the set-up, the test body is not run, so the tests can use the view
        // and its components without checking them.
        ASSERT_NE(view, nullptr);
        snap = view->GetComponent<SnapScrollRect>();
        scroll = view->GetComponent<engine::ScrollRect>();
        // The listener is added before the first step, so a page change raised while the view
        // starts would be recorded too.
        snap->onPageChanged.AddListener([this](int p) { changes.push_back(p); });
        Step();
    }
    float Pos() const { return scroll->horizontalNormalizedPosition(); }
    // One entry per indicator, in page order. Exactly the current page's dot should be lit.
    std::vector<bool> Dots() const {
        std::vector<bool> out;
        for (auto& d : snap->indicators) out.push_back(d->activeSelf());
        return out;
    }
    GameObject* view = nullptr;
    SnapScrollRect* snap = nullptr;
    engine::ScrollRect* scroll = nullptr;
    std::vector<int> changes;
};

TEST_F(SnapPagesTest, ASlowDragSnapsToTheNearestPage) {
    EXPECT_EQ(snap->points, (std::vector<float>{0, 1.0f / 3, 2.0f / 3, 1}));
    // Drag the content left by 420 units (scroll range 750: position 0.56) over half a second.
    Press(Screen(0, 0));
    Move(Screen(-20, 0));  // the drag begins
    // The first 20 units only start the drag and do not scroll, so the content moves by 30 * 14 =
    // 420. At 0.56 page 2 (0.667) is nearer than page 1 (0.333).
    for (int i = 1; i <= 30; ++i) Move(Screen(-20 - 14.0f * i, 0));
    EXPECT_NEAR(Pos(), 420.0f / 750, 0.01f);
    Release(Screen(-440, 0));
    EXPECT_EQ(snap->index, 2);
    // The page, the event, the dots and the title change at release, while the content is still
    // gliding. The flag stays set until it arrives.
    EXPECT_TRUE(snap->lerp);
    EXPECT_EQ(changes, (std::vector<int>{2}));
    EXPECT_EQ(Dots(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(snap->tabName->text(), "Page 3");
    Step(600);
    EXPECT_FALSE(snap->lerp) << "arrived";
    EXPECT_NEAR(Pos(), 2.0f / 3, 0.002f);
    // The scale effect: page 2 enlarged, the others normal.
    const auto& pages = scroll->content()->children();
    EXPECT_NEAR(pages[2]->localScale().x, 1.2f, 1e-4f);
    EXPECT_NEAR(pages[1]->localScale().x, 1.0f, 1e-4f);
}

TEST_F(SnapPagesTest, AFastSwipeGoesOnePageTheWayOfTheSwipe) {
    snap->SetPage(1);
    EXPECT_NEAR(Pos(), 1.0f / 3, 1e-3f);
    // SetPage has already moved to page 1, so the record is emptied to count only the change made
    // by the swipe.
    changes.clear();
    // A quick flick to the left (content moving left: velocity < 0) within 0.1 s.
    Press(Screen(0, 0));
    Move(Screen(-20, 0));
    Move(Screen(-60, 0));
    Release(Screen(-60, 0));
    // The content moves left, which brings up a higher page, so the direction is positive although
    // the velocity is negative.
    EXPECT_EQ(snap->direction, 1);
    EXPECT_TRUE(changes.empty()) << "decided 0.1 s later";
    tw.StepSeconds(0.12);
    ASSERT_EQ(changes.size(), 1u);
    // After the drag starts the content moves only 40 of 750 units, to about 0.39. By distance
    // page 1 would win; the swipe's speed makes it page 2, the next point above.
    EXPECT_EQ(snap->index, 2);
    Step(600);
    EXPECT_NEAR(Pos(), 2.0f / 3, 0.002f);
}

TEST_F(SnapPagesTest, PageButtonsClampAndStillPlayTheSound) {
    struct Case {
        bool next;
        // The fourth press would go past page 3, the last of four, and must stay there.
        int expect;
    } steps[] = {{true, 1}, {true, 2}, {true, 3}, {true, 3}, {false, 2}};
    int n = 0;
    for (const Case& st : steps) {
        if (st.next) snap->NextPage();
        else snap->PreviousPage();
        EXPECT_EQ(snap->index, st.expect);
        // The count rises on every press, including the one that cannot move any further.
        EXPECT_EQ(sounds, ++n);
    }
    // A direct page number is clamped in the same way: -1 becomes the first page and 9 the last.
    snap->MoveToPage(-1);
    EXPECT_EQ(snap->index, 0);
    snap->MoveToPage(9);
    EXPECT_EQ(snap->index, 3);
}

TEST_F(SnapPagesTest, AClickOnTheContentMovesToThatPage) {
    // Each of the 4 pages is 250 wide: 600 / 250 is 2.4, page 2, and 249 is still page 0. With no
    // pages the answer is -1, not a division by zero.
    EXPECT_EQ(ScrollViewContent::PageAt(600, 1000, 4), 2);
    EXPECT_EQ(ScrollViewContent::PageAt(249, 1000, 4), 0);
    EXPECT_EQ(ScrollViewContent::PageAt(10, 1000, 0), -1);
    // Halfway: the view (screen x -125..125 from the centre) shows content x 375..625.
    struct Case {
        // Distance from the left edge of the view. The content point is 375 + viewX, so 50 gives
        // 425 on page 1 and 200 gives 575 on page 2.
        float viewX;
        int page;
    } cases[] = {{50, 1}, {200, 2}, {20, 1}};
    for (const Case& c : cases) {
        // The click before this one may have left the content gliding. The glide is stopped first,
        // or the step below would carry the content away from the halfway position.
        snap->lerp = false;
        scroll->SetHorizontalNormalizedPosition(0.5f);
        Step();
        Press(Screen(-125 + c.viewX, 0));
        // Press and release share one point, so no drag begins and the input counts as a click.
        Release(Screen(-125 + c.viewX, 0));
        EXPECT_EQ(snap->index, c.page) << c.viewX;
    }
}

TEST_F(GridListWidgetsTest, ListViewLaysOutActiveItems) {
    GameObject* host = engine::CreateUIObject("Host", root->transform());
    auto* behaviour = host->AddComponent<EchoCell>();  // any behaviour runs the delayed hiding
    RectTransform* r = MakeRect(root, "Row", {0, 0}, {10, 50});
    for (int i = 0; i < 4; ++i) MakeRect(r->gameObject(), "Item", {0, 0}, {80, 40});
    // Inactive children take no place and are not counted, so three of the four items are laid
    // out.
    r->GetChild(3)->gameObject()->SetActive(false);
    ListView list(behaviour);
    list.SetRoot(r).SetType(ListView::Type::Horizontal).SetItemSize(100).SetSnapScroll(true).Build();
    // With snap scroll on, the row is one item size longer than its items: 3 * 100 + 100 = 400,
    // and 300 after one is hidden.
    EXPECT_FLOAT_EQ(r->rect().width, 400);
    EXPECT_FLOAT_EQ(r->GetChild(0)->localPosition().x, 90);
    EXPECT_FLOAT_EQ(r->GetChild(1)->localPosition().x, 190);
    EXPECT_FLOAT_EQ(r->GetChild(2)->localPosition().x, 290);
    EXPECT_EQ(list.GetActiveItemsCount(), 3);

    // The indexes name the items to hide after the delay. The checks at 0.4 s and 0.6 s lie on
    // either side of the 0.5 s.
    list.DisappearItemsAfterTime(0.5f, {0});
    tw.StepSeconds(0.4);
    EXPECT_EQ(list.GetActiveItemsCount(), 3);
    tw.StepSeconds(0.2);
    EXPECT_EQ(list.GetActiveItemsCount(), 2);
    EXPECT_FLOAT_EQ(r->rect().width, 300);
    // Hiding an item lays out the rest again, so child 1 moves into the place that child 0 had.
    EXPECT_FLOAT_EQ(r->GetChild(1)->localPosition().x, 90);

    // A second list takes over the same root, where child 0 is still hidden. Without snap scroll
    // two items of 50 give exactly 100, and the places run downwards in steps of 50.
    ListView column(behaviour);
    column.SetRoot(r).SetType(ListView::Type::Verticle).SetItemSize(50).Build();
    EXPECT_FLOAT_EQ(r->rect().height, 100);
    EXPECT_FLOAT_EQ(r->GetChild(1)->localPosition().y, -20);
    EXPECT_FLOAT_EQ(r->GetChild(2)->localPosition().y, -70);
}

TEST_F(GridListWidgetsTest, TemplatesValidate) {
    for (const char* path : {"UI/Cells/MyCell", "UI/GridListTest", "UI/SnapPagesTest"}) {
        // An empty result means the template is valid. A failure names the path and its first
        // problem, and the loop goes on to the remaining templates.
        std::vector<std::string> problems = engine::ValidateTemplate(path);
        EXPECT_TRUE(problems.empty()) << path << ": " << (problems.empty() ? "" : problems[0]);
    }
}

}  // namespace
