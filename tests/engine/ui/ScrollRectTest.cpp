// Scroll rects driven by a scripted pointer and by setting positions, with the manual frame clock
// (1/60 s per frame): edges per movement type, the elastic spring, inertia and the wheel.
#include <cmath>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/ControlsTestSupport.h"

namespace {
using controls_test::Screen;
using engine::RectTransform;
using engine::ScrollRect;
using engine::Vector2;
using MT = engine::ScrollRect::MovementType;

class ScrollRectTest : public controls_test::ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // A 200 x 200 view (screen 440..640 x 860..1060) over a 200 x 1000 content hanging from its top.
        engine::Image* view = Img(root, "Scroll", {0, 0}, {200, 200});
        view->gameObject()->AddComponent<engine::RectMask2D>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = MakeRect(view->gameObject(), "Content", {0, 0}, {0, 1000});
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->onValueChanged.AddListener([this](Vector2 p) { positions.push_back(p); });
        Step();
    }
    float y() const { return content->anchoredPosition().y; }
    // Press at the centre, move past the drag threshold, then drag by `dy` more.
    void Drag(float dy) {
        Press(Screen(0, 0));
        Move(Screen(0, 20));  // the drag begins here
        Move(Screen(0, 20 + dy));
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Vector2> positions;
};

TEST_F(ScrollRectTest, NormalizedPositionsMapTheScrollableRange) {
    struct Case {
        float normalized;
        float y;
    } cases[] = {{1, 0}, {0, 800}, {0.5f, 400}, {0.25f, 600}};
    for (const Case& c : cases) {
        scroll->SetVerticalNormalizedPosition(c.normalized);
        EXPECT_NEAR(y(), c.y, 0.01f) << c.normalized;
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.normalized, 1e-4f);
    }
    // No horizontal range: the content is as wide as the view.
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0);
    positions.clear();
    scroll->SetVerticalNormalizedPosition(0.5f);
    Step();
    ASSERT_EQ(positions.size(), 1u) << "announced once, in the next LateUpdate";
    EXPECT_NEAR(positions[0].y, 0.5f, 1e-4f);
    Step();
    EXPECT_EQ(positions.size(), 1u) << "nothing moved";
}

TEST_F(ScrollRectTest, DraggingPastTheTopEdgeByMovementType) {
    struct Case {
        MT type;
        float expect;
    } cases[] = {
        {MT::Unrestricted, -100},
        {MT::Clamped, 0},
        {MT::Elastic, -ScrollRect::RubberDelta(100, 200)},  // pulled 100 past the edge: resisted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        scroll->SetMovementType(c.type);
        content->SetAnchoredPosition({0, 0});
        scroll->StopMovement();
        Drag(-100);
        EXPECT_NEAR(y(), c.expect, 0.01f);
        EXPECT_TRUE(scroll->isDragging());
        Release(Screen(0, -80));
        EXPECT_FALSE(scroll->isDragging());
        Step(120);
        if (c.type == MT::Unrestricted) EXPECT_LT(y(), -100) << "keeps going with its velocity";
        else EXPECT_NEAR(y(), 0, 0.5f) << "back at (or never past) the edge";
    }
    // Within the range every type follows the pointer exactly.
    for (MT type : {MT::Unrestricted, MT::Clamped, MT::Elastic}) {
        scroll->SetMovementType(type);
        content->SetAnchoredPosition({0, 0});
        scroll->StopMovement();
        Drag(150);
        EXPECT_NEAR(y(), 150, 0.01f);
        Release(Screen(0, 170));
    }
}

TEST_F(ScrollRectTest, ElasticEdgesSpringBackWithoutOvershootAndClampedOnesSnap) {
    content->SetAnchoredPosition({0, -100});
    std::vector<float> ys;
    for (int i = 0; i < 60; ++i) {
        Step();
        ys.push_back(y());
    }
    for (size_t i = 1; i < ys.size(); ++i) {
        EXPECT_GE(ys[i], ys[i - 1]) << "frame " << i;
        EXPECT_LE(ys[i], 0.001f) << "frame " << i;
    }
    EXPECT_GT(ys[2], -100) << "moving";
    EXPECT_NEAR(ys.back(), 0, 0.5f);

    // Past the bottom: the content comes back up to show its last row.
    content->SetAnchoredPosition({0, 900});
    Step(60);
    EXPECT_NEAR(y(), 800, 0.5f);

    scroll->SetMovementType(MT::Clamped);
    content->SetAnchoredPosition({0, -100});
    Step();
    EXPECT_FLOAT_EQ(y(), 0);
}

TEST_F(ScrollRectTest, InertiaDeceleratesByTheRatePerSecond) {
    content->SetAnchoredPosition({0, 300});
    scroll->SetVelocity({0, 600});
    Step(60);  // one second
    EXPECT_NEAR(scroll->velocity().y, 600 * 0.135f, 0.5f);
    // Distance: the integral of 600 * 0.135^t over one second, sampled per frame.
    double expected = 0;
    for (int i = 1; i <= 60; ++i) expected += 600 * std::pow(0.135, i / 60.0) / 60.0;
    EXPECT_NEAR(y(), 300 + expected, 0.5);
    Step(600);
    EXPECT_EQ(scroll->velocity().y, 0) << "stops once slower than a unit per second";
    const float rest = y();
    Step(10);
    EXPECT_EQ(y(), rest);

    // Without inertia it stops at once; StopMovement stops it too.
    scroll->SetInertia(false);
    content->SetAnchoredPosition({0, 300});
    scroll->SetVelocity({0, 600});
    Step();
    EXPECT_FLOAT_EQ(y(), 300);
    scroll->SetInertia(true);
    scroll->SetVelocity({0, 600});
    scroll->StopMovement();
    Step();
    EXPECT_FLOAT_EQ(y(), 300);
}

TEST_F(ScrollRectTest, AFlingKeepsMovingAfterTheRelease) {
    content->SetAnchoredPosition({0, 100});
    Press(Screen(0, -60));
    Move(Screen(0, -40));  // begins
    Move(Screen(0, 0));
    Move(Screen(0, 40));
    const float atRelease = y();
    Release(Screen(0, 40));
    EXPECT_GT(scroll->velocity().y, 100) << "the drag's speed (40 units a frame, smoothed)";
    Step(10);
    EXPECT_GT(y(), atRelease + 10);
}

TEST_F(ScrollRectTest, TheWheelScrollsBySensitivity) {
    scroll->SetScrollSensitivity(30);
    content->SetAnchoredPosition({0, 300});
    Move(Screen(0, 0));
    input.AddScroll({0, -2});  // two notches towards the user: further down the list
    Frame();
    EXPECT_NEAR(y(), 360, 0.01f);
    input.AddScroll({0, 1});
    Frame();
    EXPECT_NEAR(y(), 330, 0.01f);
}

TEST_F(ScrollRectTest, AButtonInTheContentClicksOnATapButNotWhenTheListIsDragged) {
    engine::Image* row = Img(content->gameObject(), "Row", {0, -100}, {180, 80});
    row->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    row->rectTransform()->SetAnchoredPosition({0, -100});  // at the view's centre
    auto* button = row->gameObject()->AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });
    Step();
    Press(Screen(0, 0));
    Release(Screen(0, 0));
    EXPECT_EQ(clicks, 1);
    Drag(60);
    Release(Screen(0, 80));
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(y(), 50);
}

}  // namespace
