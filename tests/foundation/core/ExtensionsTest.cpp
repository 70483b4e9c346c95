// Extension helpers: transforms, layers, angles and interpolation, text decorations, random
// helpers and the resource-path tool.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "foundation/core/FastIntToString.h"
#include "foundation/core/LayerUtility.h"
#include "foundation/core/MathUtility.h"
#include "foundation/core/NavmeshAgentExtension.h"
#include "foundation/core/PluginExtension.h"
#include "foundation/core/RangeFloat.h"
#include "foundation/core/StringLoggingExtensions.h"
#include "foundation/core/TransformExtensionMethods.h"
#include "foundation/core/UIUpdateUtil.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using testing_support::ExpectErrors;
using testing_support::LogContains;
using testing_support::TestWorld;
using testing_support::WorldTest;
using TEM = TransformExtensionMethods;
using VelUtility::LayerUtility;
using VelUtility::MathUtility;

namespace {

// Compares component by component within eps. A failure is reported at these lines and not at the
// caller's, since no trace is added.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
// z rotation in (-180, 180].
float ZAngle(const Transform* t) {
    // For example, 270 becomes -90, while exactly 180 stays as it is.
    float z = t->eulerAngles().z;
    return z > 180 ? z - 360 : z;
}

using ExtensionsTest = WorldTest;

// ---- Transforms ----

TEST_F(ExtensionsTest, SettersChangeOneComponentAndKeepTheOthers) {
    // The parent's offset makes world and local values differ: the child's local (1, 2, 3) is (11,
    // 22, 33) in the world. A setter working in the wrong space would therefore show up.
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 20, 30});
    Transform* t = GameObject::Create("child", parent->transform())->transform();
    t->SetLocalPosition({1, 2, 3});

    PluginExtension::SetX(t, 5);
    ExpectNear(t->position(), {5, 22, 33});
    TEM::SetPositionY(t, 0);
    ExpectNear(t->position(), {5, 0, 33});
    // World (5, 0, 33) is local (-5, -20, 3) under this parent, and only the z of that is
    // replaced.
    PluginExtension::SetLocalZ(t, -1);
    ExpectNear(t->localPosition(), {-5, -20, -1});
    TEM::SetLocalPositionX(t, 7);
    ExpectNear(t->localPosition(), {7, -20, -1});
    // The moves add to what is there: y goes from -20 to -16, then the second call adds 1 to every
    // axis, giving (8, -15, 0).
    PluginExtension::MoveLocalY(t, 4);
    PluginExtension::MoveLocalXYZ(t, 1, 1, 1);
    ExpectNear(t->localPosition(), {8, -15, 0});

    PluginExtension::SetLocalScaleX(t, 2);
    TEM::SetLocalScaleZ(t, 3);
    ExpectNear(t->localScale(), {2, 1, 3});
    TEM::SetUniformLocalScale(t, 0.5f);
    ExpectNear(t->localScale(), {0.5f, 0.5f, 0.5f});

    TEM::SetLocalEulerAngleZ(t, 30);
    EXPECT_NEAR(t->localEulerAngles().z, 30, 1e-3);
    // With the parent turned by 45 degrees, a world angle of 90 must be stored as a local angle of
    // 45.
    parent->transform()->SetEulerAngles({0, 0, 45});
    TEM::SetEulerAngleZ(t, 90);
    EXPECT_NEAR(t->eulerAngles().z, 90, 1e-3);
    EXPECT_NEAR(t->localEulerAngles().z, 45, 1e-3);

    TEM::ResetLocal(t);
    ExpectNear(t->localPosition(), Vector3::zero());
    ExpectNear(t->localScale(), Vector3::one());
    // Compared exactly, unlike the position and scale, so the rotation must be set to identity and
    // not merely come close.
    EXPECT_EQ(t->localRotation(), Quaternion::identity());
}

// The expected angle is that of the direction to the target, minus 90 because the up axis does the
// pointing, plus the extra angle. For (3, 3) that is 45 - 90 = -45, and for (5, 0) it is 0 - 90 =
// -90.
TEST_F(ExtensionsTest, LookAt2DTurnsTheUpAxisTowardTheTarget) {
    struct Case {
        Vector3 target;
        float angle;
        float expectedZ;
    } cases[] = {
        {{0, 5, 0}, 0, 0},      // straight above
        {{5, 0, 0}, 0, -90},    // to the right
        {{-5, 0, 0}, 0, 90},    // to the left
        {{0, -5, 0}, 0, 180},   // below
        {{3, 3, 0}, 0, -45},
        {{0, 5, 0}, 30, 30},    // plus the extra angle
        {{0, 0, 0}, 0, -90},    // on the spot: atan2(0, 0) = 0
    };
    // Stays at the origin for the whole table, so each target doubles as a direction.
    Transform* t = GameObject::Create("bullet")->transform();
    for (const Case& c : cases) {
        PluginExtension::LookAt2D(t, c.target, c.angle);
        float z = ZAngle(t);
        // 180 and -180 are the same turn and rounding may give either, so the sign is dropped for
        // this row.
        if (c.expectedZ == 180) z = std::fabs(z);
        EXPECT_NEAR(z, c.expectedZ, 1e-3) << c.target.x << "," << c.target.y << " +" << c.angle;
    }
    // The object form, from a moved position.
    t->SetPosition({1, 1, 0});
    Transform* target = GameObject::Create("target")->transform();
    // Straight above (1, 1) but not above the origin's line of sight: a helper that ignored the
    // object's own position would tilt it.
    target->SetPosition({1, 10, 0});
    PluginExtension::LookAt2D(t, target);
    ExpectNear(t->up(), Vector3::up());
}

TEST_F(ExtensionsTest, SetPosition2DKeepsTheOwnDepth) {
    Transform* t = GameObject::Create("a")->transform();
    t->SetPosition({0, 0, -7});
    // The target's z of 99 must be ignored.
    PluginExtension::SetPosition2D(t, Vector3{3, 4, 99});
    ExpectNear(t->position(), {3, 4, -7});
}

// The new local scale is the inverse of the ancestors' combined scale. Here that is 0.5 * 2 = 1 on
// x and y and 1 on z, so c's earlier scale of 3 is replaced by 1.
TEST_F(ExtensionsTest, CounteractLocalScaleMakesTheObjectShowAtScaleOne) {
    Transform* a = GameObject::Create("a")->transform();
    a->SetLocalScale({0.5f, 0.5f, 1});
    Transform* b = GameObject::Create("b", a)->transform();
    b->SetLocalScale({2, 2, 1});
    Transform* c = GameObject::Create("c", b)->transform();
    c->SetLocalScale({3, 3, 3});
    ExpectNear(TEM::CounteractLocalScale(c), {1, 1, 1});

    // The combined scale is now 0.5 * 4 = 2 on x, 0 on y and 2 on z. The inverse is 0.5 on x and
    // z; y has none, so it falls back to 1 and the object stays flat on that axis.
    b->SetLocalScale({4, 0, 2});
    ExpectNear(TEM::CounteractLocalScale(c), {0.5f, 1, 0.5f});
    ExpectNear(c->lossyScale(), {1, 0, 1});
}

TEST_F(ExtensionsTest, SearchesAreDepthFirstWithTheTransformFirst) {
    // root
    //   a        (inactive)
    //     target
    //   b
    //     target
    //   big_target
    Transform* root = GameObject::Create("root")->transform();
    GameObject* a = GameObject::Create("a", root);
    Transform* deep = GameObject::Create("target", a->transform())->transform();
    Transform* b = GameObject::Create("b", root)->transform();
    GameObject::Create("target", b);
    Transform* big = GameObject::Create("big_target", root)->transform();
    // Switched off so that the searches below prove that inactive branches count: the first
    // "target" in depth-first order lies under a.
    a->SetActive(false);

    // The start itself is tested before its children.
    EXPECT_EQ(TEM::FindInAllChild(root, "root"), root);
    EXPECT_EQ(TEM::FindInAllChild(root, "target"), deep) << "inactive objects are searched";
    EXPECT_EQ(TEM::FindInAllChild(root, "missing"), nullptr);
    EXPECT_EQ(TEM::FindInAllChild(b, "big_target"), nullptr) << "only below the transform";
    // "g_t" occurs only in "big_target", while "arg" also occurs in the two "target" names, so the
    // second search returns the one reached first.
    EXPECT_EQ(TEM::FindInAllChildFuzzy(root, "g_t"), big);
    EXPECT_EQ(TEM::FindInAllChildFuzzy(root, "arg"), deep);
    EXPECT_EQ(TEM::FindInAllChildFuzzy(root, "TARGET"), nullptr) << "case-sensitive";

    // No Step follows, so the search has to skip a destroyed branch even before the end of the
    // frame. The next match is then the child of b.
    engine::Destroy(a);
    EXPECT_EQ(TEM::FindInAllChild(root, "target"), b->GetChild(0)) << "destroyed objects are skipped";
}

TEST_F(ExtensionsTest, FindOrCreateReturnsTheDirectChildOrMakesAResetOne) {
    Transform* root = GameObject::Create("root")->transform();
    // The root is moved and scaled so that a child made at the world origin with world scale one
    // would fail the local checks below.
    root->SetPosition({5, 5, 5});
    root->SetLocalScale({2, 2, 2});
    Transform* existing = GameObject::Create("slot", root)->transform();
    EXPECT_EQ(TEM::FindOrCreate(root, "slot"), existing);

    Transform* made = TEM::FindOrCreate(root, "fresh");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent(), root);
    EXPECT_EQ(made->gameObject()->name(), "fresh");
    ExpectNear(made->localPosition(), Vector3::zero());
    ExpectNear(made->localScale(), Vector3::one());
    // A second call must find the child made by the first, not add another of the same name.
    EXPECT_EQ(TEM::FindOrCreate(root, "fresh"), made);

    // A grandchild of that name does not count.
    GameObject::Create("deep", existing);
    // "deep" exists only below "slot", so a new direct child of root is made.
    EXPECT_NE(TEM::FindOrCreate(root, "deep")->parent(), existing);
}

TEST_F(ExtensionsTest, DestroyAllChildrenDestroysEveryDirectChild) {
    Transform* root = GameObject::Create("root")->transform();
    // Refs, unlike plain pointers, can still be tested after their object is destroyed. They read
    // as false at once, before any Step, including the grandchild's.
    engine::Ref<GameObject> c1 = GameObject::Create("c1", root);
    engine::Ref<GameObject> c2 = GameObject::Create("c2", root);
    engine::Ref<GameObject> g = GameObject::Create("g", c2->transform());
    TEM::DestroyAllChildren(root);
    EXPECT_FALSE(c1);
    EXPECT_FALSE(c2);
    EXPECT_FALSE(g);
    EXPECT_TRUE(root->IsAlive());
    // The child list is checked only after a frame has passed.
    Step();
    EXPECT_EQ(root->childCount(), 0);
}

// Stands in for a camera with the one method the helpers call. The scales and offsets are chosen
// so that (2, 3) maps to 20 + 100 = 120 and 30 + 200 = 230.
struct FakeCamera {
    engine::Vector2 WorldToScreenPoint(Vector3 p) const { return {p.x * 10 + 100, p.y * 10 + 200}; }
};

TEST_F(ExtensionsTest, ScreenPositionsGoThroughTheGivenCamera) {
    Transform* t = GameObject::Create("a")->transform();
    t->SetPosition({2, 3, 0});
    engine::Vector2 p = TEM::ScreenPos(t, FakeCamera{});
    EXPECT_FLOAT_EQ(p.x, 120);
    EXPECT_FLOAT_EQ(p.y, 230);
    // The rate is the screen position divided by the screen size: 120 / 240 and 230 / 460.
    engine::Vector2 r = TEM::ScreenPosRate(t, FakeCamera{}, {240, 460});
    EXPECT_FLOAT_EQ(r.x, 0.5f);
    EXPECT_FLOAT_EQ(r.y, 0.5f);
    // A screen of zero size must give 0 and not the infinity that a float division would produce.
    r = TEM::ScreenPosRate(t, FakeCamera{}, {0, 0});
    EXPECT_FLOAT_EQ(r.x, 0);
}

// Offers just the color() and SetColor() pair, which is enough for the alpha helper to read the
// colour, change one channel and write it back.
struct FakeImage {
    engine::Color c{0.2f, 0.4f, 0.6f, 1};
    engine::Color color() const { return c; }
    void SetColor(engine::Color v) { c = v; }
};
// Supplies the two distances that IsArrive compares.
struct FakeAgent {
    float remaining, stopping;
    float remainingDistance() const { return remaining; }
    float stoppingDistance() const { return stopping; }
};

TEST_F(ExtensionsTest, ColourAlphaComponentsAndArrival) {
    FakeImage img;
    PluginExtension::SetColorAlpha(&img, 0.25f);
    EXPECT_FLOAT_EQ(img.c.r, 0.2f);
    EXPECT_FLOAT_EQ(img.c.b, 0.6f);
    EXPECT_FLOAT_EQ(img.c.a, 0.25f);

    GameObject* g = GameObject::Create("g");
    // A GameObject already has its transform, so this takes the "get" path and must not add a
    // second one.
    auto* t1 = PluginExtension::GetOrAddComponent<engine::Transform>(g);
    EXPECT_EQ(t1, g->transform());

    // An agent counts as arrived somewhat before its stopping distance: with 1.0 to stop at, 1.5
    // remaining is near enough and 1.6 is not.
    EXPECT_TRUE(NavmeshAgentExtension::IsArrive(FakeAgent{1.5f, 1.0f}));
    EXPECT_FALSE(NavmeshAgentExtension::IsArrive(FakeAgent{1.6f, 1.0f}));
}

// ---- Layers ----

TEST_F(ExtensionsTest, LayerMasksAndIndices) {
    // For a mask with several bits the highest one decides: 12 has bits 2 and 3 set and gives 3,
    // and 0x7FFFFFFF gives 30.
    struct Case {
        int mask, index;
    } indexCases[] = {{1, 0}, {8, 3}, {12, 3}, {0x40000000, 30}, {0x7FFFFFFF, 30}};
    for (auto c : indexCases) EXPECT_EQ(LayerUtility::GetLayerIndex(c.mask), c.index) << c.mask;
    {
        ExpectErrors guard;
        // An empty mask has no index, so -1 comes back and an error is logged, which is why the
        // guard is in place.
        EXPECT_EQ(LayerUtility::GetLayerIndex(0), -1);
        EXPECT_TRUE(LogContains("获取layermask的序号时出错"));
        EXPECT_EQ(LayerUtility::GetLayerIndex(static_cast<int>(0x80000000u)), -1) << "bit 31 reads as negative";
    }
    // The index wraps at 32, as if only its low five bits were used: 32 gives bit 0, 35 gives bit
    // 3 and -1 gives bit 31.
    struct MaskCase {
        int index, mask;
    } maskCases[] = {{0, 1}, {3, 8}, {31, static_cast<int>(0x80000000u)}, {32, 1}, {35, 8}, {-1, static_cast<int>(0x80000000u)}};
    for (auto c : maskCases) EXPECT_EQ(LayerUtility::GetLayerMaskFromIndex(c.index), c.mask) << c.index;
}

TEST_F(ExtensionsTest, LayerSettersOnTrees) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->transform());
    GameObject* grand = GameObject::Create("grand", child->transform());
    // The setters take a mask while the object stores an index, so 1 << 5 becomes layer 5. The
    // plain form leaves the children alone.
    LayerUtility::SetLayer(root, 1 << 5);
    EXPECT_EQ(root->layer(), 5);
    EXPECT_EQ(child->layer(), 0);
    LayerUtility::SetLayerRecursion(root, 1 << 9);
    EXPECT_EQ(grand->layer(), 9);
    LayerUtility::SetLayerRecursionByIndex(root, 12);
    EXPECT_EQ(child->layer(), 12);
    ExpectErrors guard;
    // Mask 0 has no index and 32 is past the last layer. The index is refused here, whereas
    // GetLayerMaskFromIndex wraps it round to bit 0.
    LayerUtility::SetLayer(root, 0);
    LayerUtility::SetLayerRecursionByIndex(root, 32);
    EXPECT_EQ(root->layer(), 12) << "bad masks and indices change nothing";
}

// ---- Angles and interpolation ----

TEST_F(ExtensionsTest, MoveTowardsAngleTakesTheShortWayRound) {
    // From 350 to 10 the short way is 20 degrees up through 360, so a step of 5 gives 355. A step
    // of 30 would pass the target and stops at 10.
    struct Case {
        float from, to, step, expected;
    } cases[] = {
        {0, 90, 30, 30}, {350, 10, 5, 355}, {10, 350, 5, 5}, {350, 10, 30, 10}, {0, 180, 200, 180}, {0, 0, 10, 0},
    };
    for (auto c : cases) {
        // The same pair of angles on x and z, with y at rest, shows that each axis is handled by
        // itself.
        Vector3 r = MathUtility::MoveTowardsAngle(Vector3{c.from, 0, c.from}, Vector3{c.to, 0, c.to}, c.step);
        EXPECT_NEAR(r.x, c.expected, 1e-4) << c.from << "->" << c.to;
        EXPECT_NEAR(r.z, c.expected, 1e-4);
        EXPECT_NEAR(r.y, 0, 1e-4);
    }
}

TEST(UniformLerpTest, AdvancesTheCallersTimerByGameTimeAndClamps) {
    TestWorld tw(0.25);
    float timer = 0;
    std::vector<float> values;
    for (int i = 0; i < 6; ++i) {
        // The step has to come before the call, because UniformLerp adds the current frame's time,
        // 0.25 s here, to the timer.
        tw.Step();
        values.push_back(MathUtility::UniformLerp(10.0f, 20.0f, timer, 1.0f));
    }
    EXPECT_EQ(values, (std::vector<float>{12.5f, 15, 17.5f, 20, 20, 20}));
    // The result is clamped but the timer is not: six calls of 0.25 leave it at 1.5, past the
    // duration of 1.
    EXPECT_FLOAT_EQ(timer, 1.5f);

    float t2 = 0;
    // No Step since the loop, so this call again adds 0.25 s: a quarter of (4, 8, 0).
    ExpectNear(MathUtility::UniformLerp(Vector3{0, 0, 0}, Vector3{4, 8, 0}, t2, 1.0f), {1, 2, 0});
    float t3 = 0;
    // 0.25 s of a 0.5 s duration is half way, hence 45 of 90 degrees.
    Quaternion q = MathUtility::UniformLerp(Quaternion::identity(), Quaternion::Euler(0, 0, 90), t3, 0.5f);
    EXPECT_NEAR(q.eulerAngles().z, 45, 0.5);
    float t4 = 0;
    EXPECT_EQ(MathUtility::UniformLerp(1.0f, 2.0f, t4, 0.0f), 2.0f) << "no duration: at the end";
}

// ---- Text ----

TEST(TextTest, RichTextDecorations) {
    EXPECT_EQ(StringLoggingExtensions::Sized("hi", 14), "<size=14>hi</size>");
    EXPECT_EQ(StringLoggingExtensions::Colored("hi", "#ff0000"), "<color=#ff0000>hi</color>");
    EXPECT_EQ(StringLoggingExtensions::Colored("hi", LogColors::aqua), "<color=aqua>hi</color>");
    EXPECT_EQ(StringLoggingExtensions::Colored("hi", LogColors::lightblue), "<color=lightblue>hi</color>");
    EXPECT_EQ(StringLoggingExtensions::Colored("hi", LogColors::yellow), "<color=yellow>hi</color>");
    // A value without a name in the enum is written as its number.
    EXPECT_EQ(StringLoggingExtensions::Colored("hi", static_cast<LogColors>(21)), "<color=21>hi</color>");
    EXPECT_EQ(StringLoggingExtensions::Italics("x"), "<i>x</i>");
    EXPECT_EQ(StringLoggingExtensions::Bold("x"), "<b>x</b>");
    // Pins the numeric value, so adding a colour ahead of red without explicit numbering would
    // fail here.
    EXPECT_EQ(static_cast<int>(LogColors::red), 16);
}

TEST(TextTest, ToStringFastMatchesTheOrdinaryConversion) {
    // -100 and 100 are the ends of the cached table and -101 and 101 lie just outside it. The
    // smallest int is written as a subtraction because 2147483648 does not fit in an int literal.
    for (int i : {-101, -100, -1, 0, 7, 99, 100, 101, 123456, -2147483647 - 1, 2147483647})
        EXPECT_EQ(FastIntToString::ToStringFast(i), std::to_string(i)) << i;
    EXPECT_EQ(FastIntToString::Cached(-100), "-100");
    EXPECT_EQ(FastIntToString::Cached(100), "100");
    EXPECT_TRUE(FastIntToString::Cached(101).empty()) << "outside the table";
    // Equal data pointers mean that both calls look at the same stored characters and no new
    // string is built.
    EXPECT_EQ(FastIntToString::Cached(5).data(), FastIntToString::Cached(5).data()) << "one table";
}

// ---- Random helpers ----

TEST_F(ExtensionsTest, RangeFloatIsHalfOpenForMembershipAndClosedForDraws) {
    VelUtility::RangeFloat r(0, 1);
    EXPECT_TRUE(r.InsideRange(0));
    EXPECT_TRUE(r.InsideRange(0.999f));
    EXPECT_FALSE(r.InsideRange(1));
    EXPECT_FALSE(r.InsideRange(-0.001f));
    EXPECT_EQ(VelUtility::RangeFloat().max, 1.0f);
    // The bounds are given the wrong way round, and draws must still land between 2 and 5.
    VelUtility::RangeFloat backwards(5, 2);
    for (int i = 0; i < 200; ++i) {
        // The upper bound itself is accepted for a draw, although InsideRange(1) is false for the
        // same range.
        float v = r.Random();
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 1);
        float w = backwards.Random();
        EXPECT_GE(w, 2);
        EXPECT_LE(w, 5);
    }
    EXPECT_EQ(VelUtility::RangeFloat(3, 3).Random(), 3.0f);
}

TEST_F(ExtensionsTest, DeltasStayWithinTheirSpreadWhateverTheSign) {
    // Starting values beyond any possible draw, so the first one replaces both.
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 500; ++i) {
        // A spread of -2 must act like 2, giving 8 to 12. Below, 10 percent of -50 is a spread of
        // 5, giving -55 to -45.
        float d = PluginExtension::Delta(10, -2);
        lo = std::min(lo, d);
        hi = std::max(hi, d);
        float p = PluginExtension::DeltaPercent(-50, 0.1f);
        EXPECT_GE(p, -55);
        EXPECT_LE(p, -45);
    }
    EXPECT_GE(lo, 8);
    EXPECT_LE(hi, 12);
    // With 500 draws over a width of 4, missing the outer quarter on either side is practically
    // impossible unless the spread is too narrow.
    EXPECT_LT(lo, 9) << "the spread is used";
    EXPECT_GT(hi, 11);
    EXPECT_EQ(PluginExtension::Delta(4, 0), 4);
}

TEST_F(ExtensionsTest, ShuffleIsAPermutationAndTwoCallsInOneFrameDiffer) {
    std::vector<int> base(20);
    std::iota(base.begin(), base.end(), 0);
    std::vector<int> a = base, b = base;
    PluginExtension::Shuffle(a);
    PluginExtension::Shuffle(b);
    // Twenty elements have so many orders that two equal shuffles would point to both calls
    // starting from the same seed.
    EXPECT_NE(a, b);
    EXPECT_NE(a, base);
    // Sorting a copy must restore the base, which shows that nothing was lost or doubled.
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, base);

    // A given source makes it reproducible.
    engine::RandomSource r1(42), r2(42);
    std::vector<std::string> x{"a", "b", "c", "d", "e"}, y = x;
    // Each call has its own source with the same seed; sharing one source would let the first
    // shuffle advance it for the second.
    PluginExtension::Shuffle(x, r1);
    PluginExtension::Shuffle(y, r2);
    EXPECT_EQ(x, y);

    // With fewer than two elements there is nothing to swap, and the call must leave the list as
    // it is.
    std::vector<int> empty, one{7};
    PluginExtension::Shuffle(empty);
    PluginExtension::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
}

TEST(TimesTest, RunsTheActionCountTimes) {
    for (int n : {-3, 0, 1, 5}) {
        int runs = 0;
        PluginExtension::Times(n, [&] { ++runs; });
        // A negative count runs the action zero times.
        EXPECT_EQ(runs, std::max(n, 0)) << n;
    }
}

// ---- Resource paths ----

TEST(ResourcePathTest, GetResourcePath) {
    // The result is the part after the nearest "Resources" folder above the file, with forward
    // slashes, and nullopt if there is none. "MyResources" matches too. Without withExt only the
    // last extension goes: "a.b.ogg" becomes "a.b", and the dot in the folder "v1.2" is left
    // alone.
    struct Case {
        const char* path;
        bool withExt;
        std::optional<std::string> expected;
    } cases[] = {
        {"Game/Resources/UI/AlphaBG.bytes", false, "UI/AlphaBG"},
        {"Game/Resources/UI/AlphaBG.bytes", true, "UI/AlphaBG.bytes"},
        {"Game\\Resources\\UI\\AlphaBG.bytes", false, "UI/AlphaBG"},
        {"Resources/Config", false, "Config"},
        {"/abs/Assets/Resources/Audio/a.b.ogg", false, "Audio/a.b"},
        {"A/Resources/B/Resources/x.png", false, "x"},
        {"Game/Resources/v1.2/Panel", false, "v1.2/Panel"},
        {"Game/MyResources/a.txt", false, "a"},
        {"Game/Assets/UI/a.txt", false, std::nullopt},
        {"a.txt", false, std::nullopt},
        {"/a.txt", false, std::nullopt},
        {"", false, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuibPlugin::UI::UIUpdateUtil::GetResourcePath(c.path, c.withExt), c.expected) << c.path;

    // Puts 120 folders between "Resources" and the file. The folder is there, but the upward
    // search gives up before reaching it, so the result is nullopt.
    std::string deep = "Resources";
    for (int i = 0; i < 120; ++i) deep += "/d";
    EXPECT_EQ(QuibPlugin::UI::UIUpdateUtil::GetResourcePath(deep + "/f.txt", false), std::nullopt)
        << "more than 100 levels up";
}

}  // namespace
