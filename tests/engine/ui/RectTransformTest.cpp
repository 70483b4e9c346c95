// Rect placement maths on plain numbers, then the same maths live on a hierarchy.
#include <array>

#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UITestSupport.h"

namespace {
using engine::Rect;
using engine::RectLayout;
using engine::Vector2;

// Checks rect placement first on plain RectLayout values built by L, then on live game objects.
// ComputeRect gives the rect around its own pivot and LocalPosition gives that pivot in the
// parent's space, so their sum places the rect inside the parent. The fixture tests then expect a
// RectTransform to follow its parent's current size, turn directly written positions into anchored
// ones and map screen points to local ones.
struct PlaceCase {
    const char* name;
    RectLayout layout;
    Rect parent;
    Rect wantRect;      // local, around the pivot
    Vector2 wantLocal;  // the pivot in the parent's space
};

// All five arguments are Vector2, so swapped ones still compile.
RectLayout L(Vector2 amin, Vector2 amax, Vector2 pivot, Vector2 pos, Vector2 size) {
    RectLayout l;
    l.anchorMin = amin;
    l.anchorMax = amax;
    l.pivot = pivot;
    l.anchoredPosition = pos;
    l.sizeDelta = size;
    return l;
}

TEST(RectLayout, PlacesRectsByAnchorsPivotAndOffsets) {
    const Rect parent{-200, -100, 400, 200};  // a 400x200 parent with its pivot at its centre
    // Size is the anchor span times the parent size plus the size delta, and the pivot sits at its
    // own fraction of the anchor span. For half anchors the width is 0.5 * 400 = 200 and the
    // pivot's x is -200 + 0.25 * 400 = -100.
    const PlaceCase cases[] = {
        {"centred", L({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}), parent, {-50, -25, 100, 50}, {0, 0}},
        {"centred, moved", L({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, -20}, {100, 50}), parent, {-50, -25, 100, 50}, {10, -20}},
        {"bottom-left anchor and pivot", L({0, 0}, {0, 0}, {0, 0}, {5, 6}, {30, 40}), parent, {0, 0, 30, 40}, {-195, -94}},
        {"top-right anchor, pivot top-right", L({1, 1}, {1, 1}, {1, 1}, {-10, -10}, {30, 40}), parent, {-30, -40, 30, 40}, {190, 90}},
        {"stretched, zero offsets", L({0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}), parent, {-200, -100, 400, 200}, {0, 0}},
        {"stretched with 10 inset", L({0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -20}), parent, {-190, -90, 380, 180}, {0, 0}},
        {"stretched, pivot bottom-left", L({0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}), parent, {0, 0, 400, 200}, {-200, -100}},
        {"horizontal stretch, top strip", L({0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 30}), parent, {-200, -30, 400, 30}, {0, 100}},
        {"half anchors", L({0, 0}, {.5f, 1}, {.5f, .5f}, {0, 0}, {0, 0}), parent, {-100, -100, 200, 200}, {-100, 0}},
        {"parent offset from origin", L({0, 0}, {0, 0}, {.5f, .5f}, {0, 0}, {10, 10}), Rect{0, 0, 100, 100}, {-5, -5, 10, 10}, {0, 0}},
    };
    for (const PlaceCase& c : cases) {
        EXPECT_EQ(c.layout.ComputeRect(c.parent.size()), c.wantRect) << c.name;
        EXPECT_EQ(c.layout.LocalPosition(c.parent), c.wantLocal) << c.name;
    }
}

// Size delta is offMax - offMin and the position is offMin + pivot * size delta. In the first case
// x gives -30 - 10 = -40, then 10 + 0.5 * -40 = -10.
TEST(RectLayout, OffsetsEditTheSameRect) {
    struct Case {
        RectLayout layout;
        Vector2 offMin, offMax;
        Vector2 wantPos, wantSize;
    } cases[] = {
        // Stretched: offsets are the insets from the parent's corners.
        {L({0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}), {10, 20}, {-30, -40}, {-10, -10}, {-40, -60}},
        {L({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}), {-50, -50}, {50, 50}, {0, 0}, {100, 100}},
        {L({.5f, .5f}, {.5f, .5f}, {0, 0}, {0, 0}, {100, 100}), {0, 0}, {20, 10}, {0, 0}, {20, 10}},
    };
    for (const Case& c : cases) {
        RectLayout l = c.layout;
        l.SetOffsetMin(c.offMin);
        l.SetOffsetMax(c.offMax);
        // Read after the maximum was written, so this also shows that moving one corner leaves the
        // other in place.
        EXPECT_EQ(l.offsetMin(), c.offMin);
        EXPECT_EQ(l.offsetMax(), c.offMax);
        EXPECT_EQ(l.anchoredPosition, c.wantPos);
        EXPECT_EQ(l.sizeDelta, c.wantSize);
    }
}

TEST(RectLayout, SizeWithAnchorsAndInsetFromEdges) {
    // The anchors span 200 of the parent's 400 width and all of its 200 height, so a width of 300
    // needs a delta of 100 and a height of 50 needs -150.
    RectLayout l = L({0.25f, 0}, {0.75f, 1}, {.5f, .5f}, {0, 0}, {0, 0});
    l.SetSizeWithCurrentAnchors(RectLayout::Axis::Horizontal, 300, {400, 200});
    EXPECT_FLOAT_EQ(l.ComputeRect({400, 200}).width, 300);
    EXPECT_FLOAT_EQ(l.sizeDelta.x, 100);
    l.SetSizeWithCurrentAnchors(RectLayout::Axis::Vertical, 50, {400, 200});
    EXPECT_FLOAT_EQ(l.sizeDelta.y, -150);

    // Only the edge's own axis is compared; the zeros on the other axis are not read. From the
    // right edge x is 400 - 10 - 50 = 340, from the top y is 200 - 20 - 30 = 150.
    struct Case {
        RectLayout::Edge edge;
        float inset, size;
        Rect wantInParent;  // the rect in the parent's space (parent 400x200 from its bottom-left)
    } cases[] = {
        {RectLayout::Edge::Left, 10, 50, {10, 0, 50, 0}},
        {RectLayout::Edge::Right, 10, 50, {340, 0, 50, 0}},
        {RectLayout::Edge::Top, 20, 30, {0, 150, 0, 30}},
        {RectLayout::Edge::Bottom, 20, 30, {0, 20, 0, 30}},
    };
    for (const Case& c : cases) {
        // The off-centre pivot makes the result depend on it: for Left the pivot must land at 10 +
        // 0.3 * 50 = 25 to keep the edge at 10.
        RectLayout e = L({0, 0}, {0, 0}, {0.3f, 0.7f}, {0, 0}, {0, 0});
        e.SetInsetAndSizeFromParentEdge(c.edge, c.inset, c.size);
        Rect parent{0, 0, 400, 200};
        Rect r = e.ComputeRect(parent.size());
        Vector2 at = e.LocalPosition(parent) + r.position();
        bool horizontal = c.edge == RectLayout::Edge::Left || c.edge == RectLayout::Edge::Right;
        if (horizontal) {
            EXPECT_FLOAT_EQ(at.x, c.wantInParent.x) << static_cast<int>(c.edge);
            EXPECT_FLOAT_EQ(r.width, c.wantInParent.width);
        } else {
            EXPECT_FLOAT_EQ(at.y, c.wantInParent.y) << static_cast<int>(c.edge);
            EXPECT_FLOAT_EQ(r.height, c.wantInParent.height);
        }
    }
}

// The 380x180 rect has its minimum corner at (203 - 190, 104 - 90) = (13, 14). With the pivot at
// the top-left, the anchored position must become (13, -6) to keep it there.
TEST(RectLayout, PivotKeepingRectDoesNotMoveIt) {
    RectLayout l = L({0, 0}, {1, 1}, {.5f, .5f}, {3, 4}, {-20, -20});
    Rect parent{0, 0, 400, 200};
    Rect before = l.ComputeRect(parent.size());
    Vector2 beforeMin = l.LocalPosition(parent) + before.position();
    l.SetPivotKeepingRect({0, 1});
    Rect after = l.ComputeRect(parent.size());
    EXPECT_EQ(l.LocalPosition(parent) + after.position(), beforeMin);
    EXPECT_EQ(after.size(), before.size());
}

// ---- Live hierarchy ----

class RectTransformTest : public ui_test::UITest {};

TEST_F(RectTransformTest, StretchedChildrenFollowTheirParentAtOnce) {
    engine::GameObject* root = engine::CreateUIObject("Root");
    auto* rt = static_cast<engine::RectTransform*>(root->transform());
    rt->SetSizeDelta({400, 200});
    engine::RectTransform* panel = MakeRect(root, "Panel", {0, 0}, {0, 0});
    panel->StretchToParent();
    panel->SetOffsetMin({10, 10});
    panel->SetOffsetMax({-10, -10});
    // Parented to the panel, not the root, so the later growth has to pass through two levels.
    engine::RectTransform* corner = MakeRect(panel->gameObject(), "Corner", {0, 0}, {20, 20});
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});

    EXPECT_EQ(panel->rect(), (Rect{-190, -90, 380, 180}));
    std::array<engine::Vector3, 4> c;
    corner->GetWorldCorners(c);
    EXPECT_EQ(c[2], (engine::Vector3{190, 90, 0}));  // top-right at the panel's inset corner

    rt->SetSizeDelta({600, 400});  // the parent grows: both follow without a layout pass
    EXPECT_EQ(panel->rect(), (Rect{-290, -190, 580, 380}));
    corner->GetWorldCorners(c);
    EXPECT_EQ(c[2], (engine::Vector3{290, 190, 0}));
    EXPECT_EQ(c[0], (engine::Vector3{270, 170, 0}));
}

TEST_F(RectTransformTest, LocalPositionWrittenFromOutsideMovesTheAnchoredPosition) {
    engine::GameObject* root = engine::CreateUIObject("Root");
    static_cast<engine::RectTransform*>(root->transform())->SetSizeDelta({400, 200});
    engine::RectTransform* child = MakeRect(root, "Child", {0, 0}, {50, 50});
    child->SetAnchors({0, 0}, {0, 0});
    EXPECT_EQ(child->localPosition(), (engine::Vector3{-200, -100, 0}));
    child->SetLocalPosition({-150, -50, 0});  // as a tween would
    EXPECT_EQ(child->anchoredPosition(), (Vector2{50, 50}));
    // The root sits unscaled at the world origin, so world zero is its centre, (200, 100) away
    // from the child's bottom-left anchor.
    child->SetPosition({0, 0, 0});
    EXPECT_EQ(child->anchoredPosition(), (Vector2{200, 100}));
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPlacement) {
    engine::GameObject* a = engine::CreateUIObject("A");
    auto* art = static_cast<engine::RectTransform*>(a->transform());
    art->SetSizeDelta({400, 400});
    engine::RectTransform* b = MakeRect(a, "B", {100, 100}, {100, 100});
    engine::RectTransform* moving = MakeRect(a, "Moving", {-50, 30}, {10, 10});
    engine::Vector3 world = moving->position();
    // Passing true keeps the world placement, so the anchored position has to change: relative to
    // B it is (-50 - 100, 30 - 100) = (-150, -70).
    moving->SetParent(b, true);
    EXPECT_EQ(moving->position(), world);
    EXPECT_EQ(moving->anchoredPosition(), (Vector2{-150, -70}));
}

TEST_F(RectTransformTest, ScreenPointsToLocalPointsThroughScaleAndRotation) {
    engine::GameObject* root = engine::CreateUIObject("Root");
    auto* rt = static_cast<engine::RectTransform*>(root->transform());
    rt->SetSizeDelta({100, 50});
    rt->SetLocalPosition({500, 300, 0});
    // Doubled, the rect covers 400 to 600 by 250 to 350 on screen, and a screen offset of (20, 10)
    // from the pivot is (10, 5) locally.
    rt->SetLocalScale({2, 2, 1});
    Vector2 local;
    ASSERT_TRUE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {520, 310}, local));
    EXPECT_EQ(local, (Vector2{10, 5}));
    EXPECT_TRUE(engine::RectTransformUtility::RectangleContainsScreenPoint(rt, {599, 349}));
    EXPECT_FALSE(engine::RectTransformUtility::RectangleContainsScreenPoint(rt, {601, 300}));
    // The turned rect covers 450 to 550 by 200 to 400, so (500, 390) is inside only after the
    // rotation and (590, 300) only before it.
    rt->SetLocalEulerAngles({0, 0, 90});  // now 100 tall and 200 wide... rotated: 100 wide, 200 tall
    EXPECT_TRUE(engine::RectTransformUtility::RectangleContainsScreenPoint(rt, {500, 390}));
    EXPECT_FALSE(engine::RectTransformUtility::RectangleContainsScreenPoint(rt, {590, 300}));
    // Zero scale has no inverse, so the mapping must report failure even for a point on the pivot.
    rt->SetLocalScale({0, 0, 1});
    EXPECT_FALSE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {500, 300}, local));
}

}  // namespace
