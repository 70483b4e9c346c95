// Path tweens: speed and duration, orientation, loops, completion callbacks by function and by
// method name, the easing and loop codes, and the named path registry with its data files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/tween/Path.h"
#include "engine/tween/PathRegistry.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenTestWorld.h"

using namespace engine;
using tween_test::TweenFixture;

namespace {

// Receiver for completion by method name. The method only counts its calls, whatever its name
// suggests, so a test can tell one call from none or several.
class Mover : public MonoBehaviour {
public:
    int arrived = 0;
    void DestroyByTween() { ++arrived; }
};

// Ties the string "DestroyByTween" to the member function. A tween that is given only a method
// name can find the method through this registration, so the test that uses it registers the class
// before adding the component.
void RegisterMover() { TypeRegistry::Get().Class<Mover>("PathTestMover").Base<MonoBehaviour>().Method("DestroyByTween", &Mover::DestroyByTween); }

// Measures the length of the difference, so one bound covers all three axes together. The
// comparison is strict, and eps can be widened for values such as Euler angles that carry more
// rounding.
bool Near(Vector3 a, Vector3 b, float eps = 1e-3f) { return (a - b).magnitude() < eps; }

class PathTweenFixture : public TweenFixture {
protected:
    // 2D mode is a static switch that outlives the fixture object. Turning it off here keeps it
    // from leaking into the next test, even when a failed assertion ends a test early.
    void TearDown() override { PathTween::Set2DMode(false); }
};

}  // namespace

TEST(PathTest, LengthAndPointsOfLinearAndCatmullRomPaths) {
    const Vector3 pts[] = {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}};
    Path line(pts, PathCurve::Linear);
    EXPECT_FLOAT_EQ(line.length(), 7);
    EXPECT_TRUE(Near(line.PointAtDistance(1.5f), {1.5f, 0, 0}));
    // Distance 5 uses up the 3 units of the first leg and goes 2 units up the second, which gives
    // (3, 2, 0).
    EXPECT_TRUE(Near(line.PointAtDistance(5), {3, 2, 0}));
    // A distance beyond the length of 7 is clamped to the last point, which comes back exactly and
    // not by interpolation.
    EXPECT_EQ(line.PointAtDistance(99), Vector3(3, 4, 0));
    EXPECT_TRUE(Near(line.TangentAtDistance(5), {0, 1, 0}));

    Path curve(pts, PathCurve::CatmullRom);
    // The straight line from (0, 0, 0) to (3, 4, 0) is sqrt(9 + 16) = 5 long, and no curve between
    // those ends can be shorter.
    EXPECT_GT(curve.length(), 5.0f);  // at least the chord
    EXPECT_LT(curve.length(), 7.5f);
    EXPECT_EQ(curve.PointAtFraction(0), Vector3(0, 0, 0));
    EXPECT_EQ(curve.PointAtFraction(1), Vector3(3, 4, 0));
    // Passes through the middle point, and equal distances are equal steps along the curve.
    float best = 1e9f;
    // With a length below 7.5 the 201 samples lie less than 0.0375 apart along the curve, so one
    // of them must come within the 0.05 allowed below if the curve meets the middle point.
    for (int i = 0; i <= 200; ++i) best = std::min(best, (curve.PointAtFraction(i / 200.0f) - Vector3(3, 0, 0)).magnitude());
    EXPECT_LT(best, 0.05f);
    // Both pairs are 0.5 apart along the curve. The straight distance measured here is slightly
    // less where the curve bends, so the second pair, near the corner, gets the wider tolerance.
    float a = (curve.PointAtDistance(1.0f) - curve.PointAtDistance(0.5f)).magnitude();
    float b = (curve.PointAtDistance(4.0f) - curve.PointAtDistance(3.5f)).magnitude();
    EXPECT_NEAR(a, 0.5f, 0.02f);
    EXPECT_NEAR(b, 0.5f, 0.05f);
}

TEST_F(PathTweenFixture, AtASpeedThePathTakesLengthOverSpeedSeconds) {
    for (PathCurve curve : {PathCurve::Linear, PathCurve::CatmullRom}) {
        tween_test::TweenWorld w2;
        Transform* t = w2.Object("m", {0, 0, 0});
        const Vector3 pts[] = {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}};
        PathTweenOptions o;
        o.speed = 2;
        o.curve = curve;
        int doneAt = -1;
        // The callback runs before the world's frame counter advances, so the frame in progress is
        // w2.frame + 1.
        o.onComplete = [&] { doneAt = w2.frame + 1; };
        Tween tw = PathTween::Move(t, pts, o);
        float length = Path(pts, curve).length();
        EXPECT_FLOAT_EQ(tw.Duration(), length / 2);
        // The tween ends on the first frame that reaches its duration. For the linear path 7 / 2 =
        // 3.5 s, which at 0.25 s per frame is 14 frames. The small subtraction keeps a rounding
        // error just above a whole number from adding a frame.
        int frames = static_cast<int>(std::ceil(length / 2 / w2.step - 1e-6));
        w2.Step(frames - 1);
        EXPECT_EQ(doneAt, -1);
        // Constant speed: the distance covered so far is speed times time.
        if (curve == PathCurve::Linear) {
            // For the linear path 13 frames have passed here: 3.25 s at speed 2 is 6.5 units, or
            // (3, 3.5, 0).
            EXPECT_TRUE(Near(t->position(), Path(pts, curve).PointAtDistance(static_cast<float>(2 * w2.now()))));
        }
        w2.Step(1);
        EXPECT_EQ(doneAt, frames);
        EXPECT_EQ(t->position(), Vector3(3, 4, 0));
    }
}

TEST_F(PathTweenFixture, LeadInFromTheCurrentPositionAndMoveTo) {
    Transform* t = w.Object("m", {-2, 0, 0});
    const Vector3 pts[] = {{0, 0, 0}, {2, 0, 0}};
    PathTweenOptions o;
    o.speed = 1;
    o.curve = PathCurve::Linear;
    // The object stands 2 units before the first point, so with moveToPath left at its default the
    // route is 2 + 2 = 4 units, or 4 s at speed 1. One 0.25 s frame then moves it from x = -2 to
    // -1.75.
    Tween lead = PathTween::Move(t, pts, o);
    w.Step(1);
    EXPECT_FLOAT_EQ(lead.Duration(), 4);  // the lead-in counts
    EXPECT_TRUE(Near(t->position(), {-1.75f, 0, 0}));
    lead.Kill();

    Transform* u = w.Object("u", {1, 1, 0});
    PathTweenOptions d;
    d.duration = 1;
    PathTween::MoveTo(u, {1, 3, 0}, d);
    w.Step(2);
    EXPECT_TRUE(Near(u->position(), {1, 2, 0}));
}

TEST_F(PathTweenFixture, In2DModeTheUpAxisFollowsThePath) {
    PathTween::Set2DMode(true);
    Transform* t = w.Object();
    const Vector3 pts[] = {{0, 0, 0}, {0, 4, 0}, {4, 4, 0}};
    PathTweenOptions o;
    // Each leg is 4 units long, so 2 s for the whole path means 4 units per second: 2 units after
    // 0.5 s and 6 units after 1.5 s, which is (2, 4, 0).
    o.duration = 2;
    o.curve = PathCurve::Linear;
    o.orientToPath = true;
    o.moveToPath = false;
    PathTween::Move(t, pts, o);
    w.Step(2);  // halfway along the first leg
    EXPECT_TRUE(Near(t->up(), {0, 1, 0})) << t->up().x << "," << t->up().y;
    w.Step(4);  // on the second leg, heading +x
    EXPECT_TRUE(Near(t->up(), {1, 0, 0})) << t->up().x << "," << t->up().y;
    // Turning up from +y to +x is -90 degrees about z, read back as 270. Zero x and y angles show
    // that the object was not tilted out of the plane.
    EXPECT_TRUE(Near(t->eulerAngles(), {0, 0, 270}, 1e-2f));  // about z only

    PathTween::Set2DMode(false);  // 3D: the forward axis follows the path
    Transform* u = w.Object("u");
    PathTween::Move(u, pts, o);
    w.Step(2);
    EXPECT_TRUE(Near(u->forward(), {0, 1, 0})) << u->forward().x << "," << u->forward().y << "," << u->forward().z;
}

TEST_F(PathTweenFixture, PingPongReversesAndTurnsAroundLoopRestarts) {
    PathTween::Set2DMode(true);
    struct Case {
        PathLoop loop;
        float xAt15;
        Vector3 upAt15;
    };
    // Both loops are at x = 2 after 1.5 s, halfway through the second leg. Only the heading tells
    // them apart: PingPong is on its way back and faces -x, Loop has started over and faces +x.
    const Case cases[] = {{PathLoop::PingPong, 2, {-1, 0, 0}}, {PathLoop::Loop, 2, {1, 0, 0}}};
    for (const Case& c : cases) {
        tween_test::TweenWorld w2;
        Transform* t = w2.Object();
        const Vector3 pts[] = {{0, 0, 0}, {4, 0, 0}};
        PathTweenOptions o;
        o.duration = 1;
        o.loop = c.loop;
        o.curve = PathCurve::Linear;
        o.orientToPath = true;
        int legs = 0;
        o.onComplete = [&] { ++legs; };
        Tween tw = PathTween::Move(t, pts, o);
        w2.Step(6);
        EXPECT_FLOAT_EQ(t->position().x, c.xAt15);
        EXPECT_TRUE(Near(t->up(), c.upAt15));
        w2.Step(2);
        EXPECT_EQ(legs, 2);  // once per leg
        EXPECT_TRUE(tw.IsActive());
        // 48 frames of 0.25 s make 12 s, hence 12 legs of 1 s. A looping path never ends by
        // itself, so the callback marks legs and not the end of the tween.
        w2.Step(40);
        EXPECT_EQ(legs, 12);
    }
}

TEST_F(PathTweenFixture, CompletionByMethodNameOnTheMovedObject) {
    RegisterMover();
    Transform* t = w.Object();
    Mover* m = t->gameObject()->AddComponent<Mover>();
    const Vector3 pts[] = {{0, 0, 0}, {1, 0, 0}};
    PathTweenOptions o;
    o.duration = 0.5f;
    o.onCompleteMethod = "DestroyByTween";
    PathTween::Move(t, pts, o);
    // Runs 1 s for a 0.5 s tween, so a second call after the end would show in the counter.
    w.Step(4);
    EXPECT_EQ(m->arrived, 1);

    Transform* u = w.Object("nobody");
    // This object has no component with such a method. The name is looked up at run time, so the
    // mistake appears as a logged error and not as a compile error.
    o.onCompleteMethod = "Missing";
    PathTween::Move(u, pts, o);
    testing_support::ExpectErrors guard;
    w.Step(2);
    EXPECT_TRUE(testing_support::LogContains("no component has the method \"Missing\""));
}

TEST_F(PathTweenFixture, APathTweenDiesWithItsObject) {
    Transform* t = w.Object();
    const Vector3 pts[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    PathTweenOptions o;
    bool called = false;
    o.onComplete = [&] { called = true; };
    Tween tw = PathTween::Move(t, pts, o);
    // One frame lets the tween start, so the object is destroyed under a running tween. The
    // completion callback must stay silent, because the path was never finished.
    w.Step(1);
    Destroy(t->gameObject());
    w.Step(8);
    EXPECT_FALSE(tw.IsActive());
    EXPECT_FALSE(called);
}

TEST(PathTweenCodes, EasingAndLoopCodesOfTheData) {
    struct Case {
        int code;
        Ease ease;
    };
    const Case cases[] = {{0, Ease::InQuad},      {2, Ease::InOutQuad},   {12, Ease::InSine},   {16, Ease::OutExpo},
                          {20, Ease::InOutCirc},  {21, Ease::Linear},     {22, Ease::OutBack},  {24, Ease::OutBounce},
                          {26, Ease::InBack},     {31, Ease::InOutElastic}, {32, Ease::Linear}};
    // The code is printed on failure, since the loop gives no other hint which row was wrong.
    for (const Case& c : cases) EXPECT_EQ(PathTween::EaseFromCode(c.code), c.ease) << c.code;
    EXPECT_EQ(PathTween::LoopFromCode(0), PathLoop::None);
    EXPECT_EQ(PathTween::LoopFromCode(1), PathLoop::Loop);
    EXPECT_EQ(PathTween::LoopFromCode(2), PathLoop::PingPong);
    testing_support::ExpectErrors guard;
    // Codes outside the table fall back to Linear or None and log one error each, which makes the
    // three errors counted below.
    EXPECT_EQ(PathTween::EaseFromCode(33), Ease::Linear);
    EXPECT_EQ(PathTween::EaseFromCode(-1), Ease::Linear);
    EXPECT_EQ(PathTween::LoopFromCode(3), PathLoop::None);
    EXPECT_EQ(testing_support::CountLogs("unknown path", LogLevel::Error), 3);
}

TEST_F(PathTweenFixture, TheRegistryLoadsPathsFromDataAndSkipsBadEntries) {
    // Two entries are well formed. The others lack a second point, a numeric coordinate, a known
    // curve or a name, or are not an object at all; none of them may stop the good ones from
    // loading.
    const char* text = R"([
        {"name": "wave1", "points": [[0, 5, 0], [2, 3], [0, 1, 0]], "curve": "linear"},
        {"name": "wave2", "points": [[0, 0], [1, 1], [2, 0]]},
        {"name": "short", "points": [[0, 0]]},
        {"name": "bad", "points": [[0, "x"], [1, 1]]},
        {"name": "curvy", "points": [[0, 0], [1, 1]], "curve": "bezier"},
        {"points": [[0, 0], [1, 1]]},
        7
    ])";
    testing_support::ExpectErrors guard;
    EXPECT_EQ(PathRegistry::LoadJson(text, "paths.json"), 2);
    EXPECT_EQ(testing_support::CountLogs("paths.json", LogLevel::Error), 4);
    EXPECT_TRUE(testing_support::LogContains("\"short\" needs at least two points"));
    const Path* p = PathRegistry::GetPath("wave1");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->curve(), PathCurve::Linear);
    // The second point was given as [2, 3], and a missing z is read as 0.
    EXPECT_EQ(p->points(), (std::vector<Vector3>{{0, 5, 0}, {2, 3, 0}, {0, 1, 0}}));
    ASSERT_NE(PathRegistry::GetPath("wave2"), nullptr);
    // An entry without "curve" gets CatmullRom.
    EXPECT_EQ(PathRegistry::GetPath("wave2")->curve(), PathCurve::CatmullRom);

    EXPECT_EQ(PathRegistry::GetPath("nowhere"), nullptr);
    EXPECT_TRUE(testing_support::LogContains("path \"nowhere\" not found"));
    Transform* t = w.Object();
    // An unknown name gives back an inactive handle, so a caller can still use the result without
    // a null check.
    EXPECT_FALSE(PathTween::Move(t, "nowhere").IsActive());

    EXPECT_EQ(PathRegistry::LoadJson("{\"name\": ", "broken.json"), 0);
    EXPECT_TRUE(testing_support::LogContains("broken.json: not valid JSON"));
    EXPECT_EQ(PathRegistry::LoadFile("/nonexistent/paths.json"), 0);
    EXPECT_TRUE(testing_support::LogContains("cannot open path file"));
}

TEST_F(PathTweenFixture, ANamedPathFromAFileMovesAnObject) {
    std::string file = ::testing::TempDir() + "tween_paths_test.json";
    {
        // The inner scope closes the stream, which flushes the text to disk before LoadFile reads
        // it.
        std::ofstream out(file);
        // The top level is a single object here, not an array, and is accepted as one path.
        out << R"({"name": "drop", "points": [[0, 0, 0], [0, -2, 0]], "curve": "linear"})";
    }
    EXPECT_EQ(PathRegistry::LoadFile(file), 1);
    std::remove(file.c_str());
    EXPECT_TRUE(PathRegistry::Has("drop"));
    Transform* t = w.Object();
    PathTweenOptions o;
    // 2 units at speed 4 take 0.5 s, or two frames, so the object is halfway at (0, -1, 0) after
    // the first.
    o.speed = 4;
    o.moveToPath = false;
    PathTween::Move(t, "drop", o);
    w.Step(1);
    EXPECT_TRUE(Near(t->position(), {0, -1, 0}));
    w.Step(1);
    EXPECT_EQ(t->position(), Vector3(0, -2, 0));
    // The registry is static and would otherwise keep "drop" for whatever test runs next.
    PathRegistry::Clear();
    EXPECT_FALSE(PathRegistry::Has("drop"));
}
